// The link speed texts of the General and Status tabs.
#include "current/pages/link_speed_text.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkSpeedText, HalfMegabitStepsInBothForms) {
    struct Case {
        int tx;
        int rx;
        bool txRx;
        const char* text;
    };
    // Rates are cut down to whole steps of 5000, half a megabit each: 65000 is 13 steps, or 6.5,
    // while 4999 is none. Negative rates read as 0, and the double form keeps its Rx part even at
    // 0.
    const Case kCases[] = {
        {545000, 0, false, "54.5 Mbps"},
        {540000, 0, false, "54 Mbps"},
        {65000, 0, false, "6.5 Mbps"},
        {1350000, 0, false, "135 Mbps"},
        {4999, 0, false, "0 Mbps"},
        {-5000, 0, false, "0 Mbps"},
        {1350000, 65000, true, "Tx:135 Mbps Rx:6.5 Mbps"},
        {545000, 0, true, "Tx:54.5 Mbps Rx:0 Mbps"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(LinkSpeedText(c.tx, c.rx, c.txRx), c.text) << c.tx << " " << c.rx << " " << c.txRx;
}

// Code 7 lies between two reporting chips but does not report, so a plain range check would be
// wrong.
TEST(LinkSpeedText, OnlyChips5_6And8ReportTheReceiveRate) {
    for (int code = 0; code <= 10; ++code)
        EXPECT_EQ(ChipReportsRxRate(code), code == 5 || code == 6 || code == 8) << code;
}

} // namespace
