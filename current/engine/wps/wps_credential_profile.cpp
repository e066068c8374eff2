/*
 * Converts a received WPS credential into a station profile record and picks a free name for it.
 * WpsCredentialToProfile resets the record, copies the SSID, then branches on the encryption:
 * open, WEP keys, or a pre-shared key. The helpers fill the record in place and report a refusal,
 * and the entry function alone clears the record after one. The SSID has to be in the record
 * before the key is handled, because the PMK is derived from both.
 */
#include "current/engine/wps/wps_credential_profile.h"

#include <cstdio>
#include <cstring>

#include "common/hex_text.h"
#include "common/secure_wipe.h"
#include "common/sha1.h"

namespace {

constexpr int kSsidChars = 32;
constexpr int kWep40Bytes = 5;
constexpr int kWep104Bytes = 13;
constexpr int kWep40Digits = 10;
constexpr int kWep104Digits = 26;
constexpr uint32_t kKeyIndexLowBits = 0xFFFF;

// Credential texts may fill their field with no terminator; the limit itself is then the length.
size_t BoundedLength(const char* text, size_t limit) {
    const void* end = std::memchr(text, 0, limit);
    return end ? static_cast<size_t>(static_cast<const char*>(end) - text) : limit;
}

WpsCredentialRefusal FillWepKeys(const WpsCredential& credential, ProfileRecord& out) {
    for (int i = 0; i < 4; ++i) {
        const char* text = credential.WepKeyText[i];
        const size_t digits = BoundedLength(text, kWpsWepKeyTextChars);
        // An empty slot is no error: its key and length stay as the reset record had them, so a
        // credential with one key passes.
        if (digits == 0)
            continue;
        if (!AllHexDigits(text, digits))
            return WpsCredentialRefusal::kWepKeyNotHex;
        if (digits != kWep40Digits && digits != kWep104Digits)
            return WpsCredentialRefusal::kWepKeyLength;
        // Two digits make a byte: 10 digits give 5 bytes and 26 give 13. The check above has ruled
        // out other lengths.
        const int bytes = digits > kWep40Digits ? kWep104Bytes : kWep40Bytes;
        HexTextToBytes(text, static_cast<int>(digits), out.WepKey[i], bytes, 0);
        out.WepKeyLength[i] = static_cast<uint16_t>(bytes);
    }
    return WpsCredentialRefusal::kNone;
}

// The cipher of a pre-shared-key credential, by form.
ProfileCipher PskCipher(WpsCredentialForm form, uint32_t authentication, uint32_t encryption) {
    // These two forms take a single cipher only: TKIP and AES offered together match neither test
    // and give kCipherNone.
    if (form == WpsCredentialForm::Registrar || form == WpsCredentialForm::SimpleConfig) {
        if (encryption == kWpsEncryptTkip)
            return kCipherTkip;
        return encryption == kWpsEncryptAes ? kCipherAes : kCipherNone;
    }
    // With both ciphers offered, WPA-PSK falls to TKIP and WPA2-PSK to AES; the other cipher is
    // taken only when it is offered alone.
    if (authentication == kWpsAuthWpaPsk)
        return encryption == kWpsEncryptAes ? kCipherAes : kCipherTkip;
    return encryption == kWpsEncryptTkip ? kCipherTkip : kCipherAes;
}

int32_t CipherCodeOf(ProfileCipher cipher) {
    switch (cipher) {
    case kCipherTkip:
        return kCipherCodeTkip;
    case kCipherAes:
        return kCipherCodeAes;
    default:
        return kCipherCodeNone;
    }
}

// TKIP, AES, and both together: the encryptions whose key is a passphrase or a PMK.
bool DerivesKey(uint32_t encryption) {
    return encryption == kWpsEncryptTkip || encryption == kWpsEncryptAes ||
           encryption == (kWpsEncryptTkip | kWpsEncryptAes);
}

// Works on the passphrase, its length and the SSID already in the record, so all three must be
// filled first.
WpsCredentialRefusal FillPmk(ProfileRecord& out) {
    const int length = out.PassphraseLength;
    // A passphrase ends at 63 characters, so 64 can only be the PMK itself, written as hex digits
    // and decoded without the SSID.
    if (length == kWpsNetworkKeyMaxChars) {
        if (!AllHexDigits(out.Passphrase, kWpsNetworkKeyMaxChars))
            return WpsCredentialRefusal::kNetworkKeyNotHex;
        HexTextToBytes(out.Passphrase, kWpsNetworkKeyMaxChars, out.Pmk, kPskSize, 0);
        return WpsCredentialRefusal::kNone;
    }
    if (length < kWpsPassphraseMinChars)
        return WpsCredentialRefusal::kNetworkKeyLength;
    const int ssidLength = static_cast<int>(BoundedLength(out.Ssid, kSsidChars));
    if (!DerivePskFromPassphrase(out.Passphrase, length, reinterpret_cast<const uint8_t*>(out.Ssid),
                                 ssidLength, out.Pmk))
        return WpsCredentialRefusal::kKeyDerivationFailed;
    return WpsCredentialRefusal::kNone;
}

WpsCredentialRefusal FillPreSharedKey(const WpsCredential& credential, WpsCredentialForm form,
                                      ProfileRecord& out) {
    // A key of 64 characters has no terminator inside the limit. The terminator written below then
    // lands at index 64.
    const size_t keyLength = BoundedLength(credential.Key, kWpsNetworkKeyMaxChars);
    std::memcpy(out.Passphrase, credential.Key, keyLength);
    out.Passphrase[keyLength] = '\0';
    out.PassphraseLength = static_cast<int32_t>(keyLength);
    out.WpaDataFlag = kWpaDataFilled;
    const uint32_t authentication = credential.Authentication;
    // Another authentication leaves the flags, key management and cipher codes as the reset record
    // had them.
    if (authentication == kWpsAuthWpaPsk || authentication == kWpsAuthWpa2Psk) {
        const bool wpa2 = authentication == kWpsAuthWpa2Psk;
        out.Flags.SetAuthentication(wpa2 ? kAuthWpa2Psk : kAuthWpaPsk);
        out.Flags.SetDot1x(false);
        out.KeyMgmtCode = wpa2 ? kKeyMgmtWpa2Psk : kKeyMgmtWpaPsk;
        const ProfileCipher cipher = PskCipher(form, authentication, credential.Encryption);
        out.Flags.SetCipher(cipher);
        out.CipherCode[0] = out.CipherCode[1] = CipherCodeOf(cipher);
    }
    // For other encryptions the key text is kept, but no PMK is derived and the key's length is
    // not checked.
    return DerivesKey(credential.Encryption) ? FillPmk(out) : WpsCredentialRefusal::kNone;
}

} // namespace

