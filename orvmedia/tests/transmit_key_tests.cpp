// The WEP transmit key of a connect request: inline keys, key records behind handle words (the
// 32-bit library reads them from the caller's memory, here a fake), and slots the 64-bit library
// cannot read.
#include "orvmedia/tests/document_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

const Latin1Decoder kAnsi;

// Key records in a fake address space: a handle names a block of bytes, and a read that passes
// the block's end fails, as unreadable memory does for the library.
class FakeKeyRecords : public KeyRecordMemory {
public:
    void Put(uint32_t handle, std::vector<uint8_t> bytes) { blocks_[handle] = std::move(bytes); }
    bool Read(uint32_t handle, uint32_t offset, void* out, size_t length) const override {
        // Recorded before the bounds check, so a refused oversized read still shows in
        // LargestRead.
        largestRead_ = std::max(largestRead_, length);
        const auto block = blocks_.find(handle);
        // The offset is compared first because the subtraction is unsigned: with 10 bytes and
        // offset 12, size minus offset would wrap to a huge number and let the copy run past the
        // block.
        if (block == blocks_.end() || offset > block->second.size() ||
            length > block->second.size() - offset) {
            return false;
        }
        std::memcpy(out, block->second.data() + offset, length);
        return true;
    }
    size_t LargestRead() const { return largestRead_; }

private:
    std::map<uint32_t, std::vector<uint8_t>> blocks_;
    // Mutable because Read is const in the interface but still has to note its lengths.
    mutable size_t largestRead_ = 0;
};

// RecordAndInline: a record behind the handle word and, behind it in WepKeyData, an inline
// transmit key of five 0xEE bytes that must never be taken.
enum class Form { None, Inline, Record, RecordAndInline, Unreadable };

// What one WEP slot of a test holds. recordLength and materialBytes are set apart so that a record
// can claim more key bytes than its block has, as in Length 45 with 4 bytes.
struct SlotSetup {
    Form form;
    uint32_t keyIndex;
    uint32_t keyLength;
    uint32_t recordLength;  // Record: the record's Length word
    uint32_t materialBytes; // Record: key bytes the block really holds
    bool notPresent;        // the present flag is left 0
};

constexpr SlotSetup Inline(uint32_t keyIndex, uint32_t keyLength) {
    return {Form::Inline, keyIndex, keyLength, 0, 0, false};
}
constexpr SlotSetup Record(uint32_t keyIndex, uint32_t keyLength, uint32_t recordLength,
                           uint32_t materialBytes) {
    return {Form::Record, keyIndex, keyLength, recordLength, materialBytes, false};
}
constexpr SlotSetup RecordAndInline(uint32_t keyIndex, uint32_t keyLength, uint32_t recordLength,
                                    uint32_t materialBytes) {
    return {Form::RecordAndInline, keyIndex, keyLength, recordLength, materialBytes, false};
}
constexpr SlotSetup NotPresent(SlotSetup s) {
    s.notPresent = true;
    return s;
}
constexpr SlotSetup kEmpty = {Form::None, 0, 0, 0, 0, false};
constexpr SlotSetup kUnreadable = {Form::Unreadable, 0, 0, 0, 0, false};

constexpr uint32_t kTx = kTransmitKeyBit;
// No block is ever put under this handle, and HandleOf gives 0x00A10000 to 0x00A10300 for the four
// slots, so a Read of it fails.
constexpr uint32_t kUnreadableHandle = 0x7FFE0000;

uint32_t HandleOf(uint32_t slot) {
    return 0x00A10000 + slot * 0x100;
}

// Key byte i of slot s is 0x10 * (s + 1) + i, so the hex text names the slot it came from.
uint8_t KeyByte(uint32_t slot, uint32_t i) {
    // Slot 1 gives 0x20, 0x21 and so on up to 0x2C for a 13-byte key; the slots' values stay apart
    // for up to 16 bytes.
    return static_cast<uint8_t>(0x10 * (slot + 1) + i);
}

std::vector<uint8_t> KeyRecordBytes(uint32_t slot, const SlotSetup& s) {
    NdisKeyRecordHead head{};
    head.Length = s.recordLength;
    head.KeyIndex = s.keyIndex;
    head.KeyLength = s.keyLength;
    // The block is sized by materialBytes, not by KeyLength or Length, so a read past the bytes
    // really held fails in the fake. With materialBytes 0 the head copied next must fit before
    // kKeyRecordMaterialOffset.
    std::vector<uint8_t> bytes(kKeyRecordMaterialOffset + s.materialBytes, 0);
    std::memcpy(bytes.data(), &head, sizeof head);
    for (uint32_t i = 0; i < s.materialBytes; ++i) {
        bytes[kKeyRecordMaterialOffset + i] = KeyByte(slot, i);
    }
    return bytes;
}

