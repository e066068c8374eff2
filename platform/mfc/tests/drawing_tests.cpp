// CDC drawing into a 32-bit memory bitmap: stretching, frame controls, edges, focus
// rectangles, state images, clipping, device capabilities and polylines; the descriptions of
// bitmaps and fonts.
#include "platform/mfc/mfc.h"
#include "platform/win/gdi.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSize = 16;
constexpr COLORREF kPaper = RGB(10, 20, 30);
constexpr COLORREF kInk = RGB(250, 240, 230);

// A memory DC over a kSize x kSize DIB filled with kPaper.
class DrawingTest : public ::testing::Test {
protected:
    // Owns the device context; dc below only borrows it through Attach and Detach.
    sv::win::MemoryDc memory;
    sv::win::BitmapHandle bitmap = sv::win::CreateBitmap32(kSize, kSize);
    // The object that was selected before the test bitmap; TearDown puts it back, since a bitmap
    // cannot be deleted while it is selected into a DC.
    HGDIOBJ previous = nullptr;
    CDC dc;

    void SetUp() override {
        ASSERT_TRUE(bitmap);
        previous = SelectObject(memory.Dc(), bitmap.Get());
        ASSERT_TRUE(dc.Attach(memory.Dc()));
        dc.FillSolidRect(0, 0, kSize, kSize, kPaper);
    }
    // Detaching first keeps the destructor of dc away from a handle that belongs to memory.
    // Selecting the previous object then frees the bitmap for deletion.
    void TearDown() override {
        dc.Detach();
        SelectObject(memory.Dc(), previous);
    }
    int CountPixels(COLORREF colour) const {
        int count = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                count += dc.GetPixel(x, y) == colour;
        return count;
    }
    // A row-by-row copy of the whole picture, for comparing the states before and after a drawing
    // call.
    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        return pixels;
    }
};

// A 2 x 2 source picture of four colours in its own memory DC.
struct Checker {
    static constexpr COLORREF kColours[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                             RGB(255, 255, 0)};
    sv::win::MemoryDc memory;
    sv::win::BitmapHandle bitmap = sv::win::CreateBitmap32(2, 2);
    // Built from memory and bitmap, so it must be declared after both; members are destroyed in
    // reverse order, so the selection also ends before either of them goes.
    sv::win::SelectScope select{memory.Dc(), bitmap.Get()};
    CDC dc;
    Checker() {
        dc.Attach(memory.Dc());
        // i % 2 is the column and i / 2 the row: colour 2, blue, lands at (0, 1).
        for (int i = 0; i < 4; ++i)
            dc.FillSolidRect(i % 2, i / 2, 1, 1, kColours[i]);
    }
    ~Checker() { dc.Detach(); }
};

} // namespace

TEST_F(DrawingTest, StretchBltScalesEachSourcePixel) {
    Checker source;
    ASSERT_TRUE(dc.StretchBlt(0, 0, 8, 8, &source.dc, 0, 0, 2, 2, SRCCOPY));
    struct Case {
        int x, y, colour;
    };
    // Each source pixel becomes a block of 4 x 4, and two opposite corners of each block are
    // probed: colour 1 fills (4, 0) to (7, 3). The check after the loop takes the first pixel
    // outside the 8 x 8 target.
    static const Case kCases[] = {{0, 0, 0}, {3, 3, 0}, {4, 0, 1}, {7, 3, 1},
                                  {0, 4, 2}, {3, 7, 2}, {4, 4, 3}, {7, 7, 3}};
    for (const Case& c : kCases)
        EXPECT_EQ(Checker::kColours[c.colour], dc.GetPixel(c.x, c.y)) << c.x << "," << c.y;
    EXPECT_EQ(kPaper, dc.GetPixel(8, 8));
}

TEST_F(DrawingTest, DeviceCapabilitiesOfA32BitMemoryBitmap) {
    // Colour depth is the product of both values, because a device may spread its bits over
    // several planes.
    EXPECT_EQ(32, dc.GetDeviceCaps(BITSPIXEL) * dc.GetDeviceCaps(PLANES));
    EXPECT_EQ(0, dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE);
    EXPECT_GT(dc.GetDeviceCaps(LOGPIXELSX), 0);
}