WpsCredentialRefusal WpsCredentialToProfile(const WpsCredential& credential, WpsCredentialForm form,
                                            ProfileRecord& out) {
    out = ProfileRecord{};
    const size_t ssidLength = BoundedLength(credential.Ssid, kSsidChars);
    std::memcpy(out.ProfileName, credential.Ssid, ssidLength);
    std::memcpy(out.Ssid, credential.Ssid, ssidLength);
    out.Flags.SetInfrastructure(true);
    WpsCredentialRefusal refusal = WpsCredentialRefusal::kNone;
    if (credential.Encryption == kWpsEncryptNone) {
        out.Flags.SetPrivacy(false);
    } else if (credential.Encryption == kWpsEncryptWep) {
        out.Flags.SetPrivacy(true);
        // Every authentication other than open is stored as shared.
        out.Flags.SetAuthentication(credential.Authentication == kWpsAuthOpen ? kAuthOpen : kAuthShared);
        out.Flags.SetCipher(kCipherWep);
        // Only the low 16 bits are kept: 0x10002 becomes 2. The index is not limited to the four
        // key slots here.
        out.DefaultKeyIndex = static_cast<uint16_t>(credential.DefaultKeyIndex & kKeyIndexLowBits);
        refusal = FillWepKeys(credential, out);
    } else {
        out.Flags.SetPrivacy(true);
        refusal = FillPreSharedKey(credential, form, out);
    }
    if (refusal != WpsCredentialRefusal::kNone) {
        // A refusal can come late: a bad key in slot 2 is found after slots 0 and 1 were written,
        // so the whole record is wiped.
        WipeSecretBytes(&out, sizeof out);
        out = ProfileRecord{};
    }
    return refusal;
}

bool PickWpsProfileName(const ProfileRecord* records, int count,
                        char (&name)[sizeof ProfileRecord::ProfileName]) {
    for (int n = 0; n < kWpsProfileNameCount; ++n) {
        char candidate[sizeof ProfileRecord::ProfileName];
        std::snprintf(candidate, sizeof candidate, "WpsProfile_%02d", n);
        bool taken = false;
        // The comparison runs up to the terminator, so a longer name with the same start does not
        // count as taken. With WpsProfile_00 and WpsProfile_02 present the result is
        // WpsProfile_01; an empty table gives WpsProfile_00.
        for (int i = 0; i < count && !taken; ++i)
            taken = std::strncmp(records[i].ProfileName, candidate, sizeof candidate) == 0;
        if (!taken) {
            std::memcpy(name, candidate, sizeof candidate);
            return true;
        }
    }
    return false;
}