void SetUpSlot(ConnectRequest& request, FakeKeyRecords& records, uint32_t slot, const SlotSetup& s) {
    if (s.form == Form::None) {
        return;
    }
    request.WepKey[slot].Present = s.notPresent ? 0 : 1;
    if (s.form == Form::Inline) {
        WepKeyInline& key = request.WepKeyData[slot];
        key.KeyIndex = s.keyIndex;
        key.KeyLength = s.keyLength;
        // The loop is bounded by the array, not by keyLength, which a case may set too large, such
        // as 14.
        for (uint32_t i = 0; i < sizeof key.KeyMaterial; ++i) {
            key.KeyMaterial[i] = KeyByte(slot, i);
        }
    } else if (s.form == Form::Record || s.form == Form::RecordAndInline) {
        request.WepKey[slot].Handle = HandleOf(slot);
        records.Put(HandleOf(slot), KeyRecordBytes(slot, s));
        if (s.form == Form::RecordAndInline) {
            WepKeyInline& key = request.WepKeyData[slot];
            // The decoy has the transmit bit and a usable length: had it been taken, the hex would
            // read EEEEEEEEEE.
            key.KeyIndex = kTransmitKeyBit | slot;
            key.KeyLength = 5;
            std::memset(key.KeyMaterial, 0xEE, sizeof key.KeyMaterial);
        }
    } else {
        request.WepKey[slot].Handle = kUnreadableHandle;
    }
}

struct TransmitCase {
    const char* label;
    // Slots left out of a case's list are zeroed, which is Form::None, the same as kEmpty.
    SlotSetup slots[4];
    bool keyRecords; // false: no caller memory, as in the 64-bit library
    // -1 when no key is chosen; keyHex is then empty.
    int slot;
    const char* keyHex;
};

// The material starts 32 bytes into a record, so a Length of 37 just covers 5 key bytes and 36 is
// one short. A slot that is unreadable, not present or without the transmit bit is passed over,
// while a marked slot with a bad key stops the search: several such cases put a good key in slot 1
// to show it is not taken. KeyLength 0xFFFFFFFF tests the size sum, since 32 plus it wraps to 31
// in 32 bits and would seem to fit.
const TransmitCase kTransmitCases[] = {
    {"record of 5 bytes, Length just covering it", {Record(kTx, 5, 37, 5)}, true, 0, "1011121314"},
    {"record of 13 bytes with a longer Length",
     {kEmpty, Record(kTx | 1, 13, 52, 20)},
     true,
     1,
     "202122232425262728292A2B2C"},
    {"record without the transmit bit passed over, inline key chosen",
     {Record(0, 5, 37, 5), Inline(kTx | 1, 5)},
     true,
     1,
     "2021222324"},
    {"inline key chosen in the 32-bit library",
     {kEmpty, Inline(1, 5), Inline(kTx | 2, 13)},
     true,
     2,
     "303132333435363738393A3B3C"},
    {"handle passed over in the 64-bit library",
     {Record(kTx, 5, 37, 5), kEmpty, Inline(kTx | 2, 5)},
     false,
     2,
     "3031323334"},
    {"record, not the inline key, behind a handle in the 32-bit library",
     {RecordAndInline(0, 5, 37, 5), Inline(kTx | 1, 5)},
     true,
     1,
     "2021222324"},
    {"neither record nor inline key behind a handle in the 64-bit library",
     {RecordAndInline(kTx, 5, 37, 5), kEmpty, Inline(kTx | 2, 5)},
     false,
     2,
     "3031323334"},
    {"handle of unreadable memory passed over",
     {kUnreadable, kEmpty, kEmpty, Record(kTx | 3, 13, 45, 13)},
     true,
     3,
     "404142434445464748494A4B4C"},
    {"record of a slot that is not present passed over",
     {NotPresent(Record(kTx, 5, 37, 5)), Record(kTx | 1, 5, 37, 5)},
     true,
     1,
     "2021222324"},
    {"key of 14 bytes ends the choice", {Record(kTx, 14, 46, 14), Inline(kTx | 1, 5)}, true, -1, ""},
    {"Length short of the key ends the choice", {Record(kTx, 5, 36, 5), Inline(kTx | 1, 5)}, true, -1, ""},
    {"empty key ends the choice", {Record(kTx, 0, 32, 0)}, true, -1, ""},
    {"key length of all ones ends the choice", {Record(kTx, 0xFFFFFFFF, 0xFFFFFFFF, 0)}, true, -1, ""},
    {"record ending before the key its Length claims", {Record(kTx, 13, 45, 4)}, true, -1, ""},
    {"inline key of 14 bytes ends the choice", {Inline(kTx, 14), Record(kTx | 1, 5, 37, 5)}, true, -1, ""},
    {"no transmit key", {Record(0, 5, 37, 5), Inline(1, 5)}, true, -1, ""},
};

