/*
 * Checks how a profile record is packed into one stored value and how a table of records is saved
 * under numbered names and read back. The value tests encode and decode records in memory and
 * compare bytes. The table tests use an in-memory key that can drop writes and deletes after a
 * chosen number of operations, which stands for a crash. The crash tests prepare a fresh key for
 * each stopping point, run the save, then read what survived, so a half-finished save must still
 * leave a readable table.
 */
#include "common/hex_text.h"
#include "common/profile_value.h"
#include "common/tests/fake_profile_key.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Needs an even number of digits, since an odd last one is dropped by the division. A pair that
// does not start with a number makes std::stoul throw, which fails the test.
std::vector<uint8_t> Hex(const char* text) {
    std::vector<uint8_t> bytes(std::strlen(text) / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = uint8_t(std::stoul(std::string(text + 2 * i, 2), nullptr, 16));
    }
    return bytes;
}

// Clearing the raw bytes, including any padding, matters because records are compared with memcmp.
ProfileRecord Zeroed() {
    ProfileRecord record;
    std::memset(&record, 0, sizeof record);
    return record;
}

// Fields not set here stay zero, so two records built from the same texts are equal byte for byte
// and the table tests can recognise a record wherever it turns up.
ProfileRecord Named(const char* name, const char* ssid) {
    ProfileRecord record = Zeroed();
    SetProfileText(record.ProfileName, name);
    SetProfileText(record.Ssid, ssid);
    return record;
}

// The stored key is a plain ramp, A0 to BF, not one derived from the passphrase, so its bytes are
// easy to spot in a stored value. The length is taken from the argument, not from the field, so
// the passphrase must fit the field.
void FillPsk(ProfileRecord& record, const char* passphrase, int32_t cipherCode, int32_t keyMgmt) {
    SetProfileText(record.Passphrase, passphrase);
    record.PassphraseLength = int32_t(std::strlen(passphrase));
    record.WpaDataFlag = kWpaDataFilled;
    record.CipherCode[0] = record.CipherCode[1] = cipherCode;
    record.KeyMgmtCode = keyMgmt;
    for (int i = 0; i < 32; ++i) {
        record.Pmk[i] = uint8_t(0xA0 + i);
    }
}

ProfileRecord Wpa2PskAes() {
    ProfileRecord r = Named("Home", "HomeNet");
    r.Flags.SetPrivacy(true);
    r.Flags.SetAuthentication(kAuthWpa2Psk);
    r.Flags.SetInfrastructure(true);
    r.Flags.SetCipher(kCipherAes);
    r.Flags.SetDefault(true);
    r.Channel = kProfileChannelAuto;
    FillPsk(r, "secret99", kCipherCodeAes, kKeyMgmtWpa2Psk);
    return r;
}

ProfileRecord WpaPskTkip() {
    ProfileRecord r = Named("Cafe", "CafeAP");
    r.Flags.SetPrivacy(true);
    r.Flags.SetAuthentication(kAuthWpaPsk);
    r.Flags.SetInfrastructure(true);
    r.Flags.SetCipher(kCipherTkip);
    r.Channel = 6;
    FillPsk(r, "coffee12", kCipherCodeTkip, kKeyMgmtWpaPsk);
    return r;
}

// Fills key slot 1 and leaves slot 0 empty, so the byte-for-byte test can tell whether the index,
// the length and the key bytes land in the right slot.
ProfileRecord SharedWep() {
    ProfileRecord r = Named("Lab", "LabWep");
    r.Flags.SetPrivacy(true);
    r.Flags.SetAuthentication(kAuthShared);
    r.Flags.SetInfrastructure(true);
    r.Flags.SetCipher(kCipherWep);
    r.Channel = 11;
    r.DefaultKeyIndex = 1;
    r.WepKeyLength[1] = 13;
    for (int i = 0; i < 13; ++i) {
        r.WepKey[1][i] = uint8_t(0x10 + i);
    }
    const uint8_t bssid[6] = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};
    std::memcpy(r.Bssid, bssid, 6);
    return r;
}

// Leaves both the infrastructure and the default flag unset, so its flags are stored as 0x0C07
// where the WPA2 infrastructure profile has 0x0E0F.
ProfileRecord AdHocWpa2() {
    ProfileRecord r = Named("Peer", "PeerNet");
    r.Flags.SetPrivacy(true);
    r.Flags.SetAuthentication(kAuthWpa2Psk);
    r.Flags.SetCipher(kCipherAes);
    r.Channel = 1;
    FillPsk(r, "adhocpass", kCipherCodeAes, kKeyMgmtWpa2Psk);
    return r;
}

// The buffer has exactly the size the format asks for, because the encoder is given a bare pointer
// and no length.
std::vector<uint8_t> Encode(const ProfileRecord& record, bool last, ProfileFormat format) {
    std::vector<uint8_t> value(ProfileValueSizeOf(format));
    EncodeProfileValue(record, last, format, value.data());
    return value;
}

std::string HexOf(const uint8_t* bytes, size_t count) {
    // One character more than the digits, for the terminator that BytesToHexText writes; the
    // resize below removes it again.
    std::string text(2 * count + 1, '\0');
    BytesToHexText(bytes, int(count), &text[0], int(2 * count), 1);
    text.resize(2 * count);
    return text;
}

