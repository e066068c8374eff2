// The data-rate graph's plot scale and its one-second step.
#include "classic/core/data_rate_scale.h"

#include <gtest/gtest.h>

namespace {

// Checks the two calculations behind the graph: the height of a rate and the position of a new
// point on a moving axis. Fixed pairs pin the curve, where each tenfold rate adds about ten units
// (100 gives 21, 1000 gives 31), and a sweep checks what lies between them. The tick test then
// advances the counter and the axis together, since the newest point stays on the right edge only
// if both move once per tick.
TEST(RateToPlotValue, DecadesOnAZeroToFiftyScaleThatNeverFallsOrLeavesTheAxis) {
    struct Case {
        uint32_t kbps;
        uint32_t plot;
    } cases[] = {
        {0, 0},      {5, 5},      {10, 10},    {11, 11},    {50, 15},         {99, 21},    {100, 21},
        {101, 21},   {500, 25},   {1000, 31},  {1001, 31},  {5000, 35},       {10000, 41}, {10001, 42},
        {20000, 44}, {49999, 48}, {50000, 48}, {60000, 48}, {0xFFFFFFFF, 48},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RateToPlotValue(c.kbps), c.plot) << c.kbps;
    // The sweep carries the last height along, so a dip between two neighbouring rates is caught
    // even where the table has no entry. ASSERT stops at the first bad rate instead of reporting
    // thousands.
    uint32_t previous = 0;
    for (uint32_t kbps = 0; kbps <= 70000; ++kbps) {
        const uint32_t plot = RateToPlotValue(kbps);
        ASSERT_GE(plot, previous) << kbps;
        ASSERT_LE(plot, static_cast<uint32_t>(kDataRatePlotMaximum)) << kbps;
        previous = plot;
    }
}

TEST(DataRateTick, TheFirstTickAddsAtEightyOneAndMovesTheAxisToOneToEightyOne) {
    uint32_t counter = 0;
    // The counter is raised before the point is placed, so the first point is at 80 + 1 = 81, the
    // new right edge.
    ++counter;
    EXPECT_EQ(DataRatePointX(counter), 81);
    AxisRange bottom = ScrolledAxis({0, 80});
    EXPECT_EQ(bottom.minimum, 1);
    EXPECT_EQ(bottom.maximum, 81);
    // Ten minutes on, the newest point is still the right edge.
    for (int tick = 2; tick <= 600; ++tick) {
        ++counter;
        bottom = ScrolledAxis(bottom);
    }
    EXPECT_EQ(bottom.maximum, DataRatePointX(counter));
    // 600 steps of one from {0, 80} give {600, 680}, and the point of counter 600 is at 680.
    EXPECT_EQ(bottom.minimum, 600);
    // A wider axis steps by its eightieth.
    AxisRange wide = ScrolledAxis({0, 160});
    // The step comes from the axis width: 160 / 80 = 2 moves both ends by two.
    EXPECT_EQ(wide.minimum, 2);
    EXPECT_EQ(wide.maximum, 162);
}

} // namespace