std::string Hex(const uint8_t* bytes, size_t length) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xF];
    }
    return text;
}

TEST(TransmitKeyTest, FirstSlotWithTheTransmitBitGivesTheKey) {
    for (const TransmitCase& c : kTransmitCases) {
        ConnectRequest request = MakeRequest(0, 0);
        FakeKeyRecords records;
        for (uint32_t slot = 0; slot < kWepKeySlots; ++slot) {
            SetUpSlot(request, records, slot, c.slots[slot]);
        }
        const ConnectRequest before = request;
        WepKeyInline key{};
        const int slot = SelectTransmitKey(request, c.keyRecords ? &records : nullptr, key);
        EXPECT_EQ(slot, c.slot) << c.label;
        // The cap of 13 bounds what Hex reads even if a wrong KeyLength comes back; on -1 the key
        // is not looked at.
        const std::string hex = slot >= 0 ? Hex(key.KeyMaterial, std::min<uint32_t>(key.KeyLength, 13)) : "";
        EXPECT_EQ(hex, c.keyHex) << c.label;
        // Covers reads of the head as well as of the key, and refused ones too; the figure stays 0
        // when no records are passed.
        EXPECT_LE(records.LargestRead(), size_t(kMaxWepKeyLength)) << c.label;
        // Selecting must leave the request untouched, byte for byte.
        EXPECT_EQ(std::memcmp(&before, &request, sizeof request), 0) << c.label;
    }
}

TEST(TransmitKeyTest, DocumentOfARecordKeyEqualsThatOfTheSameKeyInline) {
    ConnectRequest inlineForm = MakeRequest(1, 0);
    // SetUpSlot asks for a store, but the inline form puts nothing in it.
    FakeKeyRecords unused;
    SetUpSlot(inlineForm, unused, 0, Inline(0, 5));
    // Slot 0 holds a key without the transmit bit, so the document must take slot 2 rather than
    // the first filled slot.
    SetUpSlot(inlineForm, unused, 2, Inline(kTx | 2, 13));

    ConnectRequest recordForm = MakeRequest(1, 0);
    FakeKeyRecords records;
    SetUpSlot(recordForm, records, 0, Record(0, 5, 37, 5));
    SetUpSlot(recordForm, records, 2, Record(kTx | 2, 13, 45, 13));

    const ProfileDocuments expected = BuildProfileXml(inlineForm, "p", kAnsi);
    const ProfileDocuments fromRecords = BuildProfileXml(recordForm, "p", kAnsi, &records);
    EXPECT_EQ(Utf8Of(fromRecords.profileXml), Utf8Of(expected.profileXml));
    // Equal documents could share the same mistake, so the key and index are also read from the
    // parsed XML.
    const XmlDocument doc = Parse(fromRecords.profileXml);
    ASSERT_TRUE(doc.ok) << doc.error;
    EXPECT_EQ(TextAt(doc.root, {u"MSM", u"security", u"sharedKey", u"keyMaterial"}),
              "303132333435363738393A3B3C");
    // The bare slot number, without the transmit bit that KeyIndex carries.
    EXPECT_EQ(TextAt(doc.root, {u"MSM", u"security", u"keyIndex"}), "2");

    // Without the caller's memory (the 64-bit library) the handles name no key.
    const ProfileDocuments withoutRecords = BuildProfileXml(recordForm, "p", kAnsi);
    const XmlDocument bare = Parse(withoutRecords.profileXml);
    ASSERT_TRUE(bare.ok) << bare.error;
    const XmlNode* security = bare.root.Path({u"MSM", u"security"});
    ASSERT_NE(security, nullptr);
    // The exact child list shows that keyMaterial is absent, not merely empty.
    EXPECT_EQ(security->Child(u"sharedKey")->ChildNames(), "keyType protected")
        << Utf8Of(withoutRecords.profileXml);
    EXPECT_EQ(security->Child(u"keyIndex"), nullptr) << Utf8Of(withoutRecords.profileXml);
}

} // namespace