// Every stored byte: the listed runs hold exactly these bytes, every other byte is zero.
TEST(ProfileValue, EachSecurityKindIsStoredByteForByte) {
    // The 32-byte ramp that FillPsk stores.
    const char* pmkHex = "A0A1A2A3A4A5A6A7A8A9AAABACADAEAFB0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF";
    struct Run {
        size_t offset;
        std::string hex;
    };
    struct Case {
        const char* kind;
        ProfileRecord record;
        bool last;
        std::vector<Run> runs;
    };
    // Offsets written as 6 + n are position n of the record, after a six-byte header of four magic
    // bytes, the version and the last-record flag. Numbers are stored low byte first: channel 11
    // is 0B00. In the WEP case the run at 96 holds the channel, the key index 1, length 0 for slot
    // 0 and 13 for slot 1; key slots are 16 bytes apart, so slot 1 begins at 108 + 16.
    const Case cases[] = {
        {"WPA2-PSK/AES",
         Wpa2PskAes(),
         true,
         {{0, "516F6C740401"},
          {6 + 0, "486F6D65"},
          {6 + 50, "486F6D654E6574"},
          {6 + 92, "0F0E0000"}, // privacy, WPA2-PSK, infrastructure, default, AES
          {6 + 96, "6300"},
          {6 + 172, "02000000100000001000000040000000"},
          {6 + 188, "7365637265743939"},
          {6 + 444, "08000000"},
          {6 + 448, pmkHex}}},
        {"WPA-PSK/TKIP",
         WpaPskTkip(),
         false,
         {{0, "516F6C740400"},
          {6 + 0, "43616665"},
          {6 + 50, "436166654150"},
          {6 + 92, "0D080000"},
          {6 + 96, "0600"},
          {6 + 172, "02000000040000000400000004000000"},
          {6 + 188, "636F666665653132"},
          {6 + 444, "08000000"},
          {6 + 448, pmkHex}}},
        {"shared WEP",
         SharedWep(),
         true,
         {{0, "516F6C740401"},
          {6 + 0, "4C6162"},
          {6 + 50, "4C6162576570"},
          {6 + 86, "021122334455"},
          {6 + 92, "0B040000"},
          {6 + 96, "0B00"
                   "0100"
                   "0000"
                   "0D00"},
          {6 + 108 + 16, "101112131415161718191A1B1C"}}},
        {"ad hoc WPA2-PSK",
         AdHocWpa2(),
         true,
         {{0, "516F6C740401"},
          {6 + 0, "50656572"},
          {6 + 50, "506565724E6574"},
          {6 + 92, "070C0000"},
          {6 + 96, "0100"},
          {6 + 172, "02000000100000001000000040000000"},
          {6 + 188, "6164686F6370617373"},
          {6 + 444, "09000000"},
          {6 + 448, pmkHex}}},
    };
    for (const Case& c : cases) {
        // The same runs serve both formats, because the last one ends at 6 + 448 + 32 = 486, well
        // inside the shorter value.
        for (ProfileFormat format : {ProfileFormat::Current, ProfileFormat::Classic}) {
            const std::vector<uint8_t> value = Encode(c.record, c.last, format);
            ASSERT_EQ(format == ProfileFormat::Current ? 1090u : 1054u, value.size()) << c.kind;
            std::vector<uint8_t> expected(value.size(), 0);
            for (const Run& run : c.runs) {
                const std::vector<uint8_t> bytes = Hex(run.hex.c_str());
                std::copy(bytes.begin(), bytes.end(), expected.begin() + run.offset);
            }
            // Comparing rows of 32 bytes makes a failure name the place instead of printing the
            // whole value.
            for (size_t i = 0; i < value.size(); i += 32) {
                const size_t n = std::min<size_t>(32, value.size() - i);
                EXPECT_EQ(HexOf(&expected[i], n), HexOf(&value[i], n)) << c.kind << " at byte " << i;
            }
        }
    }
}

TEST(ProfileValue, RoundTripKeepsEveryByteOfTheFormat) {
    ProfileRecord record;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    for (size_t i = 0; i < sizeof record; ++i) {
        // The pattern repeats only after 256 bytes, so a field that is shifted or swapped shows
        // up: byte 0 is 1, byte 1 is 8, byte 37 is 4 after wrapping.
        bytes[i] = uint8_t(i * 7 + 1);
    }
    // Decoded texts come back terminated, so the source has to be terminated first; otherwise the
    // pattern bytes at the field ends would differ in the comparison.
    TerminateProfileTexts(record);
    for (ProfileFormat format : {ProfileFormat::Current, ProfileFormat::Classic}) {
        for (bool last : {false, true}) {
            const std::vector<uint8_t> value = Encode(record, last, format);
            ProfileRecord decoded;
            std::memset(&decoded, 0xEF, sizeof decoded);
            // Starts as the opposite of the expected flag, so a decoder that never sets it fails.
            bool decodedLast = !last;
            ASSERT_EQ(ProfileValueStatus::Ok,
                      DecodeProfileValue(value.data(), value.size(), format, &decoded, &decodedLast));
            EXPECT_EQ(last, decodedLast);
            const size_t kept = ProfileRecordSizeOf(format);
            EXPECT_EQ(0, std::memcmp(&record, &decoded, kept));
            // Whatever part of the record the format does not carry must come back as zeros, not
            // as the 0xEF the record was filled with.
            const auto* tail = reinterpret_cast<const uint8_t*>(&decoded) + kept;
            EXPECT_EQ(std::vector<uint8_t>(sizeof decoded - kept, 0),
                      std::vector<uint8_t>(tail, tail + sizeof decoded - kept));
        }
    }
}

