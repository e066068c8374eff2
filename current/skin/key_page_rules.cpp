/*
 * Stateless rules that translate between the texts of the network-properties lists and the
 * positions in the pages' own lists, choose the key text and size on show, and test what was
 * typed. Positions are fixed by convention: a function that gives an index and the one that turns
 * an index back into a text must agree on the order. CheckWepKey and CheckPreSharedKey test for an
 * empty key first, then the length, then the digits, and report the first failure.
 */
#include "current/skin/key_page_rules.h"

#include <iterator>

#include "current/skin/network_property_texts.h"
#include "current/skin/security_names.h"

namespace {
constexpr size_t kWep64Ascii = 5;
constexpr size_t kWep64Hex = 10;
constexpr size_t kWep128Ascii = 13;
constexpr size_t kWep128Hex = 26;
constexpr size_t kPassphraseMin = 8;
constexpr size_t kPskHexLength = 64;

struct SizeRule {
    size_t asciiLength;
    size_t hexLength;
    const char* lengthError;
    const char* hexError;
};
// CheckWepKey picks the row by position, so the 64-bit rule must stay first and the 128-bit rule
// second.
constexpr SizeRule kSizeRules[] = {
    {kWep64Ascii, kWep64Hex, "IDS_MSG_WEPKEY_ERROR2", "IDS_MSG_WEPKEY_ERROR1"},
    {kWep128Ascii, kWep128Hex, "IDS_MSG_WEPKEY_ERROR4", "IDS_MSG_WEPKEY_ERROR3"},
};
} // namespace

// Shared key stays as it is with any encryption, while open authentication needs WEP beside it:
// "Open System" with "TKIP" gives true, "Shared Key" with "TKIP" gives false.
bool WepPageSwitchesToOpenWep(const std::string& authentication, const std::string& encryption) {
    const bool openWep = authentication == kNpAuthOpenSystem && encryption == kNpEncryptionWep;
    return !openWep && authentication != kNpAuthSharedKey;
}

std::vector<int> WepAuthenticationList(bool adHoc) {
    if (adHoc)
        return {SecurityName::kAuthOpen};
    return {SecurityName::kAuthOpen, SecurityName::kAuthShared};
}

int WepAuthenticationIndex(bool adHoc, const std::string& authentication) {
    // The result is a position in WepAuthenticationList. An ad hoc list has one entry, so position
    // 0 is given there whatever the text is.
    if (adHoc || authentication == kNpAuthOpenSystem)
        return 0;
    return authentication == kNpAuthSharedKey ? 1 : -1;
}

WepEntries WepEntriesOfAuthentication(int authenticationIndex) {
    if (authenticationIndex == 1)
        return {kNpAuthSharedKey, nullptr};
    return {kNpAuthOpenSystem, kNpEncryptionWep};
}

bool IsHexText(const std::string& text) {
    for (char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return false;
    }
    return true;
}

int WepKeySizeOfKey(const std::string& key) {
    // An empty key or one of another length falls to 64 bits.
    return key.size() == kWep128Ascii || key.size() == kWep128Hex ? kWepKeySize128 : kWepKeySize64;
}

const char* WepKeyLabelKey(int index) {
    static const char* const kLabels[] = {"IDS_LAB_KEY1", "IDS_LAB_KEY2", "IDS_LAB_KEY3", "IDS_LAB_KEY4"};
    return index >= 0 && size_t(index) < std::size(kLabels) ? kLabels[index] : nullptr;
}

std::string WepKeyFieldText(const std::string& asciiKeyInput, bool asciiChecked, bool passphraseChecked,
                            const std::string& hexKey) {
    // An empty typed key falls back to the hexadecimal key even while ASCII is chosen.
    return !asciiKeyInput.empty() && asciiChecked && !passphraseChecked ? asciiKeyInput : hexKey;
}

const char* CheckWepKey(const std::string& key, int keySize) {
    if (key.empty())
        return "IDS_MSG_WEPKEY_EMPTY";
    // A size other than kWepKeySize128 is checked by the 64-bit rule. With that rule "12345"
    // passes, "hello" has a valid length but gives "IDS_MSG_WEPKEY_ERROR1", and a 13-character key
    // gives "IDS_MSG_WEPKEY_ERROR2".
    const SizeRule& rule = kSizeRules[keySize == kWepKeySize128 ? 1 : 0];
    if (key.size() != rule.asciiLength && key.size() != rule.hexLength)
        return rule.lengthError;
    // Typed ASCII keys are held to hexadecimal digits as well.
    if (!IsHexText(key))
        return rule.hexError;
    return nullptr;
}

bool WepKeyIsHex(const std::string& key) {
    // Length alone decides here; the digits are tested in CheckWepKey.
    return key.size() == kWep64Hex || key.size() == kWep128Hex;
}

PskCheck CheckPreSharedKey(const std::string& key) {
    if (key.empty())
        return PskCheck::Empty;
    if (key.size() < kPassphraseMin || key.size() > kPskHexLength)
        return PskCheck::BadLength;
    // Digits matter at exactly 64 characters: 63 times "z" is Ok as a passphrase, 64 times "z" is
    // NotHex.
    if (key.size() == kPskHexLength && !IsHexText(key))
        return PskCheck::NotHex;
    return PskCheck::Ok;
}

const char* PskCheckTextKey(PskCheck check) {
    switch (check) {
    case PskCheck::Empty:
        return "IDS_MSG_PREKEY_EMPTY";
    case PskCheck::BadLength:
        return "IDS_MSG_WEPKEY_ERROR5";
    case PskCheck::Ok:
    case PskCheck::NotHex:
        break;
    }
    return nullptr;
}

const char* PskEncryptionEntry(int index) {
    static const char* const kEntries[] = {kNpEncryptionTkip, kNpEncryptionAes};
    return index >= 0 && size_t(index) < std::size(kEntries) ? kEntries[index] : nullptr;
}

int PskEncryptionIndex(const std::string& encryption) {
    // These positions must match the order of kEntries in PskEncryptionEntry, or a page would
    // write back another entry than it showed.
    if (encryption == kNpEncryptionTkip)
        return 0;
    return encryption == kNpEncryptionAes ? 1 : -1;
}
