// The chart's point store and the mapping of axis values to pixels.
#include "platform/chart/chart_points.h"

#include <gtest/gtest.h>

namespace sv::chart {
namespace {

TEST(ChartPointStore, KeepsTheNewestPointsUpToItsCapacity) {
    ChartPointStore store(80);
    for (int i = 1; i <= 1000; ++i)
        store.Add({static_cast<double>(i), static_cast<double>(i % 50), clTeeColor});
    ASSERT_EQ(store.Count(), 80u);
    EXPECT_EQ(store[0].x, 921);
    EXPECT_EQ(store[79].x, 1000);
    EXPECT_EQ(store[79].y, 0);
    store.Clear();
    EXPECT_EQ(store.Count(), 0u);
}

TEST(ChartPointStore, DefaultCapacityHoldsMoreThanAChartShowsAndAZeroCapacityHoldsOne) {
    ChartPointStore store;
    EXPECT_GE(store.Capacity(), 80u);
    for (int i = 0; i < 100000; ++i)
        store.Add({static_cast<double>(i), 1, clTeeColor});
    EXPECT_EQ(store.Count(), store.Capacity());
    EXPECT_EQ(store[store.Count() - 1].x, 99999);

    ChartPointStore tiny(0);
    tiny.Add({1, 1, 0});
    tiny.Add({2, 2, 0});
    ASSERT_EQ(tiny.Count(), 1u);
    EXPECT_EQ(tiny[0].x, 2);
}

TEST(ValueToPixel, MapsTheSpanOntoTheAxisPixels) {
    struct Case {
        double value;
        AxisSpan span;
        int start, length;
        bool upward;
        int pixel;
    } cases[] = {
        {0, {0, 50}, 0, 113, true, 112}, // the minimum on the bottom row
        {50, {0, 50}, 0, 113, true, 0},  // the maximum on the top row
        {25, {0, 50}, 0, 113, true, 56},
        {48, {0, 50}, 0, 113, true, 4},     // 112 - 107.52 rounded
        {1, {1, 81}, 0, 209, false, 0},     // the oldest point of the scrolled axis
        {81, {1, 81}, 0, 209, false, 208},  // the newest at the right edge
        {41, {1, 81}, 10, 209, false, 114}, // a start offset moves every pixel
        {0, {0, 80}, 0, 209, false, 0},
        {5, {5, 5}, 3, 10, false, 3},             // an empty span puts everything on the start
        {5, {0, 10}, 7, 0, false, 7},             // no pixels at all
        {1e12, {0, 50}, 0, 100, true, 99 - 1089}, // held ten lengths beyond the top
        {-1e12, {0, 50}, 0, 100, false, -990},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueToPixel(c.value, c.span, c.start, c.length, c.upward), c.pixel)
            << c.value << " on " << c.span.minimum << ".." << c.span.maximum << " length " << c.length;
}

} // namespace
} // namespace sv::chart
