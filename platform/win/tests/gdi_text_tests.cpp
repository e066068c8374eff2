// GDI helpers and window texts.
#include "platform/win/gdi.h"
#include "platform/win/window_class.h"
#include "platform/win/window_text.h"

#include <gtest/gtest.h>

using namespace sv::win;

TEST(Gdi, FillsAnOffScreenBitmapAndRestoresTheSelection) {
    MemoryDc dc;
    ASSERT_NE(dc.Dc(), nullptr);
    BitmapHandle bitmap = CreateBitmap32(8, 8);
    ASSERT_TRUE(bitmap);
    // A memory DC starts with a default bitmap selected; it is kept to compare with after the
    // scope ends.
    HGDIOBJ original = GetCurrentObject(dc.Dc(), OBJ_BITMAP);
    {
        SelectScope select(dc.Dc(), bitmap.Get());
        EXPECT_EQ(GetCurrentObject(dc.Dc(), OBJ_BITMAP), bitmap.Get());
        // Pixel (3, 3) lies inside this rectangle and (0, 0) outside, so the two reads show both
        // the fill and its limits.
        FillSolidRect(dc.Dc(), RECT{2, 2, 6, 6}, RGB(10, 200, 30));
        EXPECT_EQ(GetPixel(dc.Dc(), 3, 3), RGB(10, 200, 30));
        EXPECT_EQ(GetPixel(dc.Dc(), 0, 0), RGB(0, 0, 0));
    }
    EXPECT_EQ(GetCurrentObject(dc.Dc(), OBJ_BITMAP), original);
}

TEST(Gdi, PointFontHasANegativeCellHeight) {
    FontHandle font = CreatePointFont("Tahoma", 9, true);
    ASSERT_TRUE(font);
    LOGFONTA info{};
    ASSERT_EQ(GetObjectA(font.Get(), sizeof info, &info), static_cast<int>(sizeof info));
    // In a LOGFONT a negative height asks for a character height, a positive one for a cell
    // height.
    EXPECT_LT(info.lfHeight, 0);
    EXPECT_EQ(info.lfWeight, FW_BOLD);
}

TEST(WindowText, ReadsTextsOfWindowsAndItems) {
    HWND parent = CreateWindowExA(0, "STATIC", "parent text", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    // For a child window the menu argument is the control id, which makes 1001 the item looked up
    // below; no child has 1002.
    HWND child = CreateWindowExA(0, "EDIT", "child text", WS_CHILD, 0, 0, 10, 10, parent,
                                 reinterpret_cast<HMENU>(1001), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(GetWindowTextString(parent), "parent text");
    EXPECT_EQ(GetItemTextString(parent, 1001), "child text");
    EXPECT_EQ(GetItemTextString(parent, 1002), "");
    // Class names are matched without regard to case, but the name read back is the registered
    // spelling.
    EXPECT_EQ(GetClassNameString(child), "Edit");
    // Destroying the parent destroys the child too.
    DestroyWindow(parent);
}

TEST(WindowText, MissingStringResourceIsEmpty) {
    EXPECT_EQ(LoadStringResource(CurrentModule(), 65000), "");
    EXPECT_EQ(CurrentModule(), GetModuleHandleA(nullptr));
}
