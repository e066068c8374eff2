/*
 * Cuts a skinned window to its visible region and switches its close button's picture.
 */
#include "classic/shell/skinned_window.h"

#include "classic/shell/classic_globals.h"

namespace {

constexpr POINT kDesignClientOrigin = {4, 35};
constexpr int kCloseNormal = 1049;
constexpr int kCloseHover = 1050;

} // namespace

void SetSkinnedWindowRegion(sv::vcl::TForm& window, const RECT& designRect) {
    // A design corner at (4, 35) becomes (0, 0) in our window. The two zeros at the end give the
    // corners no rounding.
    HRGN region = CreateRoundRectRgn(
        designRect.left - kDesignClientOrigin.x, designRect.top - kDesignClientOrigin.y,
        designRect.right - kDesignClientOrigin.x, designRect.bottom - kDesignClientOrigin.y, 0, 0);
    // The window owns the region from here on.
    if (region && !SetWindowRgn(window.Handle(), region, TRUE))
        DeleteObject(region);
}

void ShowCloseButton(sv::vcl::TImageEx& button, bool hovered) {
    button.LoadFromResourceID(g_skinLibrary, hovered ? kCloseHover : kCloseNormal);
}
