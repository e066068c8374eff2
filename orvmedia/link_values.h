// Conversions of the link status from Native Wifi numbering into the NDIS 802.11 numbering
// callers of the library know, the signal percentage and the radio walk.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orv {

#pragma pack(push, 1)
// The caller's link record: 28 u32 words; the words not named here are left as they were.
struct LinkInfoRecord {
    uint32_t ssidLength;      // word 0
    uint8_t ssid[32];         // words 1-8
    uint8_t bssid[8];         // words 9-10, the BSSID in the first 6 bytes
    uint32_t networkMode;     // word 11
    uint32_t txRateKbps;      // word 12
    uint32_t encryption;      // word 13
    uint32_t channel;         // word 14
    uint32_t unused15[5];     // words 15-19
    uint32_t authentication;  // word 20
    uint32_t unused21;        // word 21
    uint32_t txFragmentsLow;  // word 22
    uint32_t txFragmentsHigh; // word 23
    uint32_t rxFramesLow;     // word 24
    uint32_t signalPercent;   // word 25
    int32_t rssi;             // word 26
    uint32_t signalQuality;   // word 27
};
#pragma pack(pop)
static_assert(sizeof(LinkInfoRecord) == 28 * 4);
static_assert(offsetof(LinkInfoRecord, ssidLength) == 0);
static_assert(offsetof(LinkInfoRecord, ssid) == 1 * 4);
static_assert(offsetof(LinkInfoRecord, bssid) == 9 * 4);
static_assert(offsetof(LinkInfoRecord, networkMode) == 11 * 4);
static_assert(offsetof(LinkInfoRecord, txRateKbps) == 12 * 4);
static_assert(offsetof(LinkInfoRecord, encryption) == 13 * 4);
static_assert(offsetof(LinkInfoRecord, channel) == 14 * 4);
static_assert(offsetof(LinkInfoRecord, authentication) == 20 * 4);
static_assert(offsetof(LinkInfoRecord, txFragmentsLow) == 22 * 4);
static_assert(offsetof(LinkInfoRecord, txFragmentsHigh) == 23 * 4);
static_assert(offsetof(LinkInfoRecord, rxFramesLow) == 24 * 4);
static_assert(offsetof(LinkInfoRecord, signalPercent) == 25 * 4);
static_assert(offsetof(LinkInfoRecord, rssi) == 26 * 4);
static_assert(offsetof(LinkInfoRecord, signalQuality) == 27 * 4);

// NDIS_802_11_STATISTICS, the library's statistics record. The padding word is spelled out, so
// the counters sit on 8-byte boundaries whatever alignment a target gives 64-bit integers.
struct NdisStatistics {
    uint32_t Length;
    uint32_t padding;
    uint64_t TransmittedFragmentCount;
    uint64_t MulticastTransmittedFrameCount;
    uint64_t FailedCount;
    uint64_t RetryCount;
    uint64_t MultipleRetryCount;
    uint64_t RTSSuccessCount;
    uint64_t RTSFailureCount;
    uint64_t ACKFailureCount;
    uint64_t FrameDuplicateCount;
    uint64_t ReceivedFragmentCount;
    uint64_t MulticastReceivedFrameCount;
    uint64_t FCSErrorCount;
};
static_assert(sizeof(NdisStatistics) == 104);
static_assert(offsetof(NdisStatistics, Length) == 0);
static_assert(offsetof(NdisStatistics, TransmittedFragmentCount) == 8);
static_assert(offsetof(NdisStatistics, MulticastTransmittedFrameCount) == 16);
static_assert(offsetof(NdisStatistics, FailedCount) == 24);
static_assert(offsetof(NdisStatistics, RetryCount) == 32);
static_assert(offsetof(NdisStatistics, MultipleRetryCount) == 40);
static_assert(offsetof(NdisStatistics, RTSSuccessCount) == 48);
static_assert(offsetof(NdisStatistics, RTSFailureCount) == 56);
static_assert(offsetof(NdisStatistics, ACKFailureCount) == 64);
static_assert(offsetof(NdisStatistics, FrameDuplicateCount) == 72);
static_assert(offsetof(NdisStatistics, ReceivedFragmentCount) == 80);
static_assert(offsetof(NdisStatistics, MulticastReceivedFrameCount) == 88);
static_assert(offsetof(NdisStatistics, FCSErrorCount) == 96);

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
