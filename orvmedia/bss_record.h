// The scan list handed to callers: a u32 NumberOfItems followed by NDIS_WLAN_BSSID_EX records
// placed back to back, each as long as its Length word. The Native Wifi BSS entries are
// converted into it here, without Win32 types.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orv {

constexpr size_t kScanListSize = 65536;
constexpr size_t kMaxSsidLength = 32;
constexpr size_t kMaxSupportedRates = 16;

// DOT11_BSS_TYPE and DOT11_PHY_TYPE values as the WLAN service numbers them.
constexpr uint32_t kBssTypeInfrastructure = 1;
constexpr uint32_t kBssTypeIndependent = 2;
constexpr uint32_t kPhyTypeOfdm = 4;
constexpr uint32_t kPhyTypeHrDsss = 5;
constexpr uint32_t kPhyTypeErp = 6;
constexpr uint32_t kPhyTypeHt = 7;

#pragma pack(push, 1)
struct NdisConfiguration {
    uint32_t Length;
    uint32_t BeaconPeriod;
    uint32_t ATIMWindow;
    uint32_t DSConfig; // centre frequency in kHz
    uint8_t FHConfig[16];
};

// The fixed head of one NDIS_WLAN_BSSID_EX record; the information elements follow it.
struct NdisWlanBssidExHead {
    uint32_t Length;
    uint8_t MacAddress[6];
    uint8_t Reserved[2];
    uint32_t SsidLength;
    uint8_t Ssid[32];
    uint32_t Privacy;
    int32_t Rssi;
    uint32_t NetworkTypeInUse;
    NdisConfiguration Configuration;
    uint32_t InfrastructureMode;
    uint8_t SupportedRates[16];
    uint32_t IELength;
};
#pragma pack(pop)

static_assert(sizeof(NdisConfiguration) == 32);
static_assert(offsetof(NdisConfiguration, Length) == 0);
static_assert(offsetof(NdisConfiguration, BeaconPeriod) == 4);
static_assert(offsetof(NdisConfiguration, ATIMWindow) == 8);
static_assert(offsetof(NdisConfiguration, DSConfig) == 12);
static_assert(offsetof(NdisConfiguration, FHConfig) == 16);
static_assert(sizeof(NdisWlanBssidExHead) == 116);
static_assert(offsetof(NdisWlanBssidExHead, Length) == 0);
static_assert(offsetof(NdisWlanBssidExHead, MacAddress) == 4);
static_assert(offsetof(NdisWlanBssidExHead, Reserved) == 10);
static_assert(offsetof(NdisWlanBssidExHead, SsidLength) == 12);
static_assert(offsetof(NdisWlanBssidExHead, Ssid) == 16);
static_assert(offsetof(NdisWlanBssidExHead, Privacy) == 48);
static_assert(offsetof(NdisWlanBssidExHead, Rssi) == 52);
static_assert(offsetof(NdisWlanBssidExHead, NetworkTypeInUse) == 56);
static_assert(offsetof(NdisWlanBssidExHead, Configuration) == 60);
static_assert(offsetof(NdisWlanBssidExHead, Configuration.BeaconPeriod) == 64);
static_assert(offsetof(NdisWlanBssidExHead, Configuration.DSConfig) == 72);
static_assert(offsetof(NdisWlanBssidExHead, InfrastructureMode) == 92);
static_assert(offsetof(NdisWlanBssidExHead, SupportedRates) == 96);
static_assert(offsetof(NdisWlanBssidExHead, IELength) == 112);

constexpr size_t kBssRecordHeadSize = sizeof(NdisWlanBssidExHead);

// One BSS entry of the WLAN service, as plain values.
struct BssEntryView {
    const uint8_t* ssid = nullptr;
    uint32_t ssidLength = 0;
    uint8_t bssid[6] = {};
    uint32_t bssType = 0;
    uint32_t phyType = 0;
    int32_t rssi = 0;
    uint16_t beaconPeriod = 0;
    uint16_t capability = 0;
    uint32_t centerFrequencyKhz = 0;
    const uint16_t* rates = nullptr; // 500 kbit/s units, 0x8000 marks a basic rate
    uint32_t rateCount = 0;
    const uint8_t* ies = nullptr;
    uint32_t ieSize = 0;
};

struct ChannelRow {
    int channel;
    uint32_t frequencyKhz;
};
constexpr size_t kChannelTableRows = 46;
const ChannelRow* ChannelTable(); // kChannelTableRows rows
// Centre frequency of the first row whose channel is 14 or more: the upper end of 2.4 GHz.
uint32_t Band24UpperBoundKhz();

// NDIS_NETWORK_TYPE of a PHY type: 802.11a 2, 802.11b 1, 802.11g 3, HT by band, other 5.
uint32_t NetworkTypeInUse(uint32_t phyType, uint32_t centerFrequencyKhz);
// NDIS infrastructure mode of a BSS type: infrastructure 1, independent 0, other 2.
uint32_t InfrastructureModeOf(uint32_t bssType);

// Appends the record of one BSS entry to the scan list (listSize bytes, beginning with
// NumberOfItems). Returns false and changes nothing when the record would pass the end of
// the list, so NumberOfItems always equals the records written.
bool ConvertBssEntry(uint8_t* list, size_t listSize, const BssEntryView& entry);

} // namespace orv
