// The connect request: the record a caller of OrvConnect fills and that OrvLink802_1xProfile
// builds, from which the WLAN profile and EAP documents are written. Its layout is part of the
// export contract: every offset below is binding. Integers are little-endian; texts are ANSI and
// NUL-terminated within their field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#pragma pack(push, 1)

// One of the four WEP key slots at offset 84: a 32-bit handle word and a present flag. A nonzero
// handle word is, in the 32-bit library, the address of the caller's key record
// (NdisKeyRecordHead and its key bytes). A 64-bit address does not fit the word, so a 64-bit
// caller leaves it 0 and puts the key inline in `WepKeyData` (offset 128); a zero handle word
// means the inline key in either library.
struct WepKeySlot {
    uint32_t Handle;
    uint32_t Present;
};
static_assert(sizeof(WepKeySlot) == 8);
static_assert(offsetof(WepKeySlot, Handle) == 0);
static_assert(offsetof(WepKeySlot, Present) == 4);

// The key of one slot, shaped like an NDIS 802.11 key record cut to WEP-104 size: bit 31 of
// KeyIndex marks the transmit key; KeyLength bytes of KeyMaterial (at most 13) are the key.
struct WepKeyInline {
    uint32_t KeyIndex;
    uint32_t KeyLength;
    uint8_t KeyMaterial[13];
};
static_assert(sizeof(WepKeyInline) == 21);
static_assert(offsetof(WepKeyInline, KeyIndex) == 0);
static_assert(offsetof(WepKeyInline, KeyLength) == 4);
static_assert(offsetof(WepKeyInline, KeyMaterial) == 8);

// The fixed head of the NDIS 802.11 key record a nonzero handle word addresses; the key bytes
// follow at offset 32. The layout is the same for 32-bit and 64-bit callers (the 64-bit counter
// falls on an 8-byte boundary either way). Length counts the whole record, key bytes included.
struct NdisKeyRecordHead {
    uint32_t Length;
    uint32_t KeyIndex;  // bit 31: the transmit key
    uint32_t KeyLength; // bytes of key at KeyMaterial
    uint8_t Bssid[6];
    uint8_t Reserved18[6];
    uint64_t KeyRsc;
};
static_assert(sizeof(NdisKeyRecordHead) == 32);
static_assert(offsetof(NdisKeyRecordHead, Length) == 0);
static_assert(offsetof(NdisKeyRecordHead, KeyIndex) == 4);
static_assert(offsetof(NdisKeyRecordHead, KeyLength) == 8);
static_assert(offsetof(NdisKeyRecordHead, Bssid) == 12);
static_assert(offsetof(NdisKeyRecordHead, KeyRsc) == 24);
constexpr uint32_t kKeyRecordMaterialOffset = sizeof(NdisKeyRecordHead);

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
static_assert(offsetof(ConnectRequest, ConnectMode) == 0);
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
constexpr uint32_t kWepKeySlots = 4;
constexpr uint32_t kMaxWepKeyLength = 13; // WEP-104

// The caller's memory that nonzero handle words address. Only the 32-bit library has one; the
// tests put a fake behind it.
class KeyRecordMemory {
public:
    virtual ~KeyRecordMemory() = default;
    // Copies `length` bytes found `offset` bytes into the record at `handle`; false when they
    // cannot be read.
    virtual bool Read(uint32_t handle, uint32_t offset, void* out, size_t length) const = 0;
};

enum class SlotKeyState {
    NoKey,  // the slot is not present, or its key cannot be read
    BadKey, // KeyIndex was read; the key is empty, longer than 13 bytes or passes its record's end
    Key,    // KeyIndex, KeyLength (1 to 13) and that many bytes of KeyMaterial were read
};

// The key of one slot (0 to 3): the record its handle word addresses, read through `records`
// (a nonzero handle word without `records` gives NoKey), or the inline key when the word is 0.
// A record is read within bounds: its three words first, and its key bytes only when KeyLength
// is at most 13 and Length covers them. Nothing is written to the request or the record.
SlotKeyState ReadSlotKey(const ConnectRequest& request, uint32_t slot, const KeyRecordMemory* records,
                         WepKeyInline& key);

// The transmit key: the first slot whose key carries the transmit bit (slots without a key that
// can be read are passed over). Returns that slot and fills `key` when its key is usable;
// returns -1 when there is no such slot or its key is not usable (then no key is written). The
// caller wipes `key` after use.
int SelectTransmitKey(const ConnectRequest& request, const KeyRecordMemory* records, WepKeyInline& key);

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
// outlive the call that used them. The caller's key records are not touched.
void WipeRequestSecrets(ConnectRequest& request);
