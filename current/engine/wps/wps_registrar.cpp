/*
 * Builds the credentials an external registrar hands out, from the user's security choice or from
 * a stored profile. For a choice, CheckRegistrarKey has to pass first, as BuildRegistrarCredential
 * copies the key without judging it. For a new device, BuildAddDeviceCredential looks up the
 * linked SSID among the profiles and translates that profile's security. Both builders zero the
 * record first and rely on this for the terminators of the fields they copy.
 */
#include "current/engine/wps/wps_registrar.h"

#include <algorithm>
#include <cstring>

#include "common/hex_text.h"

// The functions below refer to these entries by index, so a change of order changes which security
// is chosen.
const char* const kRegistrarAuthentications[3] = {"Open", "WPA-PSK", "WPA2-PSK"};
const char* const kRegistrarOpenEncryptions[2] = {kRegistrarEncryptionDisabled, kRegistrarEncryptionWep};
const char* const kRegistrarPskEncryptions[2] = {"TKIP", "AES"};

namespace {

constexpr size_t kWepAsciiShort = 5;
constexpr size_t kWepAsciiLong = 13;
constexpr size_t kWepHexShort = 10;
constexpr size_t kWepHexLong = 26;
constexpr size_t kPskMinChars = 8;
constexpr size_t kPskMaxChars = 64;

// Cuts text that is too long and writes no terminator. Callers pass one less than the field size
// where the field must end in a zero; the WEP text may use its whole field.
void CopyField(char* field, size_t size, const std::string& text) {
    std::memcpy(field, text.data(), std::min(size, text.size()));
}

} // namespace

bool RegistrarUsesWep(const RegistrarSecurityChoice& choice) {
    return choice.encryption == kRegistrarEncryptionWep;
}

bool RegistrarUsesPsk(const RegistrarSecurityChoice& choice) {
    return choice.authentication == kRegistrarAuthentications[1] ||
           choice.authentication == kRegistrarAuthentications[2];
}

RegistrarKeyProblem CheckRegistrarKey(const RegistrarSecurityChoice& choice) {
    const size_t length = choice.key.size();
    if (RegistrarUsesWep(choice)) {
        // Typed characters can have any value, so only the two hexadecimal lengths go on to the
        // digit check.
        if (length == kWepAsciiShort || length == kWepAsciiLong)
            return RegistrarKeyProblem::kNone;
        if (length != kWepHexShort && length != kWepHexLong)
            return RegistrarKeyProblem::kWepKeyLength;
        return AllHexDigits(choice.key.data(), length) ? RegistrarKeyProblem::kNone
                                                       : RegistrarKeyProblem::kWepKeyNotHex;
    }
    if (RegistrarUsesPsk(choice)) {
        if (length < kPskMinChars)
            return RegistrarKeyProblem::kKeyTooShort;
        // A passphrase has at most 63 characters. 64 are accepted only as the hex digits of the
        // key itself, and 64 others are reported as too long.
        if (length > kPskMaxChars || (length == kPskMaxChars && !AllHexDigits(choice.key.data(), length)))
            return RegistrarKeyProblem::kKeyTooLong;
    }
    return RegistrarKeyProblem::kNone;
}

void BuildRegistrarCredential(const RegistrarSecurityChoice& choice, WpsCredential& out) {
    std::memset(&out, 0, sizeof out);
    CopyField(out.Ssid, sizeof out.Ssid - 1, choice.ssid);
    // The names are compared by content; any name other than the first two counts as WPA2-PSK.
    if (choice.authentication == kRegistrarAuthentications[0])
        out.Authentication = kWpsAuthOpen;
    else if (choice.authentication == kRegistrarAuthentications[1])
        out.Authentication = kWpsAuthWpaPsk;
    else
        out.Authentication = kWpsAuthWpa2Psk;
    if (choice.encryption == kRegistrarEncryptionDisabled) {
        out.Encryption = kWpsEncryptNone;
    } else if (RegistrarUsesWep(choice)) {
        out.Encryption = kWpsEncryptWep;
        const size_t length = choice.key.size();
        // The length alone tells the two notations apart: "abcde" has 5 characters and becomes
        // "6162636465", while 10 or 26 characters are copied as typed.
        const bool ascii = length == kWepAsciiShort || length == kWepAsciiLong;
        const std::string text =
            ascii ? BytesToHex(reinterpret_cast<const uint8_t*>(choice.key.data()), length) : choice.key;
        CopyField(out.WepKeyText[0], sizeof out.WepKeyText[0], text);
        // An index outside the range is moved to its nearest end: -1 becomes 0 and 7 becomes 3.
        out.DefaultKeyIndex = static_cast<uint32_t>(std::clamp(choice.keyIndex, 0, 3));
    } else {
        out.Encryption = choice.encryption == kRegistrarPskEncryptions[0] ? kWpsEncryptTkip : kWpsEncryptAes;
        CopyField(out.Key, sizeof out.Key - 1, choice.key);
    }
}

