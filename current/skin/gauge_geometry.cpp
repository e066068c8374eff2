#include "current/skin/gauge_geometry.h"

#include <cmath>

int SignalSegmentX(int segmentWidth, double gap, int i) {
    constexpr double kGapShrink = 0.98;
    double g = gap;
    if (i > 2)
        g *= kGapShrink;
    if (i > 4)
        g *= kGapShrink;
    return static_cast<int>((segmentWidth + g) * i);
}

unsigned SignalLevel(unsigned value) {
    return value % (kSignalSegments + 1);
}

unsigned ProgressPercent(unsigned value) {
    return value % 101;
}

int GraphRow(double value, int height) {
    constexpr double kDecades = 6;
    const double h = height;
    const double l = value < 1 ? 0 : std::log10(value);
    if (h < l)
        return 0;
    return static_cast<int>(h - l * h / kDecades - 1);
}

int ButtonHeightForPicture(int buttonWidth, int pictureWidth, int pictureHeight) {
    return static_cast<int>(static_cast<double>(buttonWidth) / pictureWidth * pictureHeight);
}
