// What a station brings to an association, and whether a network accepts it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sim/world/scenario.h"

struct LinkSecurity {
    NetworkSecurity kind = NetworkSecurity::Open;
    bool sharedKeyAuth = false;
    unsigned cipher = 0; // kNetCipherTkip or kNetCipherAes for the WPA kinds
    std::array<std::vector<uint8_t>, 4> wepKeys;
    int defaultKey = 0;
    std::string passphrase; // PSK kinds: a passphrase ...
    std::array<uint8_t, 32> pmk{};
    bool hasPmk = false; // ... or the key itself
    std::string eapIdentity;
    std::string eapPassword;
};

struct LinkRequest {
    std::string ssid;
    MacAddress bssid{}; // all zero: any access point
    int channel = 0;    // 0: any
    bool infrastructure = true;
    LinkSecurity security;
};

enum class LinkFailure {
    None,
    NotFound,         // no network of that name in range
    SecurityMismatch, // the network uses another kind of security
    WepKeyMismatch,   // WEP with a key the network does not have
    WrongKey,         // pre-shared key handshake failed
    AuthRejected,     // 802.1X credentials refused
};

const char* LinkFailureName(LinkFailure failure);

// The network's pre-shared key: a 64-digit hexadecimal passphrase is the key itself.
std::array<uint8_t, 32> NetworkPsk(const NetworkSpec& network);

// The WPA kind of a WPA2 kind's family (WPA-PSK for WPA2-PSK, WPA for WPA2); other kinds are
// their own.
NetworkSecurity WpaKindOf(NetworkSecurity kind);

// Whether the network accepts the station's security settings. A network in auto-configuration
// mode takes the temporary WEP-40 key of the station's MAC as its first key.
LinkFailure CheckSecurity(const NetworkSpec& network, const LinkSecurity& security,
                          const MacAddress& stationMac = MacAddress{});