AddDeviceCredentialResult BuildAddDeviceCredential(const std::string& linkedSsid,
                                                   const ProfileRecord* profiles, int count,
                                                   WpsCredential& out) {
    std::memset(&out, 0, sizeof out);
    CopyField(out.Ssid, sizeof out.Ssid - 1, linkedSsid);
    const ProfileRecord* profile = nullptr;
    // The loop ends at the first match, so with several profiles of one SSID the earliest in the
    // table decides.
    for (int i = 0; i < count && !profile; ++i)
        if (std::string(profiles[i].Ssid, strnlen(profiles[i].Ssid, sizeof profiles[i].Ssid)) == linkedSsid)
            profile = &profiles[i];
    if (!profile)
        return AddDeviceCredentialResult::kBuilt;
    const ProfileFlags flags = profile->Flags;
    // Privacy off decides first: cipher or key values still in such a profile are ignored.
    if (!flags.Privacy()) {
        out.Authentication = kWpsAuthOpen;
        out.Encryption = kWpsEncryptNone;
        return AddDeviceCredentialResult::kBuilt;
    }
    if (flags.Cipher() == kCipherWep) {
        out.Encryption = kWpsEncryptWep;
        out.Authentication = flags.Authentication() != 0 ? kWpsAuthShared : kWpsAuthOpen;
        // Records made from a survey entry carry 0xFFFF: their first key is the one in use.
        const int index = profile->DefaultKeyIndex <= 3 ? profile->DefaultKeyIndex : 0;
        out.DefaultKeyIndex = static_cast<uint32_t>(index);
        // The cap keeps a larger stored length from reading past 13 key bytes; 13 bytes give 26
        // digits.
        const int length = std::min<int>(profile->WepKeyLength[index], kWepAsciiLong);
        const std::string text = BytesToHex(profile->WepKey[index], static_cast<size_t>(length));
        CopyField(out.WepKeyText[0], sizeof out.WepKeyText[0], text);
        return AddDeviceCredentialResult::kBuilt;
    }
    // These are bit tests, so a profile that carries both bits is offered as WPA2-PSK. With
    // neither bit the call fails, though the record already holds the SSID.
    if (profile->KeyMgmtCode & kKeyMgmtWpa2Psk)
        out.Authentication = kWpsAuthWpa2Psk;
    else if (profile->KeyMgmtCode & kKeyMgmtWpaPsk)
        out.Authentication = kWpsAuthWpaPsk;
    else
        return AddDeviceCredentialResult::kSecurityNotSupported;
    // AES wins when both bits are set, and is also the choice when neither is.
    if (profile->CipherCode[0] & kCipherCodeAes)
        out.Encryption = kWpsEncryptAes;
    else if (profile->CipherCode[0] & kCipherCodeTkip)
        out.Encryption = kWpsEncryptTkip;
    else
        out.Encryption = kWpsEncryptAes;
    // The stored length comes from the registry: at most the 64 characters the field holds.
    const int length = std::clamp(profile->PassphraseLength, 0, static_cast<int>(kPskMaxChars));
    // The text ends at the clamped length or at an earlier terminator, whichever comes first. A
    // negative stored length has become 0 and gives an empty key.
    CopyField(out.Key, sizeof out.Key - 1,
              std::string(profile->Passphrase, strnlen(profile->Passphrase, static_cast<size_t>(length))));
    return AddDeviceCredentialResult::kBuilt;
}
