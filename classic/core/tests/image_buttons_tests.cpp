// The hover table and the one-pixel shift.
#include "classic/core/image_buttons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks a fixed table of buttons and the placing rule that reads its shift flag. Names are the
// lookup key, so they must be unique; a set refuses a repeated one and the failure names it. The
// later tests fetch entries by name and check their bitmaps, then feed entries to HoverPlace with
// a remembered position.
TEST(ImageButtonsTest, TableHoldsEveryButtonOnce) {
    size_t count = 0;
    const ImageButton* buttons = MainImageButtons(&count);
    EXPECT_EQ(count, 28u);
    std::set<std::string> names;
    for (size_t i = 0; i < count; ++i)
        EXPECT_TRUE(names.insert(buttons[i].name).second) << buttons[i].name;
}

// The hover bitmap cannot be worked out from the normal one: Help_Btn goes from 1047 down to 1045,
// while L9_Save_Btn goes from 1023 up to 1024. Both numbers therefore have to be stored for a
// button.
TEST(ImageButtonsTest, PicturePairs) {
    struct Case {
        const char* name;
        int normal, hover;
        bool shifts;
    } cases[] = {
        {"L5_Next_BTN", 1030, 1031, true}, {"L10_actlater_Btn", 1038, 1039, false},
        {"Help_Btn", 1047, 1045, true},    {"About_Btn", 1046, 1044, true},
        {"L9_Save_Btn", 1023, 1024, true}, {"L03_Connect_BTN", 1042, 1043, true},
    };
    for (const Case& c : cases) {
        const ImageButton* button = FindImageButton(c.name);
        // ASSERT ends the test here, because the next lines read through the pointer.
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->normalBitmap, c.normal) << c.name;
        EXPECT_EQ(button->hoverBitmap, c.hover) << c.name;
        EXPECT_EQ(button->shifts, c.shifts) << c.name;
    }
    EXPECT_EQ(FindImageButton("Image1"), nullptr);
}

TEST(ImageButtonsTest, HoverShiftsFromTheRememberedPlace) {
    const ImageButton& next = *FindImageButton("L5_Next_BTN");
    const ImageButton& later = *FindImageButton("L10_actlater_Btn");
    ButtonPlace place{200, 270};
    // Each call gets the remembered place, not the last result, so repeated hovering cannot creep:
    // 200, 270 becomes 199, 269 and leaving gives 200, 270 again.
    ButtonPlace hovered = HoverPlace(next, place, true);
    EXPECT_EQ(hovered.left, 199);
    EXPECT_EQ(hovered.top, 269);
    ButtonPlace left = HoverPlace(next, place, false);
    EXPECT_EQ(left.left, 200);
    EXPECT_EQ(left.top, 270);
    // An entry whose shift flag is false stays where it is even while hovered.
    ButtonPlace still = HoverPlace(later, place, true);
    EXPECT_EQ(still.left, 200);
    EXPECT_EQ(still.top, 270);
}

} // namespace
