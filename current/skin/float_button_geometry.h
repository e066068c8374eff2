// Arithmetic of the skin's picture button and combo box: which options a button takes with its
// pictures, which part of a picture goes where for each look, and how wide a drop-down list is.
#pragma once

#include <vector>

// SetBitmaps' mode that keeps the button's size and the plain cursor.
constexpr int kFloatButtonKeepSizeMode = 100;

struct FloatButtonOptions {
    bool sizeToPicture;
    bool handCursor;
    int inset; // pixels by which the hover picture floats and the pressed picture sinks
};

// The options SetBitmaps applies for a mode: any mode but kFloatButtonKeepSizeMode sizes the
// button to its picture with an inset of 1.
FloatButtonOptions FloatButtonOptionsForMode(int mode);

// One StretchBlt: the target rectangle in the button, the source rectangle in the picture.
struct PictureBlit {
    int x, y, width, height;
    int srcX, srcY, srcWidth, srcHeight;
};

// What one owner-draw call paints: nothing, or one picture copy and, for a press or release
// without inset, a focus rectangle one pixel inside the client area.
struct FloatButtonPaint {
    bool blit = false;
    PictureBlit picture{};
    bool focusRect = false;
};

// The paint of an owner-draw call with the given item actions (select: press or release;
// drawEntire: a full repaint) for a client area and a picture size.
FloatButtonPaint PlanFloatButtonPaint(bool selectAction, bool drawEntireAction, bool hover, int inset,
                                      int clientWidth, int clientHeight, int pictureWidth, int pictureHeight);

// The width of a drop-down list that shows its longest entry beside a vertical scroll bar, with
// the width of "0" to spare.
int DropDownWidth(const std::vector<int>& entryWidths, int scrollBarWidth, int zeroWidth);