// Values are copied into buffers of exactly their length, so the sanitizer catches any read
// past them.
TEST(ProfileValue, HostileValuesAreRejectedWithoutTouchingTheOutputs) {
    struct Case {
        const char* what;
        size_t length;
        size_t patchOffset;
        uint8_t patch;
        ProfileValueStatus status;
    };
    // The cases with 'Q' at offset 0 write the byte that is already there, so they differ from a
    // good value in length alone. A complete classic value, 1054 bytes, is still too short for the
    // current format.
    const Case cases[] = {
        {"empty", 0, 0, 0, ProfileValueStatus::TooShort},
        {"header only", 6, 0, 'Q', ProfileValueStatus::TooShort},
        {"one byte short", 1089, 0, 'Q', ProfileValueStatus::TooShort},
        {"classic length", 1054, 0, 'Q', ProfileValueStatus::TooShort},
        {"wrong magic", 1090, 0, 'q', ProfileValueStatus::BadMagic},
        {"zeroed magic", 1090, 3, 0, ProfileValueStatus::BadMagic},
        {"version 3", 1090, 4, 3, ProfileValueStatus::BadVersion},
        {"version 5", 1090, 4, 5, ProfileValueStatus::BadVersion},
    };
    const std::vector<uint8_t> good = Encode(Wpa2PskAes(), true, ProfileFormat::Current);
    for (const Case& c : cases) {
        std::unique_ptr<uint8_t[]> value(new uint8_t[c.length + 1]);
        std::memcpy(value.get(), good.data(), std::min(c.length, good.size()));
        // The empty value has no byte to patch.
        if (c.patchOffset < c.length) {
            value[c.patchOffset] = c.patch;
        }
        ProfileRecord record;
        std::memset(&record, 0xEF, sizeof record);
        bool last = true;
        EXPECT_EQ(c.status, DecodeProfileValue(value.get(), c.length, ProfileFormat::Current, &record, &last))
            << c.what;
        EXPECT_TRUE(last) << c.what;
        // A rejected value must leave the record as it was, so a caller can keep using what it had
        // before the call.
        ProfileRecord poison;
        std::memset(&poison, 0xEF, sizeof poison);
        EXPECT_EQ(0, std::memcmp(&poison, &record, sizeof record)) << c.what << ": record was written";
    }
}

TEST(ProfileValue, LongerValuesAndOddFlagsAreReadAsTheFormatSays) {
    struct Case {
        const char* what;
        size_t extra;
        uint8_t lastByte;
        bool last;
    };
    // Only the value 1 marks the last record; 2 and 255 read as not last. Extra bytes after a full
    // value are ignored, which lets a longer value still be read.
    const Case cases[] = {
        {"flag 1", 0, 1, true},      {"flag 0", 0, 0, false},           {"flag 2 is not last", 0, 2, false},
        {"flag 255", 0, 255, false}, {"ten bytes longer", 10, 1, true},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> value = Encode(WpaPskTkip(), false, ProfileFormat::Current);
        value.resize(value.size() + c.extra, 0x5A);
        value[5] = c.lastByte;
        ProfileRecord record;
        bool last = !c.last;
        ASSERT_EQ(ProfileValueStatus::Ok,
                  DecodeProfileValue(value.data(), value.size(), ProfileFormat::Current, &record, &last))
            << c.what;
        EXPECT_EQ(c.last, last) << c.what;
        EXPECT_STREQ("Cafe", record.ProfileName) << c.what;
    }
}

TEST(ProfileValue, UnterminatedTextFieldsComeBackTerminated) {
    ProfileRecord record;
    // Fills the texts to their very ends with no terminator, and the numeric fields along with
    // them.
    std::memset(&record, 'A', sizeof record);
    const std::vector<uint8_t> value = Encode(record, true, ProfileFormat::Current);
    ProfileRecord decoded;
    bool last = false;
    ASSERT_EQ(ProfileValueStatus::Ok,
              DecodeProfileValue(value.data(), value.size(), ProfileFormat::Current, &decoded, &last));
    // Each text loses its last character to the terminator: a 50-byte field keeps 49, a 36-byte
    // field 35.
    EXPECT_EQ(49u, std::strlen(decoded.ProfileName));
    EXPECT_EQ(35u, std::strlen(decoded.Ssid));
    EXPECT_EQ(255u, std::strlen(decoded.Passphrase));
    EXPECT_EQ(49u, std::strlen(decoded.EapIdentity));
    EXPECT_EQ(99u, std::strlen(decoded.EapPassword));
    EXPECT_EQ(255u, std::strlen(decoded.EapCertificateText));
    EXPECT_EQ(49u, std::strlen(decoded.EapCertificateName));
    EXPECT_EQ(49u, std::strlen(decoded.EapUserName));
    EXPECT_EQ(35u, std::strlen(decoded.MeshId));
    EXPECT_EQ(uint8_t('A'), decoded.Reserved936[51]) << "reserved bytes travel unchanged";
}

TEST(ProfileText, CopiesAreBoundedAndTerminated) {
    ProfileRecord record;
    std::memset(&record, 'x', sizeof record);
    SetProfileText(record.ProfileName, "short");
    EXPECT_STREQ("short", record.ProfileName);
    // The record was filled with 'x', so a zero in the field's last byte shows that more than the
    // terminator after "short" was written.
    EXPECT_EQ(0, record.ProfileName[49]);
    const std::string longName(80, 'n');
    SetProfileText(record.ProfileName, longName.c_str());
    EXPECT_EQ(std::string(49, 'n'), record.ProfileName);
    std::memset(record.Ssid, 'S', sizeof record.Ssid);
    // With no terminator in the field, the length must stop at the field's 36 bytes rather than
    // run into the next one.
    EXPECT_EQ(36u, ProfileTextLength(record.Ssid));
}

// The index goes into the name, the SSID and the channel, so records of one table differ from each
// other and from those of a table with another prefix.
std::vector<ProfileRecord> MakeTable(int count, const char* prefix) {
    std::vector<ProfileRecord> table;
    for (int i = 0; i < count; ++i) {
        const std::string name = prefix + std::to_string(i);
        table.push_back(Named(name.c_str(), ("ssid-" + name).c_str()));
        table.back().Channel = uint16_t(i);
    }
    return table;
}

