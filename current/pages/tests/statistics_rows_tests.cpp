// The Statistics tab's counters against their baseline.
#include "current/pages/statistics_rows.h"

#include <gtest/gtest.h>

namespace {

// Checks how raw driver counters become the texts of the Statistics tab. Values are shown as the
// difference from a baseline that the caller keeps and that the function may change. A counter
// below its baseline makes the function take the current counters as the new baseline, and a
// forced refresh shows raw values and sets the baseline to zero.
StatisticsCounterValues WithTxOk(uint32_t txOk) {
    StatisticsCounterValues counters{};
    counters[0] = txOk;
    return counters;
}

TEST(StatisticsRows, ShownCountersAreTheSixOfTheTable) {
    EXPECT_STREQ("Tx OK", StatisticsCounterNames[kStatisticsShownCounters[0]].defaultName);
    EXPECT_STREQ("Tx Error", StatisticsCounterNames[kStatisticsShownCounters[1]].defaultName);
    EXPECT_STREQ("Rx OK", StatisticsCounterNames[kStatisticsShownCounters[2]].defaultName);
    EXPECT_STREQ("Rx Packet Count", StatisticsCounterNames[kStatisticsShownCounters[3]].defaultName);
    EXPECT_STREQ("Rx Retry", StatisticsCounterNames[kStatisticsShownCounters[4]].defaultName);
    EXPECT_STREQ("Rx ICV Error", StatisticsCounterNames[kStatisticsShownCounters[5]].defaultName);
}

TEST(StatisticsRows, ResetThenCountThenDriverRestart) {
    StatisticsCounterValues baseline{};
    EXPECT_EQ("100", StatisticsRowValues(baseline, WithTxOk(100), false)[0]);
    baseline = WithTxOk(100); // Reset
    EXPECT_EQ("0", StatisticsRowValues(baseline, WithTxOk(100), false)[0]);
    EXPECT_EQ("30", StatisticsRowValues(baseline, WithTxOk(130), false)[0]);
    // Tx OK falls from 100 to 5, as after a driver restart. All rows then show 0 rather than a
    // wrapped difference, and a later 8 counts from 5, giving 3.
    StatisticsCounterValues dropped = WithTxOk(5);
    dropped[11] = 40;
    for (const std::string& value : StatisticsRowValues(baseline, dropped, false))
        EXPECT_EQ("0", value);
    EXPECT_EQ(dropped, baseline); // all twelve copied
    StatisticsCounterValues later = dropped;
    later[0] = 8;
    EXPECT_EQ("3", StatisticsRowValues(baseline, later, false)[0]);
}

TEST(StatisticsRows, ForcedRefreshShowsRawCountersAndKeepsZeroBaseline) {
    StatisticsCounterValues baseline = WithTxOk(50);
    StatisticsCounterValues counters = WithTxOk(70);
    counters[5] = 9;
    const auto forced = StatisticsRowValues(baseline, counters, true);
    EXPECT_EQ("70", forced[0]);
    // The third shown row reads counter 5, so a row's place and its counter index differ.
    EXPECT_EQ("9", forced[2]);
    // Shows 80 and not 30, because the forced refresh left the baseline of 50 at zero.
    EXPECT_EQ("80", StatisticsRowValues(baseline, WithTxOk(80), false)[0]);
}

} // namespace