TEST_F(DrawingTest, PolylineJoinsThePointsWithoutTheLast) {
    // Width 0 gives a line one pixel wide, on which the pixel count below depends.
    CPen pen(PS_SOLID, 0, kInk);
    HGDIOBJ old = dc.SelectObject(pen.m_hObject);
    const POINT points[] = {{1, 1}, {6, 1}, {6, 6}};
    ASSERT_TRUE(dc.Polyline(points, 3));
    // The old pen goes back before the new one is destroyed at the end of the test.
    dc.SelectObject(old);
    EXPECT_EQ(kInk, dc.GetPixel(1, 1));
    EXPECT_EQ(kInk, dc.GetPixel(6, 1));
    EXPECT_EQ(kInk, dc.GetPixel(6, 5));
    EXPECT_EQ(kPaper, dc.GetPixel(6, 6)) << "the end point stays out, as with LineTo";
    // Five pixels for each side: x from 1 to 5 along the top, then y from 1 to 5 down the right.
    // The corner (6, 1) belongs to the second side.
    EXPECT_EQ(5 + 5, CountPixels(kInk));
}

TEST_F(DrawingTest, ClippingLimitsWhatIsDrawn) {
    EXPECT_EQ(SIMPLEREGION, dc.IntersectClipRect(CRect(2, 2, 10, 10)));
    // The hole makes the region complex, but its bounding box stays as it was, which GetClipBox
    // confirms.
    EXPECT_EQ(COMPLEXREGION, dc.ExcludeClipRect(4, 4, 6, 6));
    CRect box;
    EXPECT_EQ(COMPLEXREGION, dc.GetClipBox(box));
    EXPECT_EQ(CRect(2, 2, 10, 10), box);
    dc.FillSolidRect(0, 0, kSize, kSize, kInk);
    // 64 pixels in the box less 4 in the hole leaves 60.
    EXPECT_EQ(8 * 8 - 2 * 2, CountPixels(kInk));
    EXPECT_EQ(kPaper, dc.GetPixel(1, 1));
    EXPECT_EQ(kPaper, dc.GetPixel(4, 5));

    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 1, kSize));
    // Selecting a region replaces the earlier clipping instead of cutting it further: column 0
    // lies outside the old box, and yet all its 16 pixels are drawn.
    EXPECT_EQ(SIMPLEREGION, dc.SelectClipRgn(&region));
    dc.FillSolidRect(0, 0, kSize, kSize, RGB(1, 1, 1));
    EXPECT_EQ(kSize, CountPixels(RGB(1, 1, 1)));
    CRgn right;
    ASSERT_TRUE(right.CreateRectRgnIndirect(CRect(kSize - 1, 0, kSize, kSize)));
    // RGN_OR adds the last column to the first one, so the next fill reaches 2 * 16 = 32 pixels.
    EXPECT_EQ(COMPLEXREGION, dc.SelectClipRgn(&right, RGN_OR));
    dc.FillSolidRect(0, 0, kSize, kSize, RGB(2, 2, 2));
    EXPECT_EQ(2 * kSize, CountPixels(RGB(2, 2, 2)));

    dc.SelectClipRgn(nullptr);
    dc.FillSolidRect(0, 0, kSize, kSize, kInk);
    EXPECT_EQ(kSize * kSize, CountPixels(kInk)) << "no clipping left";
}

TEST_F(DrawingTest, FocusRectangleIsRemovedByASecondCall) {
    const std::vector<COLORREF> before = Pixels();
    CRect rect(2, 2, 12, 12);
    // The rectangle is drawn by XOR, so the same call with the same coordinates restores every
    // pixel.
    dc.DrawFocusRect(rect);
    EXPECT_NE(before, Pixels());
    EXPECT_EQ(kPaper, dc.GetPixel(6, 6)) << "the inside is left alone";
    dc.DrawFocusRect(rect);
    EXPECT_EQ(before, Pixels());
}

TEST_F(DrawingTest, EdgesUseTheThreeDColoursAndAdjustTheRectangle) {
    CRect rect(0, 0, kSize, kSize);
    ASSERT_TRUE(dc.DrawEdge(rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST));
    // A sunken edge has an outer and an inner line of one pixel each, so BF_ADJUST moves every
    // side in by 2: 0 to 16 becomes 2 to 14.
    EXPECT_EQ(CRect(2, 2, kSize - 2, kSize - 2), rect);
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), dc.GetPixel(0, 0));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), dc.GetPixel(kSize - 1, kSize - 1));
    EXPECT_EQ(kPaper, dc.GetPixel(kSize / 2, kSize / 2)) << "no BF_MIDDLE";
}

