// Where a window goes to sit centred over another (both rectangles in screen coordinates).
#pragma once

struct ScreenRect {
    int left, top, right, bottom;
};

struct ScreenPoint {
    int x, y;
};

// The top-left corner that centres the window over the reference; a window larger than its
// reference starts left of and above the reference's corner.
ScreenPoint CenteredOrigin(const ScreenRect& window, const ScreenRect& reference);

// Centred horizontally; vertically the free space above the window is factor times half the
// reference's free height (0.2 leaves a tenth of the free space above the window).
ScreenPoint CenteredOriginWithFactor(const ScreenRect& window, const ScreenRect& reference, double factor);
