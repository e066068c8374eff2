#include <gtest/gtest.h>

#include "current/skin/gradient_runs.h"

namespace {

constexpr GradColor Rgb(int r, int g, int b) {
    return static_cast<GradColor>(r | (g << 8) | (b << 16));
}
constexpr GradColor kRed = Rgb(255, 0, 0);
constexpr GradColor kYellow = Rgb(255, 255, 0);
constexpr GradColor kGreen = Rgb(0, 255, 0);

std::vector<CGradElement> BarRuns(int end) {
    CGradient gradient;
    gradient.SetColors({kRed, kYellow, kYellow, kGreen});
    std::vector<CGradElement> runs;
    gradient.GetRuns(runs, 90, 0, end, kUnlimitedSteps);
    return runs;
}

TEST(GradientRunsTest, ProgressBarStopsOverNinetyPixels) {
    const std::vector<CGradElement> runs = BarRuns(-1);
    ASSERT_EQ(61u, runs.size());
    int total = 0;
    for (const CGradElement& run : runs)
        total += run.width;
    EXPECT_EQ(90, total);
    for (int i = 0; i < 30; ++i) { // red to yellow: one-pixel bands, green trunc(i x 8.5)
        EXPECT_EQ(Rgb(255, static_cast<int>(i * 8.5), 0), runs[i].color) << i;
        EXPECT_EQ(1, runs[i].width) << i;
    }
    EXPECT_EQ(kYellow, runs[30].color); // yellow to yellow: one band
    EXPECT_EQ(30, runs[30].width);
    static const int kRed3[] = {255, 247, 238};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Rgb(kRed3[i], 255, 0), runs[31 + i].color) << i;
    for (int i = 0; i < 30; ++i) { // yellow to green: red 255 + trunc(i x -8.5)
        EXPECT_EQ(Rgb(255 + static_cast<int>(i * -8.5), 255, 0), runs[31 + i].color) << i;
        EXPECT_EQ(1, runs[31 + i].width) << i;
    }
}

TEST(GradientRunsTest, AnEndInsideABandCutsIt) {
    const std::vector<CGradElement> runs = BarRuns(45);
    ASSERT_EQ(31u, runs.size());
    EXPECT_EQ(kYellow, runs.back().color);
    EXPECT_EQ(15, runs.back().width);
}

TEST(GradientRunsTest, SegmentBandsFollowBudgetAndLength) {
    struct Case {
        GradColor from, to;
        int length, s, e;
        unsigned budget;
        std::vector<int> widths;
    };
    const Case kCases[] = {
        {kRed, kRed, 7, 0, -1, kUnlimitedSteps, {7}}, // no difference: one band
        {Rgb(0, 0, 0), Rgb(4, 0, 0), 10, 0, -1, kUnlimitedSteps, {2, 5 - 2, 7 - 5, 10 - 7}},
        {Rgb(0, 0, 0), Rgb(255, 0, 0), 10, 0, -1, 2, {5, 5}},            // the budget limits bands
        {Rgb(0, 0, 0), Rgb(4, 0, 0), 10, 3, 6, kUnlimitedSteps, {2, 1}}, // cut at both ends
    };
    for (const Case& c : kCases) {
        std::vector<CGradElement> runs;
        CGradient::GetSegmentRuns(runs, c.from, c.to, c.length, c.s, c.e, c.budget);
        std::vector<int> widths;
        for (const CGradElement& run : runs)
            widths.push_back(run.width);
        EXPECT_EQ(c.widths, widths) << c.length << " " << c.s << " " << c.e;
    }
}

} // namespace
