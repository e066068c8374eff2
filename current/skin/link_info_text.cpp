/*
 * Computes the figures of the link pages from raw counters and formats them. Octet counters pass
 * through OctetSampler::Take, which turns running totals into the deltas a rate needs; frame
 * counters pass through UpdateTotals, which may rewrite the caller's baseline. Apart from the
 * sampler's last reading and that baseline, nothing is kept between calls.
 */
#include "current/skin/link_info_text.h"

#include <cstdio>
#include <cstring>

#include "common/profile_record.h"
#include "current/engine/core/link_status_text.h"
#include "current/skin/gauge_geometry.h"

const char* NetworkModeText(int mbps) {
    constexpr int kTopB = 11;
    constexpr int kTopG = 54;
    if (mbps <= kTopB)
        return "B";
    return mbps <= kTopG ? "G" : "SG";
}

uint32_t KbitPerSecond(uint32_t octets) {
    // 1 kbit is 1000 bits, and 1000 / 8 is 125 octets.
    constexpr uint32_t kOctetsPerKbit = 125;
    return octets / kOctetsPerKbit;
}

std::string KbitPerSecondText(uint32_t octets) {
    return std::to_string(KbitPerSecond(octets));
}

std::string ThroughputText(uint32_t octets, uint32_t seconds, const std::string& kbpsUnit,
                           const std::string& mbpsUnit) {
    constexpr uint32_t kKbitPerMbit = 1000;
    // Both divisions round down, the one by seconds first: 1000000 octets over 4 seconds are
    // 250000 per second, so 2000 kbit/s, shown as "2.000 " and the Mbps unit.
    const uint32_t kbps = KbitPerSecond(octets / (seconds ? seconds : 1));
    char text[32];
    if (kbps < kKbitPerMbit) {
        std::snprintf(text, sizeof text, "%u ", kbps);
        return text + kbpsUnit;
    }
    std::snprintf(text, sizeof text, "%0.3f ", kbps / double(kKbitPerMbit));
    return text + mbpsUnit;
}

OctetDeltas OctetSampler::Take(uint32_t inOctets, uint32_t outOctets) {
    // Seeding the last reading with the current one makes both differences below 0.
    if (m_lastIn == 0 && m_lastOut == 0) {
        m_lastIn = inOctets;
        m_lastOut = outOctets;
    }
    // Unsigned subtraction stays right across one counter wrap: from 0xFFFFFFF0 to 0x10 gives 32.
    const OctetDeltas deltas = {inOctets - m_lastIn, outOctets - m_lastOut};
    m_lastIn = inOctets;
    m_lastOut = outOctets;
    return deltas;
}

bool IsAdapterInterfaceRow(const uint8_t* physAddr, uint32_t physAddrLength, const uint8_t mac[6],
                           uint32_t operStatus) {
    constexpr uint32_t kMacLength = 6;
    // The length is tested first, so six bytes are compared just when the row has six.
    return physAddrLength == kMacLength && std::memcmp(physAddr, mac, kMacLength) == 0 &&
           operStatus == kInterfaceOperational;
}

uint32_t FindAdapterInterface(uint32_t count, const std::function<bool(uint32_t index)>& rowMatches) {
    uint32_t index = 0;
    while (index < count && !rowMatches(index))
        ++index;
    return index;
}

TotalsTexts UpdateTotals(StatisticsCounterArray& baseline, const StatisticsCounterArray& counters) {
    // This must come before the subtractions, which use the baseline it may have restarted.
    RestartBaselineIfDropped(baseline, counters);
    return {std::to_string(counters[kCounterTransmitted] - baseline[kCounterTransmitted]),
            std::to_string(counters[kCounterReceived] - baseline[kCounterReceived])};
}

unsigned BarLevelOfPercent(int percent) {
    constexpr int kPercentPerSegment = 10;
    // The guard keeps a negative percent from turning into a huge unsigned number. 57 percent
    // passes 5 to SignalLevel.
    return percent > 0 ? SignalLevel(unsigned(percent / kPercentPerSegment)) : 0;
}

std::string ProfileNameOfLink(const std::vector<LinkProfileRow>& rows, const std::string& linkSsidDisplay,
                              const std::string& defaultText, const std::string& anyText,
                              bool placeholderPicked) {
    std::string name;
    // The loop doesn't stop at a match, so a later qualifying row replaces the name of an earlier
    // one.
    for (const LinkProfileRow& row : rows) {
        if (!row.isDefault)
            continue;
        // The link's SSID text doubles every '&'; the row's SSID is compared in that form.
        char ssidDisplay[kLinkSsidTextSize];
        // A row SSID of "A&B" becomes "A&&B" before the comparison.
        DoubleAmpersands(row.ssid.c_str(), ssidDisplay, sizeof ssidDisplay);
        if (ssidDisplay == linkSsidDisplay && row.name != kOneOffProfileName)
            name = row.name;
        else if (row.ssid == anyText && row.name == defaultText && placeholderPicked)
            name = row.name;
    }
    return name;
}
