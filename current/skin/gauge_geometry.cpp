/*
 * Turns plain numbers into positions, levels and sizes for gauges, a graph and picture buttons.
 * GraphPoints lays out the graph's line, and GraphTick then passes rows along it while the x
 * positions stay; the remaining functions stand alone.
 */
#include "current/skin/gauge_geometry.h"

#include <cmath>

int SignalSegmentX(int segmentWidth, double gap, int i) {
    constexpr double kGapShrink = 0.98;
    double g = gap;
    if (i > 2)
        g *= kGapShrink;
    if (i > 4)
        g *= kGapShrink;
    // The shrunk gap counts for the whole distance: width 10, gap 2 and segment 5 give 11.9208 *
    // 5, cut to 59.
    return static_cast<int>((segmentWidth + g) * i);
}

unsigned SignalLevel(unsigned value) {
    // Values past the top wrap round: 10 gives 10, 11 gives 0.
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
    // At height 60 a value of 1 lands on row 59 and 1000 on row 29.
    return static_cast<int>(h - l * h / kDecades - 1);
}

std::vector<GraphPoint> GraphPoints(int width, int height) {
    std::vector<GraphPoint> points(kGraphPoints + 1);
    // Each step is the rest of the width shared among the points still to come.
    unsigned w = static_cast<unsigned>(width);
    unsigned step = 0;
    for (unsigned i = 0; i < kGraphPoints; ++i) {
        // Width 160 gives x values 160, 156, 154 and on by twos to 0.
        points[i] = {static_cast<int>(w - step), height - 1};
        step = w / (kGraphPoints - i);
        w -= step;
    }
    // Rounding can leave this point off the edge; with width 81 the loop puts it at 1.
    points[kGraphPoints - 1].x = 0;
    points[kGraphPoints] = {static_cast<int>(w), height - 1};
    return points;
}

void GraphTick(std::vector<GraphPoint>& points, int currentRow, int& lastRow) {
    GraphPoint& newest = points[kGraphPoints];
    if (currentRow != lastRow) {
        newest.y = currentRow;
        lastRow = currentRow;
    }
    points[0].y = newest.y;
    // Walking from the left edge back reads each neighbour before it is overwritten; the other way
    // round, the newest row would fill the whole line.
    for (int i = kGraphPoints - 1; i >= 1; --i)
        points[i].y = points[i - 1].y;
}

int ButtonHeightForPicture(int buttonWidth, int pictureWidth, int pictureHeight) {
    return static_cast<int>(static_cast<double>(buttonWidth) / pictureWidth * pictureHeight);
}
