/*
 * Moves a design rectangle into frameless window coordinates and makes it the window's region.
 */
#include "classic/shell/skinned_window_region.h"

namespace {

constexpr POINT kDesignClientOrigin = {4, 35};

} // namespace

void SetSkinnedWindowRegion(sv::vcl::TForm& window, const RECT& designRect) {
    // A design point at (104, 135) lands on (100, 100); ellipse sizes of zero keep the corners
    // square.
    HRGN region = CreateRoundRectRgn(
        designRect.left - kDesignClientOrigin.x, designRect.top - kDesignClientOrigin.y,
        designRect.right - kDesignClientOrigin.x, designRect.bottom - kDesignClientOrigin.y, 0, 0);
    // The window owns the region from here on.
    if (region && !SetWindowRgn(window.Handle(), region, TRUE))
        DeleteObject(region);
}
