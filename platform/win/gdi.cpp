/*
 * Helpers that fill rectangles and create icons, off-screen bitmaps and fonts. Bitmaps and fonts
 * come back in owning wrappers, which are empty if creation failed.
 */
#include "platform/win/gdi.h"

#include <cstring>

namespace sv::win {

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color) {
    COLORREF previous = SetBkColor(dc, color);
    // An opaque text call with no text fills the rectangle with the background colour, so no brush
    // is needed.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(dc, previous);
}

HICON CreateIconOfBitmaps(HBITMAP colour, HBITMAP mask) {
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour;
    info.hbmMask = mask;
    return CreateIconIndirect(&info);
}

BitmapHandle CreateBitmap32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes row 0 the top row.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return BitmapHandle(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

FontHandle CreatePointFont(const char* face, int pointSize, bool bold, HDC dc) {
    WindowDc screen(nullptr);
    int dpi = GetDeviceCaps(dc ? dc : screen.Dc(), LOGPIXELSY);
    LOGFONTA font{};
    // Negative means character height without internal leading: 9 points at 96 dpi give -12.
    font.lfHeight = -MulDiv(pointSize, dpi, 72);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    // The structure starts zeroed and the last byte is never written, so a long name is cut but
    // still terminated.
    strncpy(font.lfFaceName, face ? face : "", LF_FACESIZE - 1);
    return FontHandle(CreateFontIndirectA(&font));
}

} // namespace sv::win