int ReadAll(FakeProfileKey& key, std::vector<ProfileRecord>& out, int capacity = kMaxProfiles) {
    // At least one element is allocated so that data() is a real pointer even for a capacity of 0;
    // the vector is then cut to the records actually read.
    out.assign(size_t(std::max(capacity, 1)), Zeroed());
    const int count = ReadProfileTable(key, ProfileFormat::Current, out.data(), capacity);
    out.resize(size_t(count));
    return count;
}

TEST(ProfileTable, HundredRecordsRoundTripWithOnlyTheLastFlagged) {
    FakeProfileKey key;
    const std::vector<ProfileRecord> table = MakeTable(100, "p");
    ASSERT_TRUE(WriteProfileTable(key, ProfileFormat::Current, table.data(), 100));
    ASSERT_EQ(100u, key.values.size());
    for (int i = 0; i < 100; ++i) {
        const auto& value = key.values["Profile" + std::to_string(i)];
        ASSERT_EQ(1090u, value.size()) << i;
        // Byte 5 is the last-record flag, and a reader stops at the first value that carries it,
        // so a flag set too early would hide the rest of the table.
        EXPECT_EQ(i == 99 ? 1 : 0, value[5]) << "flag of Profile" << i;
    }
    std::vector<ProfileRecord> read;
    ASSERT_EQ(100, ReadAll(key, read));
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(0, std::memcmp(&table[size_t(i)], &read[size_t(i)], sizeof(ProfileRecord))) << i;
    }
}

TEST(ProfileTable, ShorterTableLeavesOnlyItsOwnValues) {
    FakeProfileKey key;
    const std::vector<ProfileRecord> five = MakeTable(5, "old");
    const std::vector<ProfileRecord> two = MakeTable(2, "new");
    // The second save must both move the flag to Profile1 and remove Profile2 to Profile4.
    WriteProfileTable(key, ProfileFormat::Current, five.data(), 5);
    WriteProfileTable(key, ProfileFormat::Current, two.data(), 2);
    ASSERT_EQ(2u, key.values.size());
    EXPECT_EQ(0, key.values["Profile0"][5]);
    EXPECT_EQ(1, key.values["Profile1"][5]);
    // An empty table may be passed as a null pointer, and saving it removes the numbered values.
    WriteProfileTable(key, ProfileFormat::Current, nullptr, 0);
    EXPECT_TRUE(key.values.empty());
    std::vector<ProfileRecord> read;
    EXPECT_EQ(0, ReadAll(key, read));
}

// A save deletes only leftovers the key holds and flushes once; a key that cannot list its
// values gets every name the table could own deleted instead, to the same end.
TEST(ProfileTable, ShorterTableDeletesOnlyLeftoversThatExist) {
    for (bool listsValues : {true, false}) {
        FakeProfileKey key;
        key.listsValues = listsValues;
        const std::vector<ProfileRecord> five = MakeTable(5, "old");
        const std::vector<ProfileRecord> three = MakeTable(3, "new");
        WriteProfileTable(key, ProfileFormat::Current, five.data(), 5);
        // A good value beyond the gap after Profile4. The save must delete it too, although a
        // reader would stop before reaching it.
        key.values["Profile700"] = Encode(MakeTable(1, "far")[0], true, ProfileFormat::Current);
        // The extra zero makes this a name the table never writes, so the save must leave it, like
        // Other, in place.
        key.values["Profile07"] = {4};
        key.values["Other"] = {5};
        // The counters restart here so that they measure the second save alone.
        key.deletes = 0;
        key.flushes = 0;
        WriteProfileTable(key, ProfileFormat::Current, three.data(), 3);
        std::vector<std::string> names;
        for (const auto& value : key.values) {
            names.push_back(value.first);
        }
        EXPECT_EQ((std::vector<std::string>{"Other", "Profile0", "Profile07", "Profile1", "Profile2"}), names)
            << "lists values: " << listsValues;
        // With a listing, just Profile3, Profile4 and Profile700 are deleted. Without one, every
        // possible name is deleted except the three in use.
        EXPECT_EQ(listsValues ? 3 : kProfileValueNameLimit - 3, key.deletes)
            << "lists values: " << listsValues;
        EXPECT_EQ(1, key.flushes) << "lists values: " << listsValues;
        std::vector<ProfileRecord> read;
        EXPECT_EQ(3, ReadAll(key, read));
    }
}

