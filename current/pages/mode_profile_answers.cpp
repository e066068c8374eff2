/*
 * Checks the wizard's answers and writes them into an access-point record. The check has to pass
 * first, because the writing step converts keys without testing them again. Security fields are
 * written by cipher, and a final step for the pre-shared key modes sets the WPA codes and has the
 * last word on the cipher. Record fields that the chosen security does not use keep their loaded
 * values.
 */
#include "current/pages/mode_profile_answers.h"

#include "common/hex_text.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr size_t kSsidMaxChars = 32;
constexpr size_t kPassphraseMinChars = 8;
constexpr size_t kPassphraseMaxChars = 63;
constexpr size_t kRawPskHexDigits = 64;
constexpr size_t kShortWepHexDigits = 10;
constexpr size_t kLongWepHexDigits = 26;
constexpr int kShortWepBytes = 5;
constexpr int kLongWepBytes = 13;

bool AllHex(const std::string& text) {
    // The unsigned char parameter keeps negative char values out of isxdigit. An empty text
    // passes, so callers test the length as well.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}
bool IsWepKeyText(const std::string& text, bool shortOnly) {
    return AllHex(text) &&
           (text.size() == kShortWepHexDigits || (!shortOnly && text.size() == kLongWepHexDigits));
}

void SetWepKey(ProfileRecord& record, int slot, const std::string& text, int bytes) {
    // Cleared in full, so that a 5-byte key written over a 13-byte one leaves none of the old
    // bytes behind.
    std::memset(record.WepKey[slot], 0, sizeof record.WepKey[slot]);
    HexTextToBytes(text.c_str(), static_cast<int>(text.size()), record.WepKey[slot], bytes, 0);
    record.WepKeyLength[slot] = static_cast<uint16_t>(bytes);
}

} // namespace

ModeProfileCheck CheckModeProfileAnswers(const ModeProfileAnswers& answers) {
    // The first failed test decides the result. An empty network name passes, and with no cipher
    // the key is not looked at.
    if (answers.ssid.size() > kSsidMaxChars)
        return ModeProfileCheck::kSsidTooLong;
    if (answers.cipher == kCipherWep) {
        if (answers.fourKeys) {
            for (const std::string& key : answers.wepKeys)
                if (!IsWepKeyText(key, true))
                    return ModeProfileCheck::kBadWepKey;
        } else if (!IsWepKeyText(answers.key, false)) {
            return ModeProfileCheck::kBadWepKey;
        }
    }
    if (answers.cipher == kCipherTkip || answers.cipher == kCipherAes) {
        const size_t length = answers.key.size();
        const bool passphrase = length >= kPassphraseMinChars && length <= kPassphraseMaxChars;
        // 64 characters are accepted as a raw key in hex digits; 64 characters with any other
        // letter are refused, as are 7 or 65.
        if (!passphrase && !(length == kRawPskHexDigits && AllHex(answers.key)))
            return ModeProfileCheck::kBadPassphrase;
    }
    return ModeProfileCheck::kOk;
}

void ApplyModeProfileAnswers(const ModeProfileAnswers& answers, ProfileRecord& record) {
    std::memset(record.Ssid, 0, sizeof record.Ssid);
    // copy writes no terminator. The cleared field and the limit of one less than its size leave a
    // zero at the end.
    answers.ssid.copy(record.Ssid, std::min(answers.ssid.size(), sizeof record.Ssid - 1));
    record.Channel = answers.channel;
    record.Flags.SetAuthentication(answers.authentication);
    record.Flags.SetCipher(answers.cipher);
    record.Flags.SetDot1x(false);
    // The privacy bit stays off just for open authentication without a cipher.
    record.Flags.SetPrivacy(answers.authentication != kAuthOpen || answers.cipher != kCipherNone);

    if (answers.cipher == kCipherWep) {
        if (answers.fourKeys) {
            for (int slot = 0; slot < 4; ++slot)
                SetWepKey(record, slot, answers.wepKeys[slot], kShortWepBytes);
        } else {
            // A checked key has 10 or 26 digits, giving 5 or 13 bytes. It goes into all four
            // slots, so each key index leads to the same key.
            const int bytes = answers.key.size() > kShortWepHexDigits ? kLongWepBytes : kShortWepBytes;
            for (int slot = 0; slot < 4; ++slot)
                SetWepKey(record, slot, answers.key, bytes);
        }
        record.DefaultKeyIndex = 0;
    } else if (answers.cipher == kCipherTkip || answers.cipher == kCipherAes) {
        std::memset(record.Passphrase, 0, sizeof record.Passphrase);
        answers.key.copy(record.Passphrase, std::min(answers.key.size(), sizeof record.Passphrase - 1));
        record.PassphraseLength = static_cast<int32_t>(answers.key.size());
    }

    // This runs after the general cipher setting and overrides it: with a pre-shared key mode TKIP
    // stays TKIP, and any other answer, even none, is stored as AES.
    if (answers.authentication == kAuthWpaPsk || answers.authentication == kAuthWpa2Psk) {
        const bool tkip = answers.cipher == kCipherTkip;
        record.WpaDataFlag = kWpaDataFilled;
        record.CipherCode[0] = record.CipherCode[1] = tkip ? kCipherCodeTkip : kCipherCodeAes;
        record.Flags.SetCipher(tkip ? kCipherTkip : kCipherAes);
        record.KeyMgmtCode = answers.authentication == kAuthWpaPsk ? kKeyMgmtWpaPsk : kKeyMgmtWpa2Psk;
    }
}
