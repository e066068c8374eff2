/*
 * Creates GDI fonts, scaled or fixed, and assigns fonts to controls.
 */
#include "current/skin/skin_font.h"

#include "current/skin/skin_text_layout.h"

sv::win::FontHandle CreateScaledFont(LOGFONTA* font) {
    sv::win::WindowDc screen(nullptr);
    const LONG given = font->lfHeight;
    // The height is changed just for the creation call and then restored, so a second call does
    // not scale twice: at 120 dpi, -12 becomes -15 each time.
    font->lfHeight = ScaledFontHeight(given, GetDeviceCaps(screen.Dc(), LOGPIXELSX));
    sv::win::FontHandle scaled(CreateFontIndirectA(font));
    font->lfHeight = given;
    return scaled;
}

sv::win::FontHandle CreateSkinFont(const char* face, int height, int weight, BYTE charSet) {
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = charSet;
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    return sv::win::FontHandle(CreateFontIndirectA(&font));
}

void SetControlFont(HWND control, HFONT font) {
    // The control borrows the font; its owner must keep it.
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}