TEST(ProfileTable, ReaderStoppingRules) {
    // Stores one value directly, bypassing the writer, so that flags and versions can be set to
    // combinations a save would not produce. The name r<index> records where the value was stored.
    auto put = [](FakeProfileKey& key, int index, uint8_t lastFlag, uint8_t version = 4) {
        std::vector<uint8_t> value =
            Encode(Named(("r" + std::to_string(index)).c_str(), "s"), false, ProfileFormat::Current);
        value[4] = version;
        value[5] = lastFlag;
        key.values["Profile" + std::to_string(index)] = value;
    };
    struct Case {
        const char* what;
        int values;     // Profile0 .. values-1 present
        int flagged;    // index carrying flag 1, or -1
        int badVersion; // index with version 3 (skipped), or -1
        int flagTwoAt;  // index carrying flag 2, or -1
        int capacity;
        int expected;
    };
    // A missing value ends the table while an invalid one is merely skipped. The limit of 100
    // counts records returned, not values examined: with Profile7 invalid among 150, the result is
    // r0 to r6 and r8 to r100.
    const Case cases[] = {
        {"version 3 alone", 1, -1, 0, -1, 100, 0},
        {"version 3 first is skipped", 3, -1, 0, -1, 100, 2},
        {"three unflagged, fourth missing", 3, -1, -1, -1, 100, 3},
        {"an invalid value in the middle is skipped", 6, -1, 2, -1, 100, 5},
        {"values after the flagged one are ignored", 8, 4, -1, -1, 100, 5},
        {"flag 2 is not last", 4, -1, -1, 1, 100, 4},
        {"never more than 100", 150, -1, -1, -1, 100, 100},
        {"never more than 100 even with room", 150, -1, -1, -1, 1000, 100},
        {"never more than 100, past a skipped value", 150, -1, 7, -1, 1000, 100},
        {"never more than the capacity", 10, -1, -1, -1, 4, 4},
    };
    for (const Case& c : cases) {
        FakeProfileKey key;
        for (int i = 0; i < c.values; ++i) {
            put(key, i, i == c.flagged ? 1 : i == c.flagTwoAt ? 2 : 0, i == c.badVersion ? 3 : 4);
        }
        std::vector<ProfileRecord> read;
        EXPECT_EQ(c.expected, ReadAll(key, read, c.capacity)) << c.what;
        for (int i = 0; i < int(read.size()); ++i) {
            // Records behind a skipped value move up by one: with index 2 invalid, entry 2 of the
            // result is r3.
            const int index = c.badVersion >= 0 && i >= c.badVersion ? i + 1 : i;
            EXPECT_EQ("r" + std::to_string(index), read[size_t(i)].ProfileName) << c.what;
        }
    }
}

// A crash after any number of the writer's registry operations leaves a readable table in
// which every record is the old or the new one of its index; once the new values are all
// written, exactly the new table.
TEST(ProfileTable, InterruptedWriteNeverLosesTheTable) {
    struct Case {
        int oldCount, newCount;
    };
    const Case cases[] = {{5, 2}, {2, 5}, {5, 5}, {0, 3}, {3, 0}, {100, 100}};
    for (const Case& c : cases) {
        const std::vector<ProfileRecord> oldTable = MakeTable(c.oldCount, "old");
        const std::vector<ProfileRecord> newTable = MakeTable(c.newCount, "new");
        std::vector<int> crashPoints;
        // Covers each write of the new table and a few operations after it; the name limit added
        // below stands for a crash late in the deleting.
        for (int k = 0; k <= c.newCount + 3; ++k) {
            crashPoints.push_back(k);
        }
        crashPoints.push_back(kProfileValueNameLimit);
        for (int crashAfter : crashPoints) {
            FakeProfileKey key;
            WriteProfileTable(key, ProfileFormat::Current, oldTable.data(), c.oldCount);
            // Set after the old table is stored, so that the crash counts from the first operation
            // of the second save.
            key.opsLeft = crashAfter;
            WriteProfileTable(key, ProfileFormat::Current, newTable.data(), c.newCount);
            key.opsLeft = -1;
            std::vector<ProfileRecord> read;
            const int count = ReadAll(key, read);
            const std::string where = std::to_string(c.oldCount) + "->" + std::to_string(c.newCount) +
                                      " crash after " + std::to_string(crashAfter);
            if (crashAfter == 0) {
                // Nothing of the new save got through, so the old table must be intact.
                ASSERT_EQ(c.oldCount, count) << where;
            } else if (crashAfter >= c.newCount || c.newCount == 0) {
                // Once the new values are written, the flag on the last one hides leftovers that
                // were not yet deleted. For an empty new table the first operation must already
                // make the table read as empty.
                ASSERT_EQ(c.newCount, count) << where;
            } else {
                // In between, the reader must still find at least as many records as the shorter
                // table has.
                ASSERT_GE(count, std::min(c.oldCount, c.newCount)) << where;
                ASSERT_GT(count, 0) << where;
            }
            for (int i = 0; i < count; ++i) {
                // Old and new records have different names, so each one read can be assigned to a
                // table, and it must also sit at its own index there.
                const bool isOld = i < c.oldCount && !std::memcmp(&read[size_t(i)], &oldTable[size_t(i)],
                                                                  sizeof(ProfileRecord));
                const bool isNew = i < c.newCount && !std::memcmp(&read[size_t(i)], &newTable[size_t(i)],
                                                                  sizeof(ProfileRecord));
                ASSERT_TRUE(isOld || isNew) << where << ", record " << i;
            }
        }
    }
}

// Writers take turns and a table read never sees half of a write.
TEST(ProfileTable, ConcurrentWritersAndReadersSeeWholeTables) {
    // This key has no lock of its own, so the test relies on the table functions to keep its map
    // from being used by two threads at once.
    FakeProfileKey key;
    const std::vector<ProfileRecord> a = MakeTable(7, "a");
    const std::vector<ProfileRecord> b = MakeTable(3, "b");
    // Stored before the threads start, so that even the first read finds a whole table.
    WriteProfileTable(key, ProfileFormat::Current, a.data(), 7);
    std::atomic<bool> mixed{false};
    auto writer = [&](const std::vector<ProfileRecord>& table) {
        for (int i = 0; i < 30; ++i) {
            WriteProfileTable(key, ProfileFormat::Current, table.data(), int(table.size()));
        }
    };
    std::thread writerA(writer, std::cref(a));
    std::thread writerB(writer, std::cref(b));
    for (int i = 0; i < 60; ++i) {
        std::vector<ProfileRecord> table(kMaxProfiles);
        const int count = ReadProfileTable(key, ProfileFormat::Current, table.data(), kMaxProfiles);
        // The count tells which table was read: 7 for a, 3 for b. Another count can only be a
        // mixture.
        const auto& expected = count == 7 ? a : b;
        if (count != 7 && count != 3) {
            mixed = true;
        }
        // The loop is skipped once a mixture is found, which also keeps it from reading past the
        // end of the shorter table when the count is wrong.
        for (int j = 0; j < count && !mixed; ++j) {
            mixed = std::memcmp(&table[size_t(j)], &expected[size_t(j)], sizeof(ProfileRecord)) != 0;
        }
    }
    writerA.join();
    writerB.join();
    EXPECT_FALSE(mixed);
}

