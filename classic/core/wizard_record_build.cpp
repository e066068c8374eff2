/*
 * Fills a profile record from the wizard's entries and reports a refusal as a pair of label
 * numbers. BuildWizardRecord checks the names, clears the record, stores the general fields and
 * then branches on the security text to the helpers for WEP, pre-shared keys or 802.1X. The
 * helpers add to the same record and rely on that order: the cipher flag must be set before the
 * WPA codes are chosen, and the SSID stored before the key is derived. The certificate name is a
 * separate step after the build, since it needs the list of names.
 */
#include "classic/core/wizard_record_build.h"

#include "classic/core/wizard_key_checks.h"
#include "common/hex_text.h"

#include <cstring>

namespace {

constexpr int kMsgError = 2;
constexpr int kMsgWirelessConfiguration = 5;
constexpr int kMsgProfileEmpty = 24;
constexpr int kMsgSsidEmpty = 25;
constexpr int kMsgPskTooShort = 27;
constexpr int kMsgPskTooLong = 29;

constexpr size_t kPskMin = 8;
constexpr size_t kPskMaxExclusive = 64;
constexpr size_t kHex64 = 10;
constexpr int kWepKeyBytes64 = 5;
constexpr int kWepKeyBytes128 = 13;
constexpr uint32_t kPeapInnerOffset = 2;
constexpr size_t kWizardTextLimit = 32;

// Any text but "TKIP" counts as AES, an empty one too.
uint32_t WpaCipher(const std::string& cipherText) {
    return cipherText == "TKIP" ? kCipherTkip : kCipherAes;
}

void SetWpaCodes(ProfileRecord& record, int32_t keyManagement) {
    // Read back from the flags, so SetCipher has to run first; otherwise TKIP would get the AES
    // code.
    const int32_t code = record.Flags.Cipher() == kCipherTkip ? kCipherCodeTkip : kCipherCodeAes;
    record.CipherCode[0] = code;
    record.CipherCode[1] = code;
    record.KeyMgmtCode = keyManagement;
    record.WpaDataFlag = kWpaDataFilled;
}

void StoreWepKeys(const WizardEntries& entries, ProfileRecord& record) {
    for (int i = 0; i < 4; ++i) {
        const std::string& text = entries.keys[i];
        // An empty text leaves the zero bytes from the clearing.
        if (!text.empty()) {
            const int length = static_cast<int>(text.size());
            // 26 digits fill 13 bytes, 10 digits fill 5.
            HexTextToBytes(text.c_str(), length, record.WepKey[i],
                           text.size() > kHex64 ? kWepKeyBytes128 : kWepKeyBytes64, 0);
        }
        // The typed length, not the decoded one: a key typed as 10 digits is stored with 10,
        // though it fills 5 bytes.
        record.WepKeyLength[i] = static_cast<uint16_t>(entries.typedKeyLengths[i]);
    }
}

BuildVerdict StorePreSharedKey(const WizardEntries& entries, const PasswordHash& hash,
                               ProfileRecord& record) {
    const std::string& key = entries.keys[0];
    if (key.size() < kPskMin)
        return {false, kMsgPskTooShort, kMsgWirelessConfiguration};
    if (key.size() >= kPskMaxExclusive)
        return {false, kMsgPskTooLong, kMsgWirelessConfiguration};
    SetProfileText(record.Passphrase, key.c_str());
    record.PassphraseLength = static_cast<int32_t>(key.size());
    // Takes the SSID from the record, already cut to 32 characters, so the key belongs to the name
    // that is stored.
    hash(record.Passphrase, record.PassphraseLength, record.Ssid,
         static_cast<int>(ProfileTextLength(record.Ssid)), record.Pmk);
    return {};
}

void StoreDot1x(const WizardEntries& entries, ProfileRecord& record) {
    if (entries.eapType == "PEAP") {
        record.Flags.SetEapType(kEapPeap);
        // Items count from 0, so "MSCHAP-V2", item 1, becomes 3.
        record.Flags.SetPeapInner(static_cast<uint32_t>(entries.tunnelIndex) + kPeapInnerOffset);
    } else {
        if (entries.eapType == "TLS")
            record.Flags.SetEapType(kEapTls);
        record.Flags.SetPeapInner(0);
    }
    SetProfileText(record.EapUserName, entries.userName.c_str());
    SetProfileText(record.EapIdentity, entries.identity.c_str());
    SetProfileText(record.EapPassword, entries.password.c_str());
    record.EapCertificateIndex = entries.certificateIndex;
}

} // namespace

