/*
 * Loads skin bitmaps, measures them and copies parts of them stretched onto a DC. The loaded
 * bitmap belongs to the handle object that is returned.
 */
#include "current/skin/skin_picture.h"

#include "platform/mfc/win_app.h"

sv::win::BitmapHandle LoadSkinPicture(HINSTANCE module, UINT id) {
    return sv::win::BitmapHandle(LoadBitmapA(module ? module : AfxGetResourceHandle(), MAKEINTRESOURCEA(id)));
}

SIZE PictureSize(HBITMAP picture) {
    BITMAP info{};
    if (!picture || !GetObjectA(picture, sizeof(info), &info))
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

void StretchPicture(HDC dc, const RECT& target, HBITMAP picture, const RECT& source) {
    sv::win::MemoryDc memory(dc);
    // StretchBlt copies from a DC, not from a bitmap, so the picture is selected into one first.
    // Being declared after memory, the selection ends before the memory DC does.
    sv::win::SelectScope selected(memory.Dc(), picture);
    StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top,
               memory.Dc(), source.left, source.top, source.right - source.left, source.bottom - source.top,
               SRCCOPY);
}
