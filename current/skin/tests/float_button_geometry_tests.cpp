/*
 * Checks the picture button's sizing and paint arithmetic, and the width of a drop-down list,
 * without creating a window. The tests hand plain numbers to free functions and compare the
 * returned values, mostly from tables whose label or entry count is printed on failure. The size
 * sequence and several of the looks are checked again on a real control in float_button_tests.cpp.
 */
#include <gtest/gtest.h>

#include "current/skin/float_button_geometry.h"
#include "current/skin/gauge_geometry.h"

namespace {

// Width 80 with a 66 x 21 picture gives 80 * 21 / 66 = 25.45, expected as 25.
TEST(FloatButtonGeometryTest, PicturesResizeTheButtonThenTheDefaultOptionsSizeItToThePicture) {
    // 80 pixels wide with 66 x 21 pictures: 80 x 25 first, then the picture's 66 x 21.
    EXPECT_EQ(25, ButtonHeightForPicture(80, 66, 21));
    const FloatButtonOptions byDefault = FloatButtonOptionsForMode(0);
    EXPECT_TRUE(byDefault.sizeToPicture);
    EXPECT_FALSE(byDefault.handCursor);
    EXPECT_EQ(1, byDefault.inset);
    const FloatButtonOptions keep = FloatButtonOptionsForMode(kFloatButtonKeepSizeMode);
    EXPECT_FALSE(keep.sizeToPicture);
    EXPECT_FALSE(keep.handCursor);
    EXPECT_EQ(0, keep.inset);
}

// With an inset n, a hover keeps the target at 0,0 and starts the source at n,n, while a press
// starts the target at n,n and the source at 0,0; both sizes lose n. For n = 1 that is 70 x 30 to
// 69 x 29 and 66 x 21 to 65 x 20. A press with inset 0 instead trims one pixel from each side and
// asks for the focus rectangle.
TEST(FloatButtonGeometryTest, EachLookCopiesItsPartOfThePicture) {
    struct Case {
        const char* look;
        bool select, drawEntire, hover;
        int inset;
        bool blit;
        PictureBlit picture;
        bool focusRect;
    };
    // A 70 x 30 button with a 66 x 21 picture.
    static const Case kCases[] = {
        {"normal", false, true, false, 1, true, {0, 0, 70, 30, 0, 0, 66, 21}, false},
        {"hover floats", false, true, true, 1, true, {0, 0, 69, 29, 1, 1, 65, 20}, false},
        {"hover, inset 2", false, true, true, 2, true, {0, 0, 68, 28, 2, 2, 64, 19}, false},
        {"hover without inset", false, true, true, 0, true, {0, 0, 70, 30, 0, 0, 66, 21}, false},
        {"pressed sinks", true, false, true, 1, true, {1, 1, 69, 29, 0, 0, 65, 20}, false},
        {"press beats full repaint", true, true, false, 3, true, {3, 3, 67, 27, 0, 0, 63, 18}, false},
        {"pressed without inset", true, false, false, 0, true, {1, 1, 68, 28, 1, 1, 64, 19}, true},
        {"focus change only", false, false, true, 1, false, {}, false},
    };
    for (const Case& c : kCases) {
        const FloatButtonPaint paint =
            PlanFloatButtonPaint(c.select, c.drawEntire, c.hover, c.inset, 70, 30, 66, 21);
        EXPECT_EQ(c.blit, paint.blit) << c.look;
        EXPECT_EQ(c.focusRect, paint.focusRect) << c.look;
        // Without a blit the picture's numbers have no meaning, so they are not compared.
        if (!c.blit)
            continue;
        const PictureBlit& got = paint.picture;
        const PictureBlit& want = c.picture;
        EXPECT_EQ((std::vector<int>{want.x, want.y, want.width, want.height}),
                  (std::vector<int>{got.x, got.y, got.width, got.height}))
            << c.look;
        EXPECT_EQ((std::vector<int>{want.srcX, want.srcY, want.srcWidth, want.srcHeight}),
                  (std::vector<int>{got.srcX, got.srcY, got.srcWidth, got.srcHeight}))
            << c.look;
    }
}

TEST(FloatButtonGeometryTest, DropDownShowsTheLongestEntryBesideTheScrollBar) {
    struct Case {
        std::vector<int> entries;
        int scrollBar, zero, width;
    };
    // The widest entry counts wherever it stands: 120 + 17 + 7 = 144. One entry of width 0 still
    // gets 16 + 8 = 24, whereas an empty list leaves the scroll bar out.
    static const Case kCases[] = {
        {{120}, 17, 7, 144},
        {{40, 120, 90}, 17, 7, 144},
        {{}, 17, 7, 7}, // no entries: the list keeps the combo box's own width
        {{0}, 16, 8, 24},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.width, DropDownWidth(c.entries, c.scrollBar, c.zero)) << c.entries.size();
}

} // namespace
