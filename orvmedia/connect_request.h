// The connect request: the record a caller of OrvConnect fills and that OrvLink802_1xProfile
// builds, from which the WLAN profile and EAP documents are written. Its layout is part of the
// export contract: every offset below is binding. Integers are little-endian; texts are ANSI and
// NUL-terminated within their field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#pragma pack(push, 1)

// One of the four WEP key slots at offset 84. A slot once carried a 32-bit handle to a key
// record, which cannot hold a handle on a 64-bit system; the key bytes now travel inline in
// `WepKeyData` (offset 128) on every architecture, and the handle word must be 0.
struct WepKeySlot {
    uint32_t Unused;
    uint32_t Present;
};
static_assert(sizeof(WepKeySlot) == 8);

// The key of one slot, shaped like an NDIS 802.11 key record cut to WEP-104 size: bit 31 of
// KeyIndex marks the transmit key; KeyLength bytes of KeyMaterial (at most 13) are the key.
struct WepKeyInline {
    uint32_t KeyIndex;
    uint32_t KeyLength;
    uint8_t KeyMaterial[13];
};
static_assert(sizeof(WepKeyInline) == 21);
static_assert(offsetof(WepKeyInline, KeyLength) == 4);
static_assert(offsetof(WepKeyInline, KeyMaterial) == 8);

struct ConnectRequest {
    uint32_t ConnectMode; // 0 store a profile and connect with it; else connect by discovery
    uint32_t SsidLength;  // 1..32
    uint8_t Ssid[32];
    uint8_t DesiredBssid[6]; // used when ConnectMode is 1
    uint8_t Reserved46[2];
    uint32_t Infrastructure; // 1 ESS, 0 IBSS, other: ESS document with BSS type "any"
    uint32_t NetworkMode;
    uint8_t Reserved56[8];
    uint32_t AuthMode;   // 0 open, 1 shared, 2 auto, 3 WPA, 4 WPA-PSK, 5 WPA-None, 6 WPA2, 7 WPA2-PSK
    uint32_t Encryption; // 0 WEP, 1-3 none, 4 TKIP, 6 AES
    uint32_t TxPowerLevel;
    uint8_t Reserved76[8];
    WepKeySlot WepKey[4];
    uint8_t Reserved116[8];
    uint32_t AdhocChannel;
    WepKeyInline WepKeyData[4];
    uint8_t Reserved212[4];
    uint32_t Use8021x;
    uint32_t EapMethod;       // 0 PEAP, 1 EAP-TLS
    uint32_t PeapInnerMethod; // 13 TLS, 26 MS-CHAPv2
    uint8_t Reserved228[8];
    uint32_t FastReconnect;
    uint32_t UserCertChosen;
    uint32_t SmartCard;
    uint32_t ValidateServer;
    uint8_t Reserved252[272];
    char RoutingIdentity[128];
    char PasswordCopy[128];
    char UserName[128];
    char Password[128];
    char ServerNames[256];
    char Passphrase[64];
    uint32_t PassphraseLength;
    uint32_t PasswordGiven;
    uint32_t RootCaHashLength;
    uint8_t RootCaHash[152];
    uint32_t UserCertHashLength;
    uint8_t UserCertHash[944];
    uint32_t RequestComplete;
    uint8_t Reserved2472[4];
};

#pragma pack(pop)

static_assert(sizeof(ConnectRequest) == 2476);
static_assert(offsetof(ConnectRequest, SsidLength) == 4);
static_assert(offsetof(ConnectRequest, Ssid) == 8);
static_assert(offsetof(ConnectRequest, DesiredBssid) == 40);
static_assert(offsetof(ConnectRequest, Infrastructure) == 48);
static_assert(offsetof(ConnectRequest, NetworkMode) == 52);
static_assert(offsetof(ConnectRequest, AuthMode) == 64);
static_assert(offsetof(ConnectRequest, Encryption) == 68);
static_assert(offsetof(ConnectRequest, TxPowerLevel) == 72);
static_assert(offsetof(ConnectRequest, WepKey) == 84);
static_assert(offsetof(ConnectRequest, AdhocChannel) == 124);
static_assert(offsetof(ConnectRequest, WepKeyData) == 128);
static_assert(offsetof(ConnectRequest, Use8021x) == 216);
static_assert(offsetof(ConnectRequest, EapMethod) == 220);
static_assert(offsetof(ConnectRequest, PeapInnerMethod) == 224);
static_assert(offsetof(ConnectRequest, FastReconnect) == 236);
static_assert(offsetof(ConnectRequest, UserCertChosen) == 240);
static_assert(offsetof(ConnectRequest, SmartCard) == 244);
static_assert(offsetof(ConnectRequest, ValidateServer) == 248);
static_assert(offsetof(ConnectRequest, RoutingIdentity) == 524);
static_assert(offsetof(ConnectRequest, PasswordCopy) == 652);
static_assert(offsetof(ConnectRequest, UserName) == 780);
static_assert(offsetof(ConnectRequest, Password) == 908);
static_assert(offsetof(ConnectRequest, ServerNames) == 1036);
static_assert(offsetof(ConnectRequest, Passphrase) == 1292);
static_assert(offsetof(ConnectRequest, PassphraseLength) == 1356);
static_assert(offsetof(ConnectRequest, PasswordGiven) == 1360);
static_assert(offsetof(ConnectRequest, RootCaHashLength) == 1364);
static_assert(offsetof(ConnectRequest, RootCaHash) == 1368);
static_assert(offsetof(ConnectRequest, UserCertHashLength) == 1520);
static_assert(offsetof(ConnectRequest, UserCertHash) == 1524);
static_assert(offsetof(ConnectRequest, RequestComplete) == 2468);

constexpr uint32_t kTransmitKeyBit = 0x80000000u;
constexpr uint32_t kMaxSsidLength = 32;

// A text field of the request: up to its first NUL, never more than the field less its
// terminator, so an unterminated field is read within bounds.
template <size_t N> std::string_view RequestText(const char (&field)[N]) {
    size_t length = 0;
    while (length + 1 < N && field[length] != '\0') {
        ++length;
    }
    return std::string_view(field, length);
}

// Bounded copy of a caller's text into a request field: at most N - 1 bytes and a NUL; the rest
// of the field is cleared.
template <size_t N> void CopyRequestText(char (&field)[N], const char* text) {
    size_t length = 0;
    if (text != nullptr) {
        while (length + 1 < N && text[length] != '\0') {
            field[length] = text[length];
            ++length;
        }
    }
    for (size_t i = length; i < N; ++i) {
        field[i] = '\0';
    }
}

// Overwrites the request's secrets (passwords, passphrase, inline WEP keys) so they do not
// outlive the call that used them.
void WipeRequestSecrets(ConnectRequest& request);