TEST(ProfileTable, ClassicTablesUseTheShorterValue) {
    FakeProfileKey key;
    std::vector<ProfileRecord> table = MakeTable(3, "c");
    // Sets one field on each side of the point where the classic value ends, so the reads below
    // show exactly where it is cut.
    for (ProfileRecord& record : table) {
        record.ValidateServerCertificate = 1;
        SetProfileText(record.MeshId, "current only");
    }
    ASSERT_TRUE(WriteProfileTable(key, ProfileFormat::Classic, table.data(), 3));
    EXPECT_EQ(1054u, key.values["Profile0"].size());
    std::vector<ProfileRecord> read(kMaxProfiles);
    ASSERT_EQ(3, ReadProfileTable(key, ProfileFormat::Classic, read.data(), kMaxProfiles));
    EXPECT_STREQ("c2", read[2].ProfileName);
    EXPECT_EQ(1, read[2].ValidateServerCertificate) << "bytes 1044-1047 are inside the classic value";
    EXPECT_STREQ("", read[2].MeshId) << "the classic value ends before the mesh id";
    EXPECT_EQ(0, ReadProfileTable(key, ProfileFormat::Current, read.data(), kMaxProfiles))
        << "a classic value is too short for the current client";
}

TEST(ProfileTable, OversizedValuesAreSkippedAndMissingValuesEndTheTable) {
    FakeProfileKey key;
    const std::vector<ProfileRecord> table = MakeTable(4, "t");
    WriteProfileTable(key, ProfileFormat::Current, table.data(), 4);
    // One byte over the limit is enough to make the value unreadable. It still exists, so the
    // reader passes over it and t2 becomes the second record.
    key.values["Profile1"].resize(kProfileValueReadLimit + 1);
    std::vector<ProfileRecord> read;
    ASSERT_EQ(3, ReadAll(key, read));
    EXPECT_STREQ("t2", read[1].ProfileName);
    // A missing value, unlike an unreadable one, ends the table: Profile0 is read, Profile1
    // skipped, and reading stops at Profile2.
    key.values.erase("Profile2");
    EXPECT_EQ(1, ReadAll(key, read)) << "Profile3 follows a missing value";
    ProfileRecord record;
    std::memset(&record, 0xEF, sizeof record);
    // Both outputs start with values a successful read would change, so the checks below show that
    // failed reads leave them alone.
    bool last = true;
    EXPECT_EQ(ProfileValueStatus::TooLong,
              ReadProfileValue(key, "Profile1", ProfileFormat::Current, &record, &last));
    EXPECT_EQ(ProfileValueStatus::Missing,
              ReadProfileValue(key, "Nothing", ProfileFormat::Current, &record, &last));
    EXPECT_TRUE(last);
    EXPECT_EQ(0xEFEFEFEFu, record.Flags.Bits);
}

// Keeps the table's order, so comparing two such lists also checks the position of the records.
std::vector<std::string> NamesOf(const std::vector<ProfileRecord>& table) {
    std::vector<std::string> names;
    for (const ProfileRecord& record : table) {
        names.push_back(record.ProfileName);
    }
    return names;
}

// Ways a stored value can fail to decode, as bytes put in place of a good value.
struct Damage {
    const char* what;
    // A plain function pointer suffices because the lambdas below capture nothing.
    void (*apply)(std::vector<uint8_t>& value);
};
const Damage kDamages[] = {
    {"wrong magic", [](std::vector<uint8_t>& v) { v[0] = 'q'; }},
    {"version 3", [](std::vector<uint8_t>& v) { v[4] = 3; }},
    {"one byte short", [](std::vector<uint8_t>& v) { v.pop_back(); }},
    {"longer than the read limit", [](std::vector<uint8_t>& v) { v.resize(5000, 0x5A); }},
    {"empty", [](std::vector<uint8_t>& v) { v.clear(); }},
};

// The values of the key that hold exactly these bytes.
std::vector<std::string> ValuesHolding(const FakeProfileKey& key, const std::vector<uint8_t>& bytes) {
    std::vector<std::string> names;
    for (const auto& value : key.values) {
        if (value.second == bytes) {
            names.push_back(value.first);
        }
    }
    return names;
}

