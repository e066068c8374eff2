#include <gtest/gtest.h>

#include "current/skin/gauge_geometry.h"

namespace {

TEST(GaugeGeometryTest, SignalSegmentsShrinkTheirGaps) {
    static const int kX[kSignalSegments] = {0, 10, 21, 31, 41, 52, 62, 72, 83, 93};
    for (int i = 0; i < kSignalSegments; ++i)
        EXPECT_EQ(kX[i], SignalSegmentX(8, 2.5, i)) << i;
}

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

TEST(GaugeGeometryTest, ButtonKeepsThePictureProportions) {
    EXPECT_EQ(25, ButtonHeightForPicture(80, 66, 21));
    EXPECT_EQ(21, ButtonHeightForPicture(66, 66, 21));
}

} // namespace
