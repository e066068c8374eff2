// The texts and figures of the skinned Link Info page and its data-rate dialog: transmit speed
// and network mode, throughput from the interface's octet counters, frame totals against a
// baseline, bar levels, and the name of the profile behind the link.
#pragma once

#include "common/link_figures.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Skin language slots of the units and the network types.
constexpr int kSlotMbps = 100;
constexpr int kSlotKbps = 102;
constexpr int kSlotInfrastructureType = 27;
constexpr int kSlotAdHocType = 28;

inline int NetworkTypeSlot(bool infrastructure) {
    return infrastructure ? kSlotInfrastructureType : kSlotAdHocType;
}

// "B" up to 11 Mbps, "G" up to 54, "SG" above.
const char* NetworkModeText(int mbps);

// Octets of one second in kbit/s (integer division), and the data-rate dialog's "%d" of it.
uint32_t KbitPerSecond(uint32_t octets);
std::string KbitPerSecondText(uint32_t octets);

// Throughput of `octets` over `seconds` (0 counts as 1): below 1000 kbit/s "%d <kbps>",
// from 1000 on "%0.3f <mbps>" of the kbit/s over 1000.
std::string ThroughputText(uint32_t octets, uint32_t seconds, const std::string& kbpsUnit,
                           const std::string& mbpsUnit);

// The previous samples of an interface's octet counters; both 0 means no sample yet, so the
// first sample gives deltas of 0. Deltas wrap with the 32-bit counters.
struct OctetDeltas {
    uint32_t in;
    uint32_t out;
};
class OctetSampler {
public:
    void Restart() { m_lastIn = m_lastOut = 0; }
    OctetDeltas Take(uint32_t inOctets, uint32_t outOctets);

private:
    uint32_t m_lastIn = 0;
    uint32_t m_lastOut = 0;
};

// An IP Helper row is the adapter's when its physical address is the adapter's six bytes and
// the interface is operational (status 5).
constexpr uint32_t kInterfaceOperational = 5;
bool IsAdapterInterfaceRow(const uint8_t* physAddr, uint32_t physAddrLength, const uint8_t mac[6],
                           uint32_t operStatus);

// The first index below count whose row matches; count when none does.
uint32_t FindAdapterInterface(uint32_t count, const std::function<bool(uint32_t index)>& rowMatches);

// The transmitted and received totals count from a baseline that restarts when any counter drops
// below it (the driver was restarted; RestartBaselineIfDropped).
struct TotalsTexts {
    std::string transmitted;
    std::string received;
};
TotalsTexts UpdateTotals(StatisticsCounterArray& baseline, const StatisticsCounterArray& counters);

// The level (0..10) of a signal or link-quality bar for a percent; a negative percent gives 0.
unsigned BarLevelOfPercent(int percent);

// A row of the skinned profile list as the profile name of the link reads it.
struct LinkProfileRow {
    bool isDefault;   // the row's image marks the default profile
    std::string name; // as shown: the placeholder's is the "Default" text
    std::string ssid; // as shown: the placeholder's is the "Any" text
};
// The name shown for the link: the last default row whose SSID is the linked one (the link's
// SSID in its display form, '&' doubled) and that is not the one-off profile, or the placeholder
// row once a network was picked for it. Empty when no row qualifies.
std::string ProfileNameOfLink(const std::vector<LinkProfileRow>& rows, const std::string& linkSsidDisplay,
                              const std::string& defaultText, const std::string& anyText,
                              bool placeholderPicked);
