// The page switcher's table: every page number and what it shows.
#include "classic/core/page_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Looks up pages by number and compares the stored row field by field: background, panel, picture,
// bitmap and tab. Numbers 0 to 3 have a background and a tab of their own, while 4 to 9 carry 0
// and kNoTab. FindPageView returns a pointer that is null outside 0 to 9, so callers have to test
// it before they read a field.
TEST(PageTableTest, EveryPage) {
    struct Case {
        int tag;
        int background;
        const char* panel;
        const char* picture;
        int bitmap;
        int tab;
    } cases[] = {
        {0, 1000, "Panel1", "L1_IMG_01", 1004, 0},   {1, 1001, "Panel2", "L2_IMG_01", 1008, 1},
        {2, 1002, "Panel3", "L3_IMG_01", 1013, 2},   {3, 1003, "Panel4", "L4_IMG_01", 1022, 3},
        {4, 0, "Panel5", "L5_IMG_01", 1025, kNoTab}, {5, 0, "Panel6", "L6_IMG_01", 1032, kNoTab},
        {6, 0, "Panel7", "L7_IMG_01", 1032, kNoTab}, {7, 0, "Panel8", "L8_IMG_01", 1032, kNoTab},
        {8, 0, "Panel9", "L9_IMG_01", 1051, kNoTab}, {9, 0, "Panel10", "L10_IMG_01", 1037, kNoTab},
    };
    for (const Case& c : cases) {
        const PageView* view = FindPageView(c.tag);
        // ASSERT and not EXPECT, because the lines below dereference view and a null would crash
        // the whole run instead of failing one case.
        ASSERT_NE(view, nullptr) << c.tag;
        EXPECT_EQ(view->background, c.background) << c.tag;
        EXPECT_STREQ(view->panel, c.panel) << c.tag;
        EXPECT_STREQ(view->picture, c.picture) << c.tag;
        EXPECT_EQ(view->pictureBitmap, c.bitmap) << c.tag;
        EXPECT_EQ(view->selectedTab, c.tab) << c.tag;
        EXPECT_STREQ(PagePanelName(c.tag), c.panel);
    }
}

TEST(PageTableTest, OnlyTheAdapterPageGivesItsSaveButtonAPicture) {
    for (int tag = 0; tag < kClassicPageCount; ++tag) {
        const PageView* view = FindPageView(tag);
        if (tag == kPageAdapter) {
            EXPECT_STREQ(view->extraButton, "L04_Save_Btn");
            EXPECT_EQ(view->extraButtonBitmap, 1023);
        } else {
            // Null, not an empty string, marks a page without a picture for its extra button.
            EXPECT_EQ(view->extraButton, nullptr) << tag;
        }
    }
}

TEST(PageTableTest, NumbersOutsideTheTableAreNoPage) {
    // -1 and 10 are the direct neighbours of the valid range 0 to 9, so they catch a bound that is
    // off by one.
    for (int tag : {-1, 10, 11, 1000})
        EXPECT_EQ(FindPageView(tag), nullptr) << tag;
}

TEST(PageTableTest, SecurityPagePictureFollowsTheNetworkType) {
    EXPECT_EQ(SecurityPagePicture(true), 1054);
    // 1032 is also the bitmap in the table's rows 5, 6 and 7; true replaces it with 1054.
    EXPECT_EQ(SecurityPagePicture(false), 1032);
}

} // namespace
