/*
 * Judges the key page's entries and turns typed WEP keys into hexadecimal text. Checking and
 * preparing are separate passes over the same entries: CheckKeyPage changes nothing and stops at
 * the first failure, while PrepareWepKeys works on copies and returns them with the edits' new
 * texts, also when it fails. Both apply the same length limits, but only the check looks at the
 * digits, so the preparation relies on it for keys typed in hexadecimal.
 */
#include "classic/core/wizard_key_checks.h"

#include "common/hex_text.h"

#include <cstdio>

namespace {

// Message labels of the main window.
constexpr int kMsgPskEmpty = 14;
constexpr int kMsgWepKeyEmpty = 15;
constexpr int kMsgHex10 = 16;
constexpr int kMsgHex26 = 18;
constexpr int kMsgLength128 = 19;
constexpr int kMsgPskLength = 20;
constexpr int kMsgNeed64 = 21;
constexpr int kMsgNeed128 = 22;
constexpr int kMsgNeedPassphrase = 23;

constexpr size_t kAscii64 = 5;
constexpr size_t kHex64 = 10;
constexpr size_t kAscii128 = 13;
constexpr size_t kHex128 = 26;
constexpr size_t kPskMin = 8;
constexpr size_t kPskMax = 63;

KeyVerdict Fail(int message, std::string text = {}) {
    return {false, message, std::move(text)};
}

size_t HexLength(WepKeySize size) {
    return size == WepKeySize::k64Bits ? kHex64 : kHex128;
}

bool PskLengthValid(const std::string& key) {
    return key.size() >= kPskMin && key.size() <= kPskMax;
}

// An empty key is checked as zeros of the hexadecimal length, so it passes. Only texts of that
// length are tested for digits: "abcde" is taken as ASCII, while "1A2B3C4D5G" fails for its G.
KeyVerdict CheckWepKey(const std::string& typed, WepKeySize size, int number) {
    const std::string key = typed.empty() ? std::string(HexLength(size), '0') : typed;
    if (size == WepKeySize::k64Bits) {
        if (key.size() != kAscii64 && key.size() != kHex64) {
            char text[128];
            std::snprintf(text, sizeof(text),
                          "The length of Key%d should be 5 ASCII or 10 Hex format characters.Please "
                          "re-enter Key%d.",
                          number, number);
            return Fail(0, text);
        }
        if (key.size() == kHex64 && !AllHexDigits(key.data(), key.size()))
            return Fail(kMsgHex10);
    } else {
        if (key.size() != kAscii128 && key.size() != kHex128)
            return Fail(kMsgLength128);
        if (key.size() == kHex128 && !AllHexDigits(key.data(), key.size()))
            return Fail(kMsgHex26);
    }
    return {};
}

} // namespace

bool IsPreSharedKeySecurity(const std::string& security) {
    return security == "WPA-PSK" || security == "WPA2-PSK";
}

bool IsWpaCipherText(const std::string& encryption) {
    return encryption == "TKIP" || encryption == "AES";
}

// Just one character is accepted, so "12" and an empty text give 0.
int TransmitKeyNumber(const std::string& text) {
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '4')
        return text[0] - '0';
    return 0;
}

KeyVerdict CheckKeyPage(const KeyPageEntries& entries) {
    const bool preShared = IsPreSharedKeySecurity(entries.security);
    const int transmit = preShared ? 1 : TransmitKeyNumber(entries.transmitKey);
    // Has to come before the WEP loop, which takes an empty key for zeros and would let it pass. A
    // transmit text that is no number skips this test.
    if (transmit != 0 && entries.keys[transmit - 1].empty())
        return Fail(transmit == 1 && preShared ? kMsgPskEmpty : kMsgWepKeyEmpty);

    if (entries.security == "WEP") {
        for (int i = 0; i < 4; ++i) {
            KeyVerdict verdict = CheckWepKey(entries.keys[i], entries.keySize, i + 1);
            if (!verdict.ok)
                return verdict;
        }
    }
    // Goes by the encryption text, not the security type.
    if (IsWpaCipherText(entries.encryption) && !PskLengthValid(entries.keys[0]))
        return Fail(kMsgPskLength);
    return {};
}

PreparedKeys PrepareWepKeys(const KeyPageEntries& entries) {
    PreparedKeys prepared;
    for (int i = 0; i < 4; ++i) {
        prepared.keys[i] = entries.keys[i];
        prepared.edits[i] = entries.keys[i];
    }

    if (entries.security == "WEP") {
        const bool bits64 = entries.keySize == WepKeySize::k64Bits;
        for (int i = 0; i < 4; ++i) {
            std::string& key = prepared.keys[i];
            // Taken before the fill, so an empty key keeps length 0.
            prepared.typedLengths[i] = static_cast<int>(key.size());
            if (key.empty()) {
                key.assign(HexLength(entries.keySize), '0');
                // Written to the edit at once, so the zeros show even if a later key fails.
                prepared.edits[i] = key;
            }
            const bool validLength = bits64 ? (key.size() == kAscii64 || key.size() == kHex64)
                                            : (key.size() == kAscii128 || key.size() == kHex128);
            if (!validLength) {
                prepared.verdict = Fail(bits64 ? kMsgNeed64 : kMsgNeed128);
                return prepared;
            }
            // Five characters become 10 digits and 13 become 26. Keys typed as digits stay as they
            // are, lower case included.
            if (key.size() == kAscii64 || key.size() == kAscii128)
                key = BytesToHex(reinterpret_cast<const uint8_t*>(key.data()), key.size());
        }
    }
    if (IsWpaCipherText(entries.encryption) && !PskLengthValid(prepared.keys[0])) {
        prepared.verdict = Fail(kMsgNeedPassphrase);
        return prepared;
    }

    // "1" gives 0; a text that is no number gives -1, which must not index the keys.
    prepared.transmitIndex = TransmitKeyNumber(entries.transmitKey) - 1;
    const std::string* transmitText =
        prepared.transmitIndex >= 0 ? &prepared.keys[prepared.transmitIndex] : nullptr;
    if (transmitText && !transmitText->empty()) {
        // Only the transmit key's edit changes to the converted text; the others keep what was
        // typed or their zeros.
        prepared.edits[prepared.transmitIndex] = *transmitText;
    } else {
        for (std::string& edit : prepared.edits)
            edit.clear();
    }
    return prepared;
}
