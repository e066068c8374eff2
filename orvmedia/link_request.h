// The connect request of an 802.1X link: how the nine arguments of OrvLink802_1xProfile map onto
// a ConnectRequest, and the checks every request passes before anything is stored or joined.
#pragma once

#include "orvmedia/connect_request.h"

#include <cstddef>
#include <cstdint>

struct LinkArguments {
    int cipher;   // 0 TKIP, 1 AES, 2 WEP
    int eapOuter; // 1 PEAP, 0 EAP-TLS
    int eapInner; // 0 TLS, 1 MS-CHAPv2
    int auth;     // 0 WPA, 1 WPA2, 2 open with WEP and 802.1X
    const char* identity;
    const char* password;
    const char* ssid;
};

// Whether the request needs a user certificate (EAP-TLS, or PEAP with TLS inside).
bool NeedsUserCertificate(const ConnectRequest& request);

// Fills `request` (cleared first) from the arguments: infrastructure, 802.1X, the mapped
// methods, identity and password (each at most 127 bytes), the SSID. Returns false when the
// SSID is missing, empty or longer than 32 bytes; the request is then left cleared.
bool BuildLinkRequest(const LinkArguments& args, ConnectRequest& request);

// A request may be applied only with an SSID of 1 to 32 bytes.
bool HasValidSsid(const ConnectRequest& request);

// The profile name the library keeps from the last link: at most 55 bytes and a NUL.
constexpr size_t kKeptProfileNameSize = 56;
// Replaces `kept` with `name` cut to its first 55 bytes (empty for null), zero-filled behind.
void KeepProfileName(const char* name, char (&kept)[kKeptProfileNameSize]);
