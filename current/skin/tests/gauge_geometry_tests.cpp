/*
 * Checks the arithmetic behind the gauges on plain numbers: segment places, wrapped levels and
 * percentages, graph rows and points, and the button height. The graph tests build on each other:
 * GraphRow turns a value into a row, GraphPoints lays out the points on the bottom row, and
 * GraphTick moves rows through them. No window is involved.
 */
#include <gtest/gtest.h>

#include "current/skin/gauge_geometry.h"

namespace {

// Even steps of 8 + 2.5 would put segment 4 at 42 and segment 9 at 94.5; the expected 41 and 93
// show the gaps coming out smaller.
TEST(GaugeGeometryTest, SignalSegmentsShrinkTheirGaps) {
    static const int kX[kSignalSegments] = {0, 10, 21, 31, 41, 52, 62, 72, 83, 93};
    for (int i = 0; i < kSignalSegments; ++i)
        EXPECT_EQ(kX[i], SignalSegmentX(8, 2.5, i)) << i;
}

// The cases follow remainders: 15 % 11 = 4 for the level and 101 % 101 = 0 for the percentage, so
// 10 and 100 are the highest results.
TEST(GaugeGeometryTest, LevelsAndPercentsWrap) {
    struct Case {
        unsigned value, level, percent;
    };
    static const Case kCases[] = {
        {0, 0, 0}, {10, 10, 10}, {11, 0, 11}, {15, 4, 15}, {100, 1, 100}, {101, 2, 0},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(c.level, SignalLevel(c.value)) << c.value;
        EXPECT_EQ(c.percent, ProgressPercent(c.value)) << c.value;
    }
}

// In a graph 60 rows high a decade takes 10 rows, so 1000 lies at 59 - 3 * 10 = 29. Values below 1
// share the bottom row with 1.
TEST(GaugeGeometryTest, GraphRowsByDecade) {
    struct Case {
        double value;
        int height, row;
    };
    static const Case kCases[] = {
        {0.5, 60, 59},
        {1, 60, 59},
        {1000, 60, 29},
        {1e7, 5, 0},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.row, GraphRow(c.value, c.height)) << c.value << " " << c.height;
}

// Index 0 is the right edge itself. At width 160 the later points lie 2 pixels apart, 2 * (79 -
// index), until 79 and 80 both sit at 0. At width 100 the spacing is uneven: 1 pixel near the
// right, 2 near the left.
TEST(GaugeGeometryTest, GraphPointsRunFromTheRightEdgeToTheLeft) {
    struct Case {
        int width, index, x;
    };
    static const Case kCases[] = {
        {160, 0, 160}, {160, 1, 156}, {160, 2, 154}, {160, 78, 2},  {160, 79, 0}, {160, 80, 0},
        {100, 0, 100}, {100, 1, 98},  {100, 2, 97},  {100, 20, 79}, {100, 75, 8}, {100, 78, 2},
        {100, 79, 0},  {100, 80, 0},  {7, 0, 7},     {7, 79, 0},
    };
    for (const Case& c : kCases) {
        const std::vector<GraphPoint> points = GraphPoints(c.width, 60);
        ASSERT_EQ(static_cast<size_t>(kGraphPoints + 1), points.size());
        EXPECT_EQ(c.x, points[c.index].x) << c.width << " " << c.index;
        EXPECT_EQ(59, points[c.index].y) << c.width << " " << c.index;
    }
}

// A tick writes the new row to points 0 and 1 and passes the older rows on by one index, so after
// 29 and then 10 the rows start 10, 10, 29, 59. The point at kGraphPoints shows the new row at
// once.
TEST(GaugeGeometryTest, GraphTicksMoveTheNewestRowInFromTheRight) {
    std::vector<GraphPoint> points = GraphPoints(160, 60);
    int last = 0;
    GraphTick(points, 29, last);
    EXPECT_EQ(29, last);
    EXPECT_EQ(29, points[kGraphPoints].y);
    EXPECT_EQ(29, points[0].y);
    EXPECT_EQ(29, points[1].y);
    EXPECT_EQ(59, points[2].y);
    GraphTick(points, 10, last);
    EXPECT_EQ(10, points[0].y);
    EXPECT_EQ(10, points[1].y);
    EXPECT_EQ(29, points[2].y);
    EXPECT_EQ(59, points[3].y);
    // An unchanged value keeps the line level; after one full width it is flat.
    for (int tick = 0; tick < kGraphPoints; ++tick)
        GraphTick(points, 10, last);
    for (int i = 0; i <= kGraphPoints; ++i)
        EXPECT_EQ(10, points[i].y) << i;
}

TEST(GaugeGeometryTest, ButtonKeepsThePictureProportions) {
    EXPECT_EQ(25, ButtonHeightForPicture(80, 66, 21));
    EXPECT_EQ(21, ButtonHeightForPicture(66, 66, 21));
}

} // namespace
