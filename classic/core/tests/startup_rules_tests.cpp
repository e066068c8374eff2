// Centring, the quit switch, the XP test and the tray icon choice.
#include "classic/core/startup_rules.h"

#include <gtest/gtest.h>

namespace {

// Pins small startup decisions that need no window: where to place one, whether the arguments ask
// to quit, whether the system is XP or later, and which tray icon to use. Rounding is the delicate
// part. CentredOver halves the difference of two sizes, while CentredOverByHalves halves each size
// first, and the results can be one pixel apart.
TEST(StartupRulesTest, CentredOnScreenRoundsEachHalfTowardZero) {
    struct Case {
        int screenW, screenH, w, h, left, top;
    } cases[] = {
        {1024, 768, 756, 489, 512 - 378, 384 - 244},
        {1025, 769, 757, 491, 512 - 378, 384 - 245},
        {640, 480, 756, 489, 320 - 378, 240 - 244},
    };
    // A window larger than the screen is not clamped: 640 against 756 gives 320 - 378 = -58, so
    // the left edge lies off screen.
    for (const Case& c : cases) {
        WindowOrigin origin = CentredOnScreen(c.screenW, c.screenH, c.w, c.h);
        EXPECT_EQ(origin.left, c.left) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(origin.top, c.top) << c.screenW << "x" << c.screenH;
    }
}

TEST(StartupRulesTest, CentredOverAnotherWindow) {
    WindowOrigin origin = CentredOver(100, 50, 756, 489, 386, 278);
    EXPECT_EQ(origin.left, 100 + (756 - 386) / 2);
    EXPECT_EQ(origin.top, 50 + (489 - 278) / 2);
    // 10 - 13 is -3, and integer division by 2 drops toward zero to -1; a right shift would
    // usually give -2.
    origin = CentredOver(0, 0, 10, 10, 13, 13);
    EXPECT_EQ(origin.left, -1);
    EXPECT_EQ(origin.top, -1);
}

TEST(StartupRulesTest, CentredOverByHalvesRoundsEachHalf) {
    struct Case {
        int ownerWidth, width, left;
    } cases[] = {{756, 546, 105}, {756, 547, 105}, {757, 546, 105}, {757, 547, 105}, {10, 13, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(CentredOverByHalves(0, 0, c.ownerWidth, 0, c.width, 0).left, c.left)
            << c.ownerWidth << " " << c.width;
        // The same sizes are passed as heights with an owner top of 7, which shows that both axes
        // follow one rule and that the owner's origin is added.
        EXPECT_EQ(CentredOverByHalves(0, 7, 0, c.ownerWidth, 0, c.width).top, 7 + c.left);
    }
    // (756 - 547) / 2 is 104, but 378 - 273 is 105, so the two functions can't replace each other.
    EXPECT_EQ(CentredOver(0, 0, 756, 0, 547, 0).left, 104) << "where the two differ";
}

TEST(StartupRulesTest, QuitSwitchInEitherCaseAnywhere) {
    struct Case {
        // The whole argument has to match, so /QQ and /Quit do not quit, and neither does another
        // prefix.
        std::vector<std::string> arguments;
        bool quit;
    } cases[] = {
        {{}, false},      {{"/Q"}, true}, {{"/q"}, true},  {{"/S", "/q"}, true}, {{"x", "/Q", "y"}, true},
        {{"/QQ"}, false}, {{"Q"}, false}, {{"-q"}, false}, {{"/Quit"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasQuitArgument(c.arguments), c.quit) << ::testing::PrintToString(c.arguments);
}

TEST(StartupRulesTest, XpOrLater) {
    EXPECT_FALSE(IsXpOrLaterVersion(4, 0));
    EXPECT_FALSE(IsXpOrLaterVersion(5, 0));
    EXPECT_TRUE(IsXpOrLaterVersion(5, 1));
    EXPECT_TRUE(IsXpOrLaterVersion(5, 2));
    EXPECT_TRUE(IsXpOrLaterVersion(6, 0));
    // The major number decides first: 10.0 passes although its minor is below the 1 that 5.1
    // needs.
    EXPECT_TRUE(IsXpOrLaterVersion(10, 0));
}

TEST(StartupRulesTest, TrayIconByLinkAndSystem) {
    // The first flag moves the index by 4, and the second picks the lower of two neighbours: 5 or
    // 6, then 9 or 10.
    EXPECT_EQ(TrayIconIndex(false, true), 5);
    EXPECT_EQ(TrayIconIndex(false, false), 6);
    EXPECT_EQ(TrayIconIndex(true, true), 9);
    EXPECT_EQ(TrayIconIndex(true, false), 10);
}

} // namespace
