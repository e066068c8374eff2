/*
 * Turns the typed key into the form the access-point profile takes, or says why it can't be used.
 * MakeApKey sends cipher 1 to the WEP branch and every other cipher to the WPA length check. WEP
 * ends in hex digits, either one key in keyBuffer or four in wepKeys, and EzKeyText follows the
 * fourKeys flag to show the right one.
 */
#include "current/ezsetup/ez_setup_keys.h"

#include "common/hex_text.h"

namespace {

constexpr size_t kWepAsciiShort = 5, kWepAsciiLong = 13;
constexpr size_t kWep64KeyBytes = 5, kWep128KeyBytes = 13;
constexpr size_t kWpaMinChars = 8, kWpaMaxChars = 64;

const uint8_t* Bytes(const std::string& text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

EzKeyCheck MakeWepKey(const EzKeyInput& input, const EzWepPassphrase& passphrase, EzKeyAnswer& answer) {
    if (input.ascii) {
        if (input.key.size() != kWepAsciiShort && input.key.size() != kWepAsciiLong)
            return EzKeyCheck::kAsciiLength;
        // Each character becomes two hex digits: "abcde" gives 6162636465.
        answer.keyBuffer = BytesToHex(Bytes(input.key), input.key.size());
        return EzKeyCheck::kOk;
    }
    if (input.keyLengthIndex == 1) {
        uint8_t key[kWep128KeyBytes] = {};
        if (passphrase.key128)
            passphrase.key128(input.key.c_str(), key);
        answer.keyBuffer = BytesToHex(key, kWep128KeyBytes);
        return EzKeyCheck::kOk;
    }
    uint8_t rows[4][16] = {};
    if (passphrase.keys64)
        passphrase.keys64(input.key.c_str(), rows);
    answer.fourKeys = true;
    // Only the first 5 bytes of each 16-byte row belong to a 64-bit key, which makes 10 hex
    // digits.
    for (int i = 0; i < 4; ++i)
        answer.wepKeys[i] = BytesToHex(rows[i], kWep64KeyBytes);
    return EzKeyCheck::kOk;
}

EzKeyCheck CheckWpaKey(const std::string& key) {
    if (key.size() < kWpaMinChars)
        return EzKeyCheck::kTooShort;
    if (key.size() > kWpaMaxChars)
        return EzKeyCheck::kTooLong;
    // From 8 to 63 characters any text passes as a passphrase; at exactly 64 the text counts as
    // the key in hex.
    if (key.size() == kWpaMaxChars && !AllHexDigits(key.data(), key.size()))
        return EzKeyCheck::kNotHex64;
    return EzKeyCheck::kOk;
}

} // namespace

EzKeyCheck MakeApKey(const EzKeyInput& input, const EzWepPassphrase& passphrase, EzKeyAnswer& answer) {
    // Built in a local so that a failed check leaves the caller's answer untouched and a passed
    // one replaces it whole, including an old fourKeys flag.
    EzKeyAnswer made;
    EzKeyCheck check;
    if (input.cipher == 1) {
        check = MakeWepKey(input, passphrase, made);
    } else {
        check = CheckWpaKey(input.key);
        made.keyBuffer = input.key;
    }
    if (check == EzKeyCheck::kOk)
        answer = made;
    return check;
}

std::string EzKeyText(const EzKeyAnswer& answer) {
    if (!answer.fourKeys)
        return answer.keyBuffer;
    std::string text = "(1)" + answer.wepKeys[0];
    for (int i = 1; i < 4; ++i)
        text += " (" + std::to_string(i + 1) + ")" + answer.wepKeys[i];
    return text;
}
