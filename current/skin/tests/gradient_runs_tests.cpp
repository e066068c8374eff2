/*
 * Checks how a gradient between colour stops is cut into bands, first as widths along one line and
 * then as rectangles to fill. The stops share the length evenly, and each pair of neighbours forms
 * a segment whose bands start at its first colour and move towards the second in equal steps. The
 * run tests work on lengths and colours alone. The band tests add a rectangle, a direction, a
 * start and end, a scale and the colour depth of the device.
 */
#include <gtest/gtest.h>

#include "current/skin/gradient_runs.h"

#include <string>

namespace {

// Red sits in the low byte, as in a Windows COLORREF. The channels are not masked, so each must
// stay within 0 to 255 or it would spill into the next one.
constexpr GradColor Rgb(int r, int g, int b) {
    return static_cast<GradColor>(r | (g << 8) | (b << 16));
}
constexpr GradColor kRed = Rgb(255, 0, 0);
constexpr GradColor kYellow = Rgb(255, 255, 0);
constexpr GradColor kGreen = Rgb(0, 255, 0);

// Four stops over 90 pixels make three segments of 30. An end of -1 means the full length.
std::vector<CGradElement> BarRuns(int end) {
    CGradient gradient;
    gradient.SetColors({kRed, kYellow, kYellow, kGreen});
    std::vector<CGradElement> runs;
    gradient.GetRuns(runs, 90, 0, end, kUnlimitedSteps);
    return runs;
}

TEST(GradientRunsTest, ProgressBarStopsOverNinetyPixels) {
    const std::vector<CGradElement> runs = BarRuns(-1);
    // Fatal on a mismatch because the checks below index up to runs[60]. The count is 30 + 1 + 30.
    ASSERT_EQ(61u, runs.size());
    int total = 0;
    for (const CGradElement& run : runs)
        total += run.width;
    EXPECT_EQ(90, total);
    // A change of 255 over 30 pixels is 8.5 a band. The last of them, i = 29, has green 246, so
    // full yellow first appears with the next segment.
    for (int i = 0; i < 30; ++i) { // red to yellow: one-pixel bands, green trunc(i x 8.5)
        EXPECT_EQ(Rgb(255, static_cast<int>(i * 8.5), 0), runs[i].color) << i;
        EXPECT_EQ(1, runs[i].width) << i;
    }
    EXPECT_EQ(kYellow, runs[30].color); // yellow to yellow: one band
    EXPECT_EQ(30, runs[30].width);
    // Literal values pin the rounding that the loop below computes: 255 - 8.5 gives 247 and not
    // 246, because the offset is truncated towards zero before it is added.
    static const int kRed3[] = {255, 247, 238};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Rgb(kRed3[i], 255, 0), runs[31 + i].color) << i;
    for (int i = 0; i < 30; ++i) { // yellow to green: red 255 + trunc(i x -8.5)
        EXPECT_EQ(Rgb(255 + static_cast<int>(i * -8.5), 255, 0), runs[31 + i].color) << i;
        EXPECT_EQ(1, runs[31 + i].width) << i;
    }
}