TEST_F(DrawingTest, FrameControlsDrawTheirState) {
    CRect rect(0, 0, kSize, kSize);
    ASSERT_TRUE(dc.DrawFrameControl(rect, DFC_BUTTON, DFCS_BUTTONCHECK));
    const std::vector<COLORREF> unchecked = Pixels();
    EXPECT_NE(kPaper, dc.GetPixel(kSize / 2, kSize / 2));
    // Drawn over the unchecked box in the same place, so a difference can come only from the added
    // state.
    ASSERT_TRUE(dc.DrawFrameControl(rect, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED));
    EXPECT_NE(unchecked, Pixels()) << "the check mark";
}

TEST_F(DrawingTest, DrawStateCopiesABitmapOrGreysIt) {
    Checker source;
    CBitmap picture;
    picture.Attach(sv::win::CreateBitmap32(2, 2).Release());
    {
        // A bitmap can be selected into only one DC at a time, so this inner scope lets go of
        // picture before DrawState needs it.
        sv::win::MemoryDc pictureDc;
        sv::win::SelectScope select(pictureDc.Dc(), picture.m_hObject);
        BitBlt(pictureDc.Dc(), 0, 0, 2, 2, source.memory.Dc(), 0, 0, SRCCOPY);
    }
    ASSERT_TRUE(dc.DrawState(CPoint(3, 4), CSize(2, 2), &picture, DSS_NORMAL));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Checker::kColours[i], dc.GetPixel(3 + i % 2, 4 + i / 2)) << i;
    // Uses the overload for a plain HBITMAP, at x = 8 to stay clear of the first copy. The exact
    // grey is left open: one changed pixel is enough.
    ASSERT_TRUE(dc.DrawState(CPoint(8, 4), CSize(2, 2), static_cast<HBITMAP>(picture), DSS_DISABLED));
    bool grey = false;
    for (int i = 0; i < 4; ++i)
        grey |= dc.GetPixel(8 + i % 2, 4 + i / 2) != Checker::kColours[i];
    EXPECT_TRUE(grey);
}

TEST_F(DrawingTest, DrawStateWritesText) {
    dc.SetTextColor(kInk);
    dc.SetBkMode(TRANSPARENT);
    ASSERT_TRUE(dc.DrawState(CPoint(0, 0), CSize(kSize, kSize), "W", DSS_NORMAL, FALSE));
    // Only pixels in the exact text colour count, so smoothed edges of the letter do not matter.
    EXPECT_GT(CountPixels(kInk), 0);
}

TEST(GdiObjectDescriptions, BitmapAndFont) {
    CBitmap bitmap;
    BITMAP info;
    // A recognisable pattern, which shows whether a failed call has written to info.
    memset(&info, 0xde, sizeof info);
    EXPECT_EQ(0, bitmap.GetBitmap(&info));
    EXPECT_EQ(static_cast<LONG>(0xdededede), info.bmWidth) << "untouched without a bitmap";
    ASSERT_TRUE(bitmap.Attach(sv::win::CreateBitmap32(7, 5).Release()));
    EXPECT_EQ(static_cast<int>(sizeof info), bitmap.GetBitmap(&info));
    EXPECT_EQ(7, info.bmWidth);
    EXPECT_EQ(5, info.bmHeight);
    EXPECT_EQ(32, info.bmBitsPixel);

    LOGFONTA wanted{};
    // A negative height asks for the character height instead of the cell height. GetLogFont must
    // return the values as requested, not those of the font that Windows finds for them.
    wanted.lfHeight = -11;
    wanted.lfWeight = 800;
    // Copies at most LF_FACESIZE - 1 characters and always ends the name with a NUL.
    lstrcpynA(wanted.lfFaceName, "Tahoma", LF_FACESIZE);
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&wanted));
    LOGFONTA got{};
    EXPECT_EQ(static_cast<int>(sizeof got), font.GetLogFont(&got));
    EXPECT_EQ(-11, got.lfHeight);
    EXPECT_EQ(800, got.lfWeight);
    EXPECT_STREQ("Tahoma", got.lfFaceName);
}
