// The classic wizard's profile record, built from its entries: the security table of the
// wizard (privacy, authentication, cipher, 802.1X kind, the WPA codes), the WEP keys as typed,
// the pre-shared key with its derived key, and the 802.1X names.
#pragma once

#include "common/profile_record.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The derived key of a passphrase and an SSID (the driver library's hash in the program).
using PasswordHash = std::function<void(const char* passphrase, int passphraseLength, const char* ssid,
                                        int ssidLength, uint8_t out[32])>;

struct WizardEntries {
    std::string profileName;
    std::string ssid;
    bool infrastructure = true;
    std::string channelText; // the ad hoc channel list's text
    int fallbackChannel = 0; // kept when that text holds no number
    std::string transmitKey; // "1" to "4"
    std::string security;    // "DISABLE", "WEP", "WPA", "WPA2", "WPA-PSK", "WPA2-PSK", "WPA-None", "802.1x"
    std::string encryption;  // "Open", "Shared", "TKIP", "AES"
    std::string encryption2; // the 802.1X page's: "TKIP", "AES", "WEP"
    // The key texts after PrepareWepKeys (hexadecimal for WEP, the pre-shared key in the
    // first) and the WEP keys' lengths as typed.
    std::string keys[4];
    int typedKeyLengths[4] = {};
    std::string eapType; // "TLS" or "PEAP"
    int tunnelIndex = 0; // PEAP inner method's list item ("TLS", "MSCHAP-V2")
    std::string userName;
    std::string identity;
    std::string password;
    int certificateIndex = -1;
};

// A failed build: the message label's number and the number of the label titling the box.
struct BuildVerdict {
    bool ok = true;
    int message = 0;
    int title = 0;
};

bool IsDot1xSecurity(const std::string& security); // "WPA", "WPA2", "802.1x"

// Builds `record` from zero. A failure leaves what was built so far; callers store nothing.
BuildVerdict BuildWizardRecord(const WizardEntries& entries, const PasswordHash& hash, ProfileRecord& record);

// The channel at the start of the channel text; `fallback` when it starts with no number.
int ChannelOfText(const std::string& text, int fallback);

// EapCertificateName: the name of the certificate at the record's index among `names`, cut to
// 49 characters; left as it is when the index is not among them.
void StoreChosenCertificateName(ProfileRecord& record, const std::vector<std::string>& names);
