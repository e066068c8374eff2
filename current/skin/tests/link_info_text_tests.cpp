/*
 * Checks the text and number rules of the Link Info page without windows or a driver. Octet
 * counters pass through OctetSampler, which turns them into differences, and those become kilobit
 * or megabit texts. Totals count from a baseline that the caller keeps and UpdateTotals changes.
 * The remaining tests cover transmit speed, finding the adapter's interface row, bar levels and
 * naming the profile of the current link.
 */
#include <gtest/gtest.h>

#include "current/skin/link_info_text.h"

namespace {

TEST(TransmitSpeedTest, HalfMbpsStepsAndNetworkMode) {
    struct Case {
        int driverRate; // units of 100 bit/s
        const char* text;
        int mbps;
        const char* mode;
    };
    // Speeds are cut down to half megabits: 9999 units are 999900 bit/s and read "0.5 Mbps". The
    // whole part alone picks the mode, so 5.5 Mbps counts as 5. Up to 11 is "B", 12 to 54 is "G"
    // and from 55 on is "SG". Negative rates count as zero.
    static const Case kCases[] = {
        {540000, "54 Mbps", 54, "G"}, {550000, "55 Mbps", 55, "SG"}, {55000, "5.5 Mbps", 5, "B"},
        {110000, "11 Mbps", 11, "B"}, {120000, "12 Mbps", 12, "G"},  {3000000, "300 Mbps", 300, "SG"},
        {9999, "0.5 Mbps", 0, "B"},   {10000, "1 Mbps", 1, "B"},     {4999, "0 Mbps", 0, "B"},
        {0, "0 Mbps", 0, "B"},        {-55000, "0 Mbps", 0, "B"},
    };
    for (const Case& c : kCases) {
        const TransmitSpeed speed = TransmitSpeedOf(c.driverRate, "Mbps");
        EXPECT_EQ(c.text, speed.text) << c.driverRate;
        EXPECT_EQ(c.mbps, speed.mbps) << c.driverRate;
        EXPECT_STREQ(c.mode, NetworkModeText(speed.mbps)) << c.driverRate;
    }
}

TEST(ThroughputTextTest, KilobitsBelowAThousandThenMegabits) {
    struct Case {
        uint32_t octets;
        uint32_t seconds;
        const char* text;
    };
    // One kbit is 125 octets, and a remainder is dropped: 124999 octets still read 999. The
    // largest counter value gives 34359738 kbit, and its count of bits does not fit in 32 bits, so
    // a plain 32-bit multiplication by 8 would give a wrong rate.
    static const Case kCases[] = {
        {0, 1, "0 K"},
        {124, 1, "0 K"},
        {999 * 125, 1, "999 K"},
        {999 * 125 + 124, 1, "999 K"},
        {1000 * 125, 1, "1.000 M"},
        {1234567 * 125u, 1, "1234.567 M"},
        {2000 * 125, 2, "1.000 M"},
        {2000 * 125, 0, "2.000 M"}, // no time counts as one second
        {0xFFFFFFFFu, 1, "34359.738 M"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.text, ThroughputText(c.octets, c.seconds, "K", "M")) << c.octets << "/" << c.seconds;
    EXPECT_EQ(1000u, KbitPerSecond(125000));
    EXPECT_EQ("1000", KbitPerSecondText(125000));
    EXPECT_EQ("0", KbitPerSecondText(124));
    EXPECT_EQ("34359738", KbitPerSecondText(0xFFFFFFFFu));
    EXPECT_EQ(0u, KbitPerSecond(124));
}

TEST(OctetSamplerTest, FirstSampleZeroThenDeltasThatWrap) {
    OctetSampler sampler;
    struct Step {
        uint32_t in, out, deltaIn, deltaOut;
    };
    // Differences are taken modulo 2^32. From 1500 to 10 the count is 4294967296 - 1490 octets,
    // which is what the expression in the last row yields.
    static const Step kSteps[] = {
        {1000, 5000, 0, 0},
        {1500, 5000, 500, 0},
        {1500, 130000, 0, 125000},
        {10, 130100, 0xFFFFFFFFu - 1500 + 11, 100}, // the counter wrapped
    };
    for (const Step& s : kSteps) {
        const OctetDeltas d = sampler.Take(s.in, s.out);
        EXPECT_EQ(s.deltaIn, d.in) << s.in;
        EXPECT_EQ(s.deltaOut, d.out) << s.out;
    }
    // After a restart the next sample is a first one again: it reports zero and becomes the new
    // starting point.
    sampler.Restart();
    const OctetDeltas d = sampler.Take(99999, 88888);
    EXPECT_EQ(0u, d.in);
    EXPECT_EQ(0u, d.out);
}

TEST(AdapterInterfaceTest, RowMatchesTheAdaptersOperationalInterface) {
    const uint8_t mac[6] = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};
    // Differs in the last byte alone, so a comparison that stops early would accept it.
    const uint8_t other[6] = {0x02, 0x11, 0x22, 0x33, 0x44, 0x56};
    EXPECT_TRUE(IsAdapterInterfaceRow(mac, 6, mac, kInterfaceOperational));
    EXPECT_FALSE(IsAdapterInterfaceRow(other, 6, mac, kInterfaceOperational));
    EXPECT_FALSE(IsAdapterInterfaceRow(mac, 6, mac, 2));
    EXPECT_FALSE(IsAdapterInterfaceRow(mac, 0, mac, kInterfaceOperational));
    // The length must be exactly 6, even when the first six bytes are equal.
    EXPECT_FALSE(IsAdapterInterfaceRow(mac, 8, mac, kInterfaceOperational));

    std::vector<uint32_t> asked;
    const auto matchesAt3 = [&](uint32_t index) {
        asked.push_back(index);
        return index == 3;
    };
    EXPECT_EQ(3u, FindAdapterInterface(6, matchesAt3));
    // Indexes are asked in order from 0 and the search ends at the first match. This is checked
    // before the later calls, which append to the same list.
    EXPECT_EQ((std::vector<uint32_t>{0, 1, 2, 3}), asked);
    // Index 3 lies outside a table of 3 rows and is never asked. A caller has to compare the
    // result with the count before using it as an index.
    EXPECT_EQ(3u, FindAdapterInterface(3, matchesAt3)); // none matched: the count
    EXPECT_EQ(0u, FindAdapterInterface(0, matchesAt3));
}

TEST(TotalsTest, CountFromTheBaselineWhichRestartsWhenACounterDrops) {
    StatisticsCounterArray baseline{};
    StatisticsCounterArray counters{};
    counters[kCounterTransmitted] = 120;
    counters[kCounterReceived] = 4000000000u;
    // Against a zero baseline the totals are the raw counters.
    TotalsTexts t = UpdateTotals(baseline, counters);
    EXPECT_EQ("120", t.transmitted);
    EXPECT_EQ("4000000000", t.received);

    // Any one counter below its baseline restarts all of them.
    baseline = counters;
    // Counter 11 falls from 7 to 6 while the transmitted counter rises from 120 to 150. Without
    // the restart the total would read 30; with it the baseline takes over all current counters
    // and both totals are 0.
    baseline[11] = 7;
    counters[kCounterTransmitted] = 150;
    counters[11] = 6;
    t = UpdateTotals(baseline, counters);
    EXPECT_EQ(counters, baseline);
    EXPECT_EQ("0", t.transmitted);
    EXPECT_EQ("0", t.received);

    counters[kCounterTransmitted] = 175;
    counters[kCounterReceived] += 9;
    // Counts from the restarted baseline: 175 - 150 gives 25.
    t = UpdateTotals(baseline, counters);
    EXPECT_EQ("25", t.transmitted);
    EXPECT_EQ("9", t.received);
}

TEST(BarLevelTest, TensOfPercent) {
    struct Case {
        int percent;
        unsigned level;
    };
    // Levels are whole tens from 0 to 10. A percentage outside 0 to 100 gives 0 and is not clamped
    // to the nearest end, so 110 does not fill the bar.
    static const Case kCases[] = {{100, 10}, {19, 1}, {9, 0}, {0, 0}, {55, 5}, {110, 0}, {-30, 0}};
    for (const Case& c : kCases)
        EXPECT_EQ(c.level, BarLevelOfPercent(c.percent)) << c.percent;
    EXPECT_EQ(27, NetworkTypeSlot(true));
    EXPECT_EQ(28, NetworkTypeSlot(false));
}

TEST(ProfileNameOfLinkTest, DefaultRowsOfTheLinkedNetwork) {
    // Each row holds the default flag, the profile name and its SSID. "Other" has the right SSID
    // but is passed over because its flag is clear.
    const std::vector<LinkProfileRow> rows = {
        {true, "Home", "HomeNet"},   {false, "Other", "HomeNet"},
        {true, "Home 2", "HomeNet"}, {true, "HideProfileName_20100224", "Cafe"},
        {true, "Default", "Any"},    {true, "R&D", "R&D Lab"},
    };
    struct Case {
        const char* linkSsid; // display form
        bool picked;
        const char* name;
    };
    // Rows hold plain SSIDs while the link's text doubles '&', so "R&D Lab" in a row matches "R&&D
    // Lab" only. A network without a row of its own takes the "Default" row if the last argument
    // is set.
    static const Case kCases[] = {
        {"HomeNet", false, "Home 2"}, // the later default row wins
        {"homenet", false, ""},       // exact comparison
        {"Cafe", false, ""},          // the one-off profile is never named
        {"Elsewhere", true, "Default"},
        {"Elsewhere", false, ""},
        {"R&&D Lab", false, "R&D"}, // the link's text doubles '&'
        {"R&D Lab", false, ""},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.name, ProfileNameOfLink(rows, c.linkSsid, "Default", "Any", c.picked)) << c.linkSsid;
    // With no rows there is no name, even when the last argument is set.
    EXPECT_EQ("", ProfileNameOfLink({}, "HomeNet", "Default", "Any", true));
}

} // namespace