TEST(GradientRunsTest, AnEndInsideABandCutsIt) {
    // Pixels 0 to 29 are the red to yellow bands, and the yellow band from 30 to 60 is cut at 45,
    // which leaves 15.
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
    // Four steps over 10 pixels put the band ends at 2, 5, 7 and 10, the truncated multiples of
    // 2.5, so the widths are 2, 3, 2 and 3. With the part 3 to 6, the band 2 to 5 keeps 2 pixels,
    // the band 5 to 7 keeps 1, and the others vanish.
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

// No palette and 32 bits per pixel, so the device does not reduce the number of bands.
constexpr GradientDevice kTrueColour{false, 32};

bool SameBand(const GradientBand& a, const GradientBand& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom &&
           a.color == b.color;
}

// The colour is printed as a decimal number: the first left-to-right band reads "10,20-11,110
// #255".
std::string Describe(const GradientBand& band) {
    return std::to_string(band.left) + "," + std::to_string(band.top) + "-" + std::to_string(band.right) +
           "," + std::to_string(band.bottom) + " #" + std::to_string(band.color);
}

TEST(GradientBandsTest, BandsFollowTheDirection) {
    struct Case {
        GradientDirection direction;
        // Right to left, offset 0 to 1 becomes x 99 to 100. Yellow covers offsets 30 to 60 of 90,
        // which is symmetric, so reversing the direction leaves its rectangle unchanged.
        GradientBand first, yellow;
    };
    // Rectangle (10, 20)-(100, 110), 90 pixels either way: the first one-pixel band and the
    // yellow band of offsets 30 to 60.
    const Case kCases[] = {
        {kGradientLeftToRight, {10, 20, 11, 110, kRed}, {40, 20, 70, 110, kYellow}},
        {kGradientRightToLeft, {99, 20, 100, 110, kRed}, {40, 20, 70, 110, kYellow}},
        {kGradientTopToBottom, {10, 20, 100, 21, kRed}, {10, 50, 100, 80, kYellow}},
        {kGradientBottomToTop, {10, 109, 100, 110, kRed}, {10, 50, 100, 80, kYellow}},
    };
    for (const Case& c : kCases) {
        CGradient gradient;
        gradient.SetColors({kRed, kYellow, kYellow, kGreen});
        gradient.SetDirection(c.direction);
        const std::vector<GradientBand> bands = gradient.Bands(kTrueColour, 10, 20, 100, 110, 0, -1, 0);
        ASSERT_EQ(61u, bands.size()) << c.direction;
        EXPECT_TRUE(SameBand(c.first, bands[0])) << c.direction << ": " << Describe(bands[0]);
        EXPECT_TRUE(SameBand(c.yellow, bands[30])) << c.direction << ": " << Describe(bands[30]);
    }
}

TEST(GradientBandsTest, ThePartFromStartToEnd) {
    CGradient gradient;
    gradient.SetColors({kRed, kYellow, kYellow, kGreen});
    const std::vector<GradientBand> bands = gradient.Bands(kTrueColour, 0, 0, 90, 10, 20, 45, 0);
    // One empty band at 20, ten one-pixel bands for offsets 20 to 29, and the yellow band cut at
    // 45.
    ASSERT_EQ(12u, bands.size());
    // The band that ends at the start leaves an empty fill.
    EXPECT_TRUE(SameBand({20, 0, 20, 10, Rgb(255, static_cast<int>(19 * 8.5), 0)}, bands[0]))
        << Describe(bands[0]);
    // Colours still count from the start of the gradient and not from the start of the part:
    // offset 20 has green 170.
    EXPECT_TRUE(SameBand({20, 0, 21, 10, Rgb(255, static_cast<int>(20 * 8.5), 0)}, bands[1]))
        << Describe(bands[1]);
    EXPECT_TRUE(SameBand({30, 0, 45, 10, kYellow}, bands.back())) << Describe(bands.back());
}

TEST(GradientBandsTest, FewColoursGiveOneFlatBandAndAPaletteAtMost236) {
    CGradient gradient;
    gradient.SetColors({Rgb(0, 0, 0), Rgb(255, 255, 255)});
    struct Case {
        GradientDevice device;
        size_t bands;
    };
    // Black to white differs by 255 in each channel and 1000 pixels leave room for that many
    // bands, so the device alone sets the counts here.
    static const Case kCases[] = {
        {{false, 4}, 1},    // 16 colours, no palette: flat
        {{true, 4}, 236},   // a palette device shares its entries
        {{true, 8}, 236},   //
        {{false, 8}, 255},  // 256 colours without a palette: every step
        {{false, 24}, 255}, //
    };
    for (const Case& c : kCases) {
        const std::vector<GradientBand> bands = gradient.Bands(c.device, 0, 0, 1000, 5, 0, -1, 0);
        ASSERT_EQ(c.bands, bands.size()) << c.device.palette << " " << c.device.bitsPerPixel;
        EXPECT_EQ(Rgb(0, 0, 0), bands.front().color);
        EXPECT_EQ(1000, bands.back().right) << "the whole length";
    }
}

TEST(GradientBandsTest, ScaleSpreadsTheStopsFurther) {
    CGradient gradient;
    gradient.SetColors({kRed, kYellow, kYellow, kGreen});
    gradient.SetScale(2.0f); // 180 pixels of gradient over 90: up to the middle of yellow
    // Each segment is now 60 pixels long. Red to yellow gives 60 bands with a green step of 4.25,
    // hence 4 in the second, and yellow from 60 to 120 is cut at 90. The segment towards green
    // falls outside.
    const std::vector<GradientBand> bands = gradient.Bands(kTrueColour, 0, 0, 90, 10, 0, -1, 0);
    ASSERT_EQ(61u, bands.size());
    EXPECT_EQ(1, bands[0].right); // 255 steps over 60 pixels: 60 bands
    EXPECT_EQ(Rgb(255, 4, 0), bands[1].color);
    EXPECT_EQ(kYellow, bands.back().color);
    EXPECT_EQ(90, bands.back().right);
}

TEST(GradientBandsTest, NoStopsPaintNothing) {
    CGradient gradient;
    EXPECT_TRUE(gradient.Bands(kTrueColour, 0, 0, 90, 10, 0, -1, 0).empty());
    // The 4-bit device takes the flat-colour case, which has no first stop to take a colour from
    // here.
    EXPECT_TRUE(gradient.Bands({false, 4}, 0, 0, 90, 10, 0, -1, 0).empty());
}

} // namespace
