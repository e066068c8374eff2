/*
 * Turns BSS entries into packed NDIS records appended to a caller's list, and holds the channel
 * table. ConvertBssEntry walks the existing records to find the free space, checks that the new
 * one fits, builds its head in a local and copies it out, raising the count last. For HT entries
 * the network type depends on the channel table. No state is kept between calls: the position is
 * found anew from the list, so its count must be set, 0 for an empty list, before the first call.
 */
#include "orvmedia/bss_record.h"

#include <cstring>

namespace orv {
namespace {

// Channel 14 has to stay ahead of all higher channels, because Band24UpperBoundKhz takes the first
// row that reaches 14.
constexpr ChannelRow kChannels[kChannelTableRows] = {
    {1, 2412000},   {2, 2417000},   {3, 2422000},   {4, 2427000},   {5, 2432000},   {6, 2437000},
    {7, 2442000},   {8, 2447000},   {9, 2452000},   {10, 2457000},  {11, 2462000},  {12, 2467000},
    {13, 2472000},  {14, 2484000},  {34, 5170000},  {36, 5180000},  {38, 5190000},  {40, 5200000},
    {42, 5210000},  {44, 5220000},  {46, 5230000},  {48, 5240000},  {52, 5260000},  {56, 5280000},
    {60, 5300000},  {64, 5320000},  {100, 5500000}, {104, 5520000}, {108, 5540000}, {112, 5560000},
    {116, 5580000}, {120, 5600000}, {124, 5620000}, {128, 5640000}, {132, 5660000}, {136, 5680000},
    {140, 5700000}, {149, 5745000}, {153, 5765000}, {157, 5785000}, {161, 5805000}, {165, 5825000},
    {184, 4920000}, {188, 4940000}, {192, 4960000}, {196, 4980000},
};

// Records follow each other without padding, so one with 5 bytes of elements is 121 bytes long and
// leaves the next Length word unaligned; memcpy reads it regardless.
uint32_t ReadU32(const uint8_t* p) {
    uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

void WriteU32(uint8_t* p, uint32_t value) {
    std::memcpy(p, &value, sizeof value);
}

} // namespace

const ChannelRow* ChannelTable() {
    return kChannels;
}

uint32_t Band24UpperBoundKhz() {
    for (const ChannelRow& row : kChannels) {
        if (row.channel >= 14) {
            return row.frequencyKhz;
        }
    }
    return 0;
}

uint32_t NetworkTypeInUse(uint32_t phyType, uint32_t centerFrequencyKhz) {
    switch (phyType) {
    case kPhyTypeOfdm:
        return 2;
    case kPhyTypeHrDsss:
        return 1;
    case kPhyTypeErp:
        return 3;
    case kPhyTypeHt:
        // The bound is channel 14's 2484000 kHz: 5180000 gives 2, while 2437000 and 2484000 itself
        // give 3.
        return centerFrequencyKhz > Band24UpperBoundKhz() ? 2 : 3;
    default:
        return 5;
    }
}

uint32_t InfrastructureModeOf(uint32_t bssType) {
    if (bssType == kBssTypeInfrastructure) {
        return 1;
    }
    return bssType == kBssTypeIndependent ? 0 : 2;
}

bool ConvertBssEntry(uint8_t* list, size_t listSize, const BssEntryView& entry) {
    if (listSize < sizeof(uint32_t)) {
        return false;
    }
    // Find the end by the records' Length words; a list we did not write stops the walk.
    const uint32_t count = ReadU32(list);
    size_t end = sizeof(uint32_t);
    for (uint32_t i = 0; i < count; ++i) {
        // `end` never passes listSize, so this subtraction cannot wrap.
        if (listSize - end < kBssRecordHeadSize) {
            return false;
        }
        const uint32_t length = ReadU32(list + end);
        if (length < kBssRecordHeadSize || length > listSize - end) {
            return false;
        }
        end += length;
    }
    const size_t recordSize = kBssRecordHeadSize + size_t{entry.ieSize};
    if (recordSize > listSize - end || (entry.ieSize != 0 && entry.ies == nullptr)) {
        return false;
    }

    // Zeroed, so reserved bytes, unused rate places and the rest of a short SSID go out as 0.
    NdisWlanBssidExHead head{};
    head.Length = static_cast<uint32_t>(recordSize);
    std::memcpy(head.MacAddress, entry.bssid, sizeof head.MacAddress);
    head.SsidLength = entry.ssidLength > kMaxSsidLength ? kMaxSsidLength : entry.ssidLength;
    if (entry.ssid != nullptr) {
        std::memcpy(head.Ssid, entry.ssid, head.SsidLength);
    }
    // 0x10 is the Privacy bit of the 802.11 capability field.
    head.Privacy = (entry.capability & 0x10) != 0 ? 1 : 0;
    head.Rssi = entry.rssi;
    head.NetworkTypeInUse = NetworkTypeInUse(entry.phyType, entry.centerFrequencyKhz);
    head.Configuration.BeaconPeriod = entry.beaconPeriod;
    head.Configuration.DSConfig = entry.centerFrequencyKhz;
    head.InfrastructureMode = InfrastructureModeOf(entry.bssType);
    size_t rates = 0;
    for (uint32_t i = 0; i < entry.rateCount && rates < kMaxSupportedRates; ++i) {
        const uint16_t rate = entry.rates[i];
        if (rate == 0) {
            continue;
        }
        // The basic mark moves from bit 15 to bit 7: 0x8002 becomes 0x82, while 0x0016 stays 0x16.
        // Zero rates are skipped without leaving a gap.
        const unsigned basic = (rate & 0x8000) != 0 ? 0x80 : 0;
        head.SupportedRates[rates++] = static_cast<uint8_t>((rate & 0x7FFF) + basic);
    }
    head.IELength = entry.ieSize;

    std::memcpy(list + end, &head, sizeof head);
    if (entry.ieSize != 0) {
        std::memcpy(list + end + sizeof head, entry.ies, entry.ieSize);
    }
    // Written last, so the count covers the record only once its bytes are in place.
    WriteU32(list, count + 1);
    return true;
}

} // namespace orv
