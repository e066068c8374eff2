/*
 * Draws four small icons out of filled rectangles and stores them in the image list. DrawPicture
 * paints the network shape, and a padlock over it if wanted, on a key colour, then makes the
 * icon's mask from the pixels that kept that colour. A slot number is 2 for ad hoc plus 1 for
 * encrypted, so ad hoc and encrypted gives 3.
 */
#include "classic/shell/list_pictures.h"

#include "platform/win/gdi.h"

namespace {

constexpr int kSize = sv::vcl::TImageList::kImageSize;
// Drawn on this colour; what keeps it is see-through in the icon.
constexpr COLORREF kClear = RGB(0xFF, 0x00, 0xFF);
constexpr COLORREF kOutline = RGB(0x30, 0x30, 0x30);
constexpr COLORREF kAccessPoint = RGB(0x2A, 0x5C, 0xB0);
constexpr COLORREF kStation = RGB(0x2E, 0x8B, 0x57);
constexpr COLORREF kScreen = RGB(0xD8, 0xEC, 0xFF);
constexpr COLORREF kLock = RGB(0xE0, 0xA8, 0x10);

// Right and bottom are exclusive: Box from 1, 8 to 15, 14 paints 14 by 6 pixels of outline and
// then 12 by 4 of fill.
void Box(HDC dc, int left, int top, int right, int bottom, COLORREF fill) {
    RECT outline = {left, top, right, bottom};
    sv::win::FillSolidRect(dc, outline, kOutline);
    RECT inside = {left + 1, top + 1, right - 1, bottom - 1};
    sv::win::FillSolidRect(dc, inside, fill);
}

void DrawAccessPoint(HDC dc) {
    Box(dc, 7, 1, 9, 9, kAccessPoint);   // antenna
    Box(dc, 1, 8, 15, 14, kAccessPoint); // body
    RECT light = {3, 10, 5, 12};
    sv::win::FillSolidRect(dc, light, kScreen);
}

void DrawStations(HDC dc) {
    Box(dc, 0, 3, 7, 9, kStation);
    Box(dc, 9, 3, 16, 9, kStation);
    RECT link = {7, 5, 9, 7};
    sv::win::FillSolidRect(dc, link, kOutline);
    Box(dc, 2, 9, 5, 12, kStation);
    Box(dc, 11, 9, 14, 12, kStation);
}

void DrawLock(HDC dc) {
    Box(dc, 10, 7, 15, 11, kClear); // shackle
    // One row taller than the inside Box has cleared, so the lower edge goes too and leaves an
    // arch above the lock's body.
    RECT hole = {11, 8, 14, 11};
    sv::win::FillSolidRect(dc, hole, kClear);
    Box(dc, 9, 10, 16, 16, kLock);
}

HICON DrawPicture(bool adhoc, bool encrypted) {
    sv::win::WindowDc screen(nullptr);
    // Made from the screen's context, because a new memory context would give a monochrome bitmap.
    sv::win::BitmapHandle colour(CreateCompatibleBitmap(screen.Dc(), kSize, kSize));
    sv::win::BitmapHandle mask(CreateBitmap(kSize, kSize, 1, 1, nullptr));
    {
        // The block ends before the icon is made, so the bitmaps are no longer selected by then.
        sv::win::MemoryDc dc(screen.Dc());
        sv::win::MemoryDc maskDc(screen.Dc());
        sv::win::SelectScope selectColour(dc.Dc(), colour.Get());
        sv::win::SelectScope selectMask(maskDc.Dc(), mask.Get());
        RECT all = {0, 0, kSize, kSize};
        sv::win::FillSolidRect(dc.Dc(), all, kClear);
        if (adhoc)
            DrawStations(dc.Dc());
        else
            DrawAccessPoint(dc.Dc());
        if (encrypted)
            DrawLock(dc.Dc());
        // The mask is white where the picture is clear; the clear parts become black in colour.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const bool clear = GetPixel(dc.Dc(), x, y) == kClear;
                SetPixel(maskDc.Dc(), x, y, clear ? RGB(0xFF, 0xFF, 0xFF) : RGB(0, 0, 0));
                // A masked pixel is combined with the screen by XOR, so it must be black to leave
                // the background unchanged.
                if (clear)
                    SetPixel(dc.Dc(), x, y, RGB(0, 0, 0));
            }
    }
    return sv::win::CreateIconOfBitmaps(colour.Get(), mask.Get());
}

} // namespace

void FillListPictures(sv::vcl::TImageList& images) {
    images.SetIcon(0, DrawPicture(false, false));
    images.SetIcon(1, DrawPicture(false, true));
    images.SetIcon(2, DrawPicture(true, false));
    images.SetIcon(3, DrawPicture(true, true));
}
