// Arithmetic of the skin gauges and picture buttons: where segments start, which level or
// percent a value gives, where the rate graph's line lies and how a button takes its picture.
#pragma once

#include <vector>

constexpr int kSignalSegments = 10;

// Left edge of signal segment i (0..9): the gap shrinks by 2 % after segments 2 and 4.
int SignalSegmentX(int segmentWidth, double gap, int i);

// The number of lit signal segments (0..10) for a value.
unsigned SignalLevel(unsigned value);

// The percent (0..100) of the progress bar for a value.
unsigned ProgressPercent(unsigned value);

// The rate graph's row for a value in a graph of the given height: six decades from the bottom
// line (values up to 1) to the top (10^6 at row -1).
int GraphRow(double value, int height);

// The rate graph's line: kGraphPoints points from the right edge (point 0) to the left edge,
// and one more that holds the newest row.
constexpr int kGraphPoints = 80;
struct GraphPoint {
    int x, y;
};
std::vector<GraphPoint> GraphPoints(int width, int height);
// One second of the graph: a row that differs from lastRow becomes the newest, which enters at
// the right while every point takes its right neighbour's row.
void GraphTick(std::vector<GraphPoint>& points, int currentRow, int& lastRow);

// The height a button of the given width takes to keep its picture's proportions.
int ButtonHeightForPicture(int buttonWidth, int pictureWidth, int pictureHeight);
