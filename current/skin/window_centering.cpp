/*
 * Computes the corner that centres one rectangle over another by adding half the size difference
 * to the reference's corner.
 */
#include "current/skin/window_centering.h"

namespace {

int Width(const ScreenRect& r) {
    return r.right - r.left;
}

int Height(const ScreenRect& r) {
    return r.bottom - r.top;
}

} // namespace

ScreenPoint CenteredOrigin(const ScreenRect& window, const ScreenRect& reference) {
    // Integer division truncates toward zero, also for a window larger than its reference.
    return {reference.left + (Width(reference) - Width(window)) / 2,
            reference.top + (Height(reference) - Height(window)) / 2};
}

ScreenPoint CenteredOriginWithFactor(const ScreenRect& window, const ScreenRect& reference, double factor) {
    // Halved as an integer before scaling: heights 500 and 201 give 149, and a factor of 0.2 makes
    // 29.8, cut to 29.
    const int half = (Height(reference) - Height(window)) / 2;
    return {reference.left + (Width(reference) - Width(window)) / 2,
            reference.top + static_cast<int>(half * factor)};
}
