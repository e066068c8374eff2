// Conversions of the link status from Native Wifi numbering into the NDIS 802.11 numbering
// callers of the library know, the signal percentage and the radio walk.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orv {

// Signal percent of an RSSI in dBm (clamped into -200..-10 first).
int SignalPercent(int rssi);

// NDIS_802_11_ENCRYPTION_STATUS of a DOT11_CIPHER_ALGORITHM: WEP 0, TKIP 4, CCMP 6, other 1.
uint32_t NdisEncryptionOf(uint32_t cipher);
// NDIS_802_11_AUTHENTICATION_MODE of a DOT11_AUTH_ALGORITHM: shared 1, WPA 3, WPA-PSK 4,
// WPA-None 5, RSNA 6, RSNA-PSK 7, open and anything else 0.
uint32_t NdisAuthenticationOf(uint32_t auth);

// DOT11_RADIO_STATE values.
constexpr uint32_t kRadioUnknown = 0;
constexpr uint32_t kRadioOn = 1;
constexpr uint32_t kRadioOff = 2;

struct PhyRadio {
    uint32_t software;
    uint32_t hardware;
};

struct RadioWalk {
    int softwareOn = 0;
    int hardwareAvailable = 1;
};

// The first PHY that is not switched off in software with its hardware on decides.
RadioWalk WalkRadioStates(const PhyRadio* phys, size_t count);

// The library's Windows version code from GetVersionEx's answer (see OsVersionInfo).
struct OsVersionInfo {
    uint32_t platformId; // 1 Windows 9x, 2 NT
    uint32_t major;
    uint32_t minor;
    uint32_t build;
    bool workstation; // product type VER_NT_WORKSTATION
};
constexpr int kOsVersionXpX64 = 10; // the one code that changes behaviour (driver OID sets)
int OsVersionCode(const OsVersionInfo& info);

} // namespace orv
