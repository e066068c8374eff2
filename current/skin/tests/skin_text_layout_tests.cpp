/*
 * Checks the arithmetic and text helpers behind the skin's captions and the state that picks a
 * hover picture, without creating a window. The sizing, line-break and one-line tests each walk a
 * table of independent rows and stream the row's inputs, so a failure names its case. The hover
 * test differs: its rows are one sequence run against a single state object, so each expectation
 * depends on the rows before it.
 */
#include <gtest/gtest.h>

#include "current/skin/skin_text_layout.h"

namespace {

TEST(SkinTextLayoutTest, FontHeightsScaleWithTheScreen) {
    struct Case {
        int height, pixelsPerInch, scaled;
    };
    // The height scales by pixelsPerInch / 96 and keeps its sign. -11 at 120 is -13.75 and must
    // give -13, while 13 at 120 is 16.25 and gives 16.
    static const Case kCases[] = {
        {12, 96, 12},  {12, 120, 15}, {-11, 96, -11}, {-11, 120, -13}, // toward zero
        {14, 144, 21}, {-12, 72, -9}, {0, 120, 0},    {13, 120, 16},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.scaled, ScaledFontHeight(c.height, c.pixelsPerInch))
            << c.height << " at " << c.pixelsPerInch;
}

TEST(SkinTextLayoutTest, CaptionAreaIsTheLowerFourNinths) {
    struct Case {
        int top, height, areaTop;
    };
    // The area starts five ninths down, truncated: 44 * 5 / 9 is 24.4 and gives 24, and a top of
    // 10 with height 9 gives 10 + 5.
    static const Case kCases[] = {{0, 45, 25}, {0, 44, 24}, {10, 9, 15}, {0, 1, 0}, {0, 0, 0}};
    for (const Case& c : kCases)
        EXPECT_EQ(c.areaTop, CaptionAreaTop(c.top, c.height)) << c.top << " " << c.height;
}

TEST(SkinTextLayoutTest, PlusSignsBreakCaptionLines) {
    struct Case {
        const char* text;
        const char* caption;
    };
    // Each plus becomes exactly one line break; neighbours are not merged and a trailing one is
    // kept.
    static const Case kCases[] = {
        {"Link+Info", "Link\nInfo"},
        {"Profile", "Profile"},
        {"Site+Survey+", "Site\nSurvey\n"},
        {"+", "\n"},
        {"", ""},
        {"A++B", "A\n\nB"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.caption, CaptionText(c.text)) << c.text;
}

TEST(SkinTextLayoutTest, OneLineNeedsRoomToSpare) {
    struct Case {
        const char* caption;
        int textWidth, textHeight, areaWidth, areaHeight;
        bool oneLine;
    };
    // Three conditions must hold together: no line break in the caption, a width strictly below
    // the area's, and a height strictly below areaHeight * 4 / 5 in integers. 79 by 15 in 80 by 20
    // is the largest text that passes.
    static const Case kCases[] = {
        {"Info", 40, 13, 80, 20, true},        // 13 < 16
        {"Info", 40, 16, 80, 20, false},       // as tall as four fifths
        {"Info", 80, 13, 80, 20, false},       // as wide as the area
        {"Info", 79, 15, 80, 20, true},        //
        {"Info", 40, 26, 80, 40, true},        // 26 < 32
        {"Info", 40, 26, 80, 33, false},       // 33 * 4 / 5 = 26
        {"Info", 10, 0, 80, 1, false},         // an area too low for any text
        {"Link\nInfo", 30, 28, 80, 20, false}, // two lines, too tall anyway
        {"Link\nInfo", 30, 28, 80, 60, false}, // two lines stay two lines in a tall area
        {"\n", 0, 28, 80, 60, false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.oneLine,
                  CaptionFitsOnOneLine(c.caption, c.textWidth, c.textHeight, c.areaWidth, c.areaHeight))
            << c.caption << " " << c.textWidth << "x" << c.textHeight << " in " << c.areaWidth << "x"
            << c.areaHeight;
}

TEST(SkinTextLayoutTest, HoverLookChangesOncePerEntry) {
    enum Step { kEnter, kLeave, kReset };
    struct Case {
        Step step;
        bool changed;
        HoverLook toShow;
    };
    // A repeated enter or leave reports no change. Reset shows the normal look but is not the same
    // as a leave: the leave after the last reset still reports a change.
    static const Case kSteps[] = {
        {kReset, false, HoverLook::kNormal}, {kEnter, true, HoverLook::kHover},
        {kEnter, false, HoverLook::kHover},  {kEnter, false, HoverLook::kHover},
        {kLeave, true, HoverLook::kNormal},  {kLeave, false, HoverLook::kNormal},
        {kEnter, true, HoverLook::kHover},   {kReset, false, HoverLook::kNormal},
        {kLeave, true, HoverLook::kNormal},
    };
    HoverLookState state;
    EXPECT_EQ(HoverLook::kNone, state.ToShow());
    int i = 0;
    for (const Case& c : kSteps) {
        bool changed = false;
        if (c.step == kEnter)
            changed = state.Enter();
        else if (c.step == kLeave)
            changed = state.Leave();
        else
            state.Reset();
        EXPECT_EQ(c.changed, changed) << "step " << i;
        EXPECT_EQ(c.toShow, state.ToShow()) << "step " << i;
        ++i;
    }
}

TEST(SkinTextLayoutTest, OnlyTheHoverPictureFloats) {
    EXPECT_EQ(1, HoverFloat(HoverLook::kHover));
    EXPECT_EQ(0, HoverFloat(HoverLook::kNormal));
    EXPECT_EQ(0, HoverFloat(HoverLook::kNone));
}

} // namespace