bool IsDot1xSecurity(const std::string& security) {
    return security == "WPA" || security == "WPA2" || security == "802.1x";
}

// Three digits at most are read, so the value stays under 1000 and fits the record's 16 bits:
// "1490" gives 149, "6a" gives 6, "x" the fallback.
int ChannelOfText(const std::string& text, int fallback) {
    size_t digits = 0;
    int channel = 0;
    while (digits < text.size() && digits < 3 && text[digits] >= '0' && text[digits] <= '9')
        channel = channel * 10 + (text[digits++] - '0');
    return digits == 0 ? fallback : channel;
}

BuildVerdict BuildWizardRecord(const WizardEntries& entries, const PasswordHash& hash,
                               ProfileRecord& record) {
    if (entries.profileName.empty())
        return {false, kMsgProfileEmpty, kMsgError};
    if (entries.ssid.empty())
        return {false, kMsgSsidEmpty, kMsgError};

    // Comes after the name checks, so an empty name leaves the record as it was, and before the
    // stores, because the branches below write just the fields they need.
    std::memset(&record, 0, sizeof(record));
    // The wizard's name and SSID edits take at most 32 characters.
    SetProfileText(record.ProfileName, entries.profileName.substr(0, kWizardTextLimit).c_str());
    SetProfileText(record.Ssid, entries.ssid.substr(0, kWizardTextLimit).c_str());
    record.Channel = static_cast<uint16_t>(ChannelOfText(entries.channelText, entries.fallbackChannel));
    const int transmit = TransmitKeyNumber(entries.transmitKey);
    // A transmit text that is no number falls back to the first key.
    record.DefaultKeyIndex = static_cast<uint16_t>(transmit > 0 ? transmit - 1 : 0);
    record.Flags.SetInfrastructure(entries.infrastructure);

    const std::string& security = entries.security;
    if (security == "DISABLE")
        return {};
    record.Flags.SetPrivacy(true);
    if (security == "WEP") {
        record.Flags.SetAuthentication(entries.encryption == "Shared" ? kAuthShared : kAuthOpen);
        record.Flags.SetCipher(kCipherWep);
        StoreWepKeys(entries, record);
        return {};
    }
    if (security == "WPA-PSK" || security == "WPA-None" || security == "WPA2-PSK") {
        const bool wpa2 = security == "WPA2-PSK";
        record.Flags.SetAuthentication(wpa2 ? kAuthWpa2Psk : kAuthWpaPsk);
        record.Flags.SetCipher(WpaCipher(entries.encryption));
        SetWpaCodes(record, wpa2 ? kKeyMgmtWpa2Psk : kKeyMgmtWpaPsk);
        return StorePreSharedKey(entries, hash, record);
    }
    if (!IsDot1xSecurity(security))
        return {};
    record.Flags.SetDot1x(true);
    if (security == "802.1x") {
        // For the 802.1X types this field holds the same value as the kind, so its numbers mean
        // something else than for WEP and pre-shared keys; the Dot1x flag tells which.
        record.Flags.SetAuthentication(kDot1xWep);
        record.Flags.SetDot1xKind(kDot1xWep);
        record.Flags.SetCipher(kCipherWep);
    } else {
        const bool wpa2 = security == "WPA2";
        record.Flags.SetAuthentication(wpa2 ? kDot1xWpa2 : kDot1xWpa);
        record.Flags.SetDot1xKind(wpa2 ? kDot1xWpa2 : kDot1xWpa);
        record.Flags.SetCipher(WpaCipher(entries.encryption2));
        SetWpaCodes(record, wpa2 ? kKeyMgmtWpa2 : kKeyMgmtWpa);
    }
    StoreDot1x(entries, record);
    return {};
}

// Must follow the build, which clears the name and sets the index read here. The default index of
// -1 changes nothing.
void StoreChosenCertificateName(ProfileRecord& record, const std::vector<std::string>& names) {
    const int index = record.EapCertificateIndex;
    if (index < 0 || static_cast<size_t>(index) >= names.size())
        return;
    SetProfileText(record.EapCertificateName, names[index].c_str());
}