// [A,B,C,D] with B damaged: the table shows A, C and D; a save keeps B's bytes aside, once.
TEST(ProfileTable, DamagedValueInTheMiddleIsSkippedAndKeptAside) {
    for (const Damage& damage : kDamages) {
        FakeProfileKey key;
        const std::vector<ProfileRecord> abcd = {Named("A", "a"), Named("B", "b"), Named("C", "c"),
                                                 Named("D", "d")};
        ASSERT_TRUE(WriteProfileTable(key, ProfileFormat::Current, abcd.data(), 4));
        damage.apply(key.values["Profile1"]);
        // Copied after the damage, so the same bytes can be looked for once the save has reused
        // the name Profile1.
        const std::vector<uint8_t> damaged = key.values["Profile1"];

        std::vector<ProfileRecord> read;
        ASSERT_EQ(3, ReadAll(key, read)) << damage.what;
        EXPECT_EQ((std::vector<std::string>{"A", "C", "D"}), NamesOf(read)) << damage.what;

        std::vector<KeptAsideValue> kept;
        // The three records now take Profile0 to Profile2, which puts C where the damaged bytes
        // were. They must therefore be copied to another name before that write.
        ASSERT_TRUE(WriteProfileTable(key, ProfileFormat::Current, read.data(), 3, &kept)) << damage.what;
        ASSERT_EQ(1u, kept.size()) << damage.what;
        EXPECT_EQ("Profile1", kept[0].from) << damage.what;
        EXPECT_EQ("Damaged0", kept[0].to) << damage.what;
        EXPECT_EQ(std::vector<std::string>{"Damaged0"}, ValuesHolding(key, damaged)) << damage.what;
        ASSERT_EQ(3, ReadAll(key, read)) << damage.what;
        EXPECT_EQ((std::vector<std::string>{"A", "C", "D"}), NamesOf(read)) << damage.what;
        // The marker of an unfinished save must be gone once the save has completed.
        EXPECT_EQ(0u, key.values.count(kSaveInProgressValueName)) << damage.what;
        EXPECT_EQ(4u, key.values.size()) << damage.what << ": Profile0..2 and Damaged0";

        kept.clear();
        // A second, shorter save finds no damaged value among the numbered ones, so it reports
        // nothing and makes no further copy of Damaged0.
        ASSERT_TRUE(WriteProfileTable(key, ProfileFormat::Current, read.data(), 2, &kept)) << damage.what;
        EXPECT_TRUE(kept.empty()) << damage.what;
        EXPECT_EQ(std::vector<std::string>{"Damaged0"}, ValuesHolding(key, damaged)) << damage.what;
    }
}

// Two damaged values, one of them already kept aside by an earlier, interrupted save.
TEST(ProfileTable, EachDamagedValueIsKeptAsideUnderAFreeName) {
    FakeProfileKey key;
    const std::vector<ProfileRecord> table = MakeTable(5, "t");
    WriteProfileTable(key, ProfileFormat::Current, table.data(), 5);
    key.values["Profile1"][0] = 'x';
    key.values["Profile3"][0] = 'y';
    // As if an earlier save had stopped after copying Profile3 aside but before replacing it. The
    // bytes are already kept, so they must not be copied or reported a second time.
    key.values["Damaged0"] = key.values["Profile3"];
    key.values["Profile7"] = {1, 2, 3}; // past a missing value: never read, still never deleted
    const std::vector<uint8_t> one = key.values["Profile1"];
    const std::vector<uint8_t> three = key.values["Profile3"];
    std::vector<KeptAsideValue> kept;
    ASSERT_TRUE(WriteProfileTable(key, ProfileFormat::Current, table.data(), 2, &kept));
    ASSERT_EQ(2u, kept.size());
    EXPECT_EQ("Profile1", kept[0].from);
    // Damaged0 is taken, so the next free number is used, and Damaged2 for the value after that.
    EXPECT_EQ("Damaged1", kept[0].to);
    EXPECT_EQ("Profile7", kept[1].from);
    EXPECT_EQ("Damaged2", kept[1].to);
    EXPECT_EQ(std::vector<std::string>{"Damaged1"}, ValuesHolding(key, one));
    EXPECT_EQ(std::vector<std::string>{"Damaged0"}, ValuesHolding(key, three));
    EXPECT_EQ(std::vector<std::string>{"Damaged2"}, ValuesHolding(key, {1, 2, 3}));
}

// A save that cannot keep a damaged value aside changes nothing.
TEST(ProfileTable, SaveThatCannotKeepADamagedValueLeavesTheKeyAlone) {
    class RefusingKey : public FakeProfileKey {
    public:
        bool WriteValue(const char* name, const uint8_t* data, size_t length) override {
            // rfind with start position 0 can match only at the beginning, so this tests for the
            // prefix. Returning false reports the failure, unlike the simulated crash, where lost
            // writes report success.
            return std::string(name).rfind(kDamagedValuePrefix, 0) == 0
                       ? false
                       : FakeProfileKey::WriteValue(name, data, length);
        }
    };
    RefusingKey key;
    const std::vector<ProfileRecord> table = MakeTable(3, "t");
    WriteProfileTable(key, ProfileFormat::Current, table.data(), 3);
    // Version 9 makes the value undecodable. The one-record save below would remove Profile1, so
    // carrying on after the refused copy would lose these bytes.
    key.values["Profile1"][4] = 9;
    // A copy of the whole map, so an added, removed or altered value of whatever name is noticed.
    const auto before = key.values;
    EXPECT_FALSE(WriteProfileTable(key, ProfileFormat::Current, table.data(), 1));
    EXPECT_TRUE(before == key.values);
}

