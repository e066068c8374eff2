// Where the parts of one cell of the skinned list lie (check box, image, text, progress bar),
// how far a bar is filled, and where the header picture sits in a header item.
#pragma once

struct ListRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const ListRect& other) const {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};

struct ListPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ListPoint& other) const { return x == other.x && y == other.y; }
};

// The list view reports column 0's sub-item rectangle as the whole row: its left and right
// come from the header's first item instead, moved by the row's left edge (horizontal scroll).
ListRect CellRectangle(const ListRect& subItem, int column, int headerLeft, int headerRight, int rowLeft);

// A square of the cell's height at its left, or centred on its middle.
ListRect CheckBoxRectangle(const ListRect& cell, bool centred);

// The image's rectangle: from the check box's right (without one, the cell's left + 1), the
// image's width clipped to the cell, its height (the cell's when the cell is more than one pixel
// lower), vertically in the middle but not above the cell's top; centred in the cell when asked.
ListRect ImageRectangle(const ListRect& cell, const ListRect* checkBox, int imageWidth, int imageHeight,
                        bool centred);

// The cell from the right edge of the image, else of the check box, else the whole cell.
ListRect TextRectangle(const ListRect& cell, const ListRect* checkBox, const ListRect* image);

// The progress bar within the text area, and its inner part (2 pixels in on every side when
// the bar has an edge).
ListRect ProgressBarRectangle(const ListRect& textArea);
ListRect ProgressInnerRectangle(const ListRect& bar, bool hasEdge);

// How many pixels of an inner width the value fills: none up to 0, all from the maximum.
int ProgressFillWidth(int innerWidth, int value, int maximum);

// The top-left corner of the header picture (width x height) in a header item.
ListPoint HeaderPicturePosition(const ListRect& item, int pictureWidth, int pictureHeight);

// The tooltip tool of a cell: one id per cell, never 0.
int CellToolId(int row, int column);
