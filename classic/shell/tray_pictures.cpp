/*
 * Draws the tray icons in code and stores them in an image list. A table pairs each icon slot with
 * two colours; FillTrayPictures walks it, and DrawPicture paints a colour bitmap and a mask of the
 * same shape for each entry and joins them into an icon.
 */
#include "classic/shell/tray_pictures.h"

#include "classic/core/startup_rules.h"
#include "platform/win/gdi.h"

namespace {

constexpr int kIconSize = 16;

struct TrayPicture {
    int slot;
    COLORREF body;
    COLORREF mark;
};

const TrayPicture kPictures[] = {
    {kTrayIconDesign, RGB(0x58, 0x63, 0x79), RGB(0xFF, 0xFF, 0xFF)},
    {kTrayIconLinked, RGB(0x1E, 0x8C, 0x3C), RGB(0xFF, 0xFF, 0xFF)},
    {kTrayIconNotLinked, RGB(0x9A, 0x9A, 0x9A), RGB(0xC8, 0x28, 0x28)},
    {kTrayIconLinked2000, RGB(0x1E, 0x8C, 0x3C), RGB(0xFF, 0xFF, 0x80)},
    {kTrayIconNotLinked2000, RGB(0x9A, 0x9A, 0x9A), RGB(0xFF, 0xFF, 0x80)},
};

// A rounded card with a bar across it, in the picture's colours.
HICON DrawPicture(const TrayPicture& picture) {
    sv::win::WindowDc screen(nullptr);
    sv::win::BitmapHandle colour(CreateCompatibleBitmap(screen.Dc(), kIconSize, kIconSize));
    sv::win::BitmapHandle mask(CreateBitmap(kIconSize, kIconSize, 1, 1, nullptr));
    {
        sv::win::MemoryDc dc(screen.Dc());
        sv::win::SelectScope select(dc.Dc(), colour.Get());
        RECT all = {0, 0, kIconSize, kIconSize};
        // Black outside the card matters: where the mask is transparent, the colour bits are XORed
        // with the background.
        sv::win::FillSolidRect(dc.Dc(), all, RGB(0, 0, 0));
        sv::win::BrushHandle body(CreateSolidBrush(picture.body));
        sv::win::SelectScope bodyBrush(dc.Dc(), body.Get());
        sv::win::SelectScope noPen(dc.Dc(), GetStockObject(NULL_PEN));
        RoundRect(dc.Dc(), 1, 2, kIconSize, kIconSize - 1, 5, 5);
        // Nine pixels wide and three high, inside the card.
        RECT bar = {4, 7, kIconSize - 3, 10};
        sv::win::FillSolidRect(dc.Dc(), bar, picture.mark);
    }
    {
        // Both bitmaps are deselected when their blocks end, before the icon is made from them.
        sv::win::MemoryDc dc(screen.Dc());
        sv::win::SelectScope select(dc.Dc(), mask.Get());
        RECT all = {0, 0, kIconSize, kIconSize};
        // White in the mask means transparent and black opaque, so this rounded rectangle must
        // match the card's.
        sv::win::FillSolidRect(dc.Dc(), all, RGB(0xFF, 0xFF, 0xFF));
        sv::win::BrushHandle opaque(CreateSolidBrush(RGB(0, 0, 0)));
        sv::win::SelectScope brush(dc.Dc(), opaque.Get());
        sv::win::SelectScope noPen(dc.Dc(), GetStockObject(NULL_PEN));
        RoundRect(dc.Dc(), 1, 2, kIconSize, kIconSize - 1, 5, 5);
    }
    return sv::win::CreateIconOfBitmaps(colour.Get(), mask.Get());
}

} // namespace

void FillTrayPictures(sv::vcl::TImageList& icons) {
    for (const TrayPicture& picture : kPictures)
        icons.SetIcon(picture.slot, DrawPicture(picture));
}