// Every stopping point of a rewrite that deletes or inserts records: after a crash following any
// number k of the writer's registry operations (writes and deletes), the table read back holds every stored
// record the new table keeps, nothing from outside the old and new tables, no record twice, and any damaged
// value's bytes. A save of what was read then keeps all of it. After the last operation the table
// is exactly the new one.
TEST(ProfileTable, InterruptedDeleteOrInsertLosesAndDuplicatesNothing) {
    // The records have fixed contents and no index in them, so one that moves to another number
    // stays byte-identical and can be followed.
    const ProfileRecord a = Named("A", "a"), b = Named("B", "b"), c = Named("C", "c"), d = Named("D", "d"),
                        e = Named("E", "e"), x = Named("X", "x");
    struct Case {
        const char* what;
        std::vector<ProfileRecord> stored;
        int damagedAt; // index of `stored` whose value is damaged after writing, or -1
        std::vector<ProfileRecord> next;
    };
    const Case cases[] = {
        {"delete the first", {a, b, c, d}, -1, {b, c, d}},
        {"delete one in the middle", {a, b, c, d}, -1, {a, c, d}},
        {"delete the last", {a, b, c, d}, -1, {a, b, c}},
        {"delete two at once", {a, b, c, d, e}, -1, {a, d, e}},
        {"delete the only one", {a}, -1, {}},
        {"insert at the front", {a, b, c, d}, -1, {x, a, b, c, d}},
        {"insert in the middle", {a, b, c, d}, -1, {a, x, b, c, d}},
        {"append", {a, b, c, d}, -1, {a, b, c, d, x}},
        {"append to nothing", {}, -1, {x}},
        {"delete behind a damaged value", {a, b, c, d}, 1, {a, d}},
        {"insert behind a damaged value", {a, b, c, d}, 1, {a, x, c, d}},
        {"save as loaded with a damaged value", {a, b, c, d}, 1, {a, c, d}},
    };
    // Compares whole records, so one put together from two others does not count as found.
    auto find = [](const std::vector<ProfileRecord>& table, const ProfileRecord& record) {
        for (const ProfileRecord& r : table) {
            if (std::memcmp(&r, &record, sizeof r) == 0) {
                return true;
            }
        }
        return false;
    };
    // Builds the same starting key for each run; the wrong version byte makes the chosen value
    // unreadable but keeps its length.
    auto prepare = [](FakeProfileKey& key, const Case& c) {
        WriteProfileTable(key, ProfileFormat::Current, c.stored.data(), int(c.stored.size()));
        if (c.damagedAt >= 0) {
            key.values["Profile" + std::to_string(c.damagedAt)][4] = 3;
        }
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> damaged;
        std::vector<ProfileRecord> kept; // stored records the new table keeps
        for (size_t i = 0; i < c.stored.size(); ++i) {
            // The damaged record is left out: it cannot be read as a record, so its raw bytes are
            // checked separately instead.
            if (int(i) != c.damagedAt && find(c.next, c.stored[i])) {
                kept.push_back(c.stored[i]);
            }
        }
        // A trial run that counts the operations of this save. Each write or delete takes one from
        // opsLeft, so the difference from the starting number is the total, and the loop below
        // adapts to the case.
        FakeProfileKey probe;
        prepare(probe, c);
        if (c.damagedAt >= 0) {
            damaged = probe.values["Profile" + std::to_string(c.damagedAt)];
        }
        const int kUnlimited = 1 << 30;
        probe.opsLeft = kUnlimited;
        WriteProfileTable(probe, ProfileFormat::Current, c.next.data(), int(c.next.size()));
        const int operations = kUnlimited - probe.opsLeft;
        // Past the first kChangingOps operations and before the last three, the writer only deletes
        // names that hold nothing, so stopping there leaves the same key.
        const int kChangingOps = 16;
        // Stops 0 to 16 are tried singly, then the loop jumps to the last three and the end. With
        // 1000 operations, 16 is followed by 997, 998, 999 and 1000; with 12 the jump is never
        // reached.
        for (int k = 0; k <= operations; k = k == kChangingOps ? std::max(k + 1, operations - 3) : k + 1) {
            const std::string where = std::string(c.what) + ", stop after " + std::to_string(k) + " of " +
                                      std::to_string(operations);
            FakeProfileKey key;
            prepare(key, c);
            key.opsLeft = k;
            WriteProfileTable(key, ProfileFormat::Current, c.next.data(), int(c.next.size()));
            // From here the key accepts writes again, as after a restart, so the later save runs
            // to its end.
            key.opsLeft = -1;
            std::vector<ProfileRecord> read;
            ReadAll(key, read);
            // Records in both tables must survive at every stop, even while they move to another
            // number.
            for (const ProfileRecord& record : kept) {
                EXPECT_TRUE(find(read, record)) << where << ": " << record.ProfileName << " is gone";
            }
            for (size_t i = 0; i < read.size(); ++i) {
                EXPECT_TRUE(find(c.stored, read[i]) || find(c.next, read[i]))
                    << where << ": " << read[i].ProfileName;
                // Deleting A from A, B, C, D moves B to Profile0. If B were still in Profile1 at
                // the stop, reading the numbers plainly would show it twice, and the next save
                // would make that permanent.
                for (size_t j = 0; j < i; ++j) {
                    EXPECT_NE(0, std::memcmp(&read[i], &read[j], sizeof read[i]))
                        << where << ": " << read[i].ProfileName << " twice";
                }
            }
            if (c.damagedAt >= 0) {
                EXPECT_FALSE(ValuesHolding(key, damaged).empty()) << where << ": the damaged value is gone";
            }
            if (k == operations) {
                // With no operation lost, the names must match in order as well as in content.
                EXPECT_EQ(NamesOf(c.next), NamesOf(read)) << where;
            }
            // Copied because the next ReadAll overwrites the vector it came from.
            const std::vector<ProfileRecord> recovered = read;
            ASSERT_TRUE(
                WriteProfileTable(key, ProfileFormat::Current, recovered.data(), int(recovered.size())))
                << where;
            ReadAll(key, read);
            EXPECT_EQ(NamesOf(recovered), NamesOf(read)) << where << ": the next save";
            // The follow-up save must also clear a marker that the interrupted one left behind.
            EXPECT_EQ(0u, key.values.count(kSaveInProgressValueName)) << where << ": the next save";
            if (c.damagedAt >= 0) {
                // The copy kept aside, or the damaged value itself, must outlast the follow-up
                // save too, whichever of the two the stop had left.
                EXPECT_FALSE(ValuesHolding(key, damaged).empty()) << where << ": the next save";
            }
        }
    }
}

} // namespace
