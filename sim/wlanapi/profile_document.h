// The WLAN profile and EAP user-credential documents the Native Wifi stand-in accepts:
// parsed, validated as the service would, and turned into the security the simulated
// world associates with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/world/security.h"

struct WlanProfileDocument {
    std::string name;
    std::string ssid; // SSID bytes
    bool nonBroadcast = false;
    bool infrastructure = true; // connectionType ESS
    bool autoConnect = true;
    std::string authentication; // open, shared, WPA, WPAPSK, WPA2, WPA2PSK
    std::string encryption;     // none, WEP, TKIP, AES
    bool useOneX = false;
    bool hasOneXConfig = false;
    int eapType = 0;     // 25 PEAP, 13 TLS
    std::string keyType; // networkKey, passPhrase
    std::string keyMaterial;
    int keyIndex = 0;
};

struct EapUserData {
    int eapType = 0;
    std::string username;
    std::string password;
    std::string userCert; // thumbprint, hexadecimal
};

struct ProfileParseResult {
    bool ok = false;
    WlanProfileDocument profile;
    uint32_t reason = 0; // nonzero when !ok
    std::string error;
};

struct UserDataParseResult {
    bool ok = false;
    EapUserData data;
    std::string error;
};

// WLAN reason codes the stand-in gives.
constexpr uint32_t kReasonInvalidProfileSchema = 0x00080002;
constexpr uint32_t kReasonNetworkNotAvailable = 0x00028002;
constexpr uint32_t kReasonSecurityMismatch = 0x00028017;
constexpr uint32_t kReasonPskMismatch = 0x00048009;
constexpr uint32_t kReasonAuthFailed = 0x00048010;
constexpr uint32_t kReasonNoEapMethod = 0x00050002;

ProfileParseResult ParseWlanProfile(const std::string& utf8);
UserDataParseResult ParseEapUserData(const std::string& utf8);

// The station security a stored profile (and its user data) offers; none when the profile
// names a security the world cannot offer (useOneX without an EAP method).
std::optional<LinkSecurity> SecurityOfProfile(const WlanProfileDocument& profile, const EapUserData* user);

// The reason a failed association gives.
uint32_t ReasonOfFailure(LinkFailure failure);

// Text with secrets replaced, for the journal.
std::string RedactSecrets(const std::string& document);
