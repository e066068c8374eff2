/*
 * Decides, without touching a window, which options a picture button gets, what each of its looks
 * copies and how wide a drop-down list is. The functions share no state and depend on their
 * arguments alone.
 */
#include "current/skin/float_button_geometry.h"

#include <algorithm>

FloatButtonOptions FloatButtonOptionsForMode(int mode) {
    if (mode == kFloatButtonKeepSizeMode)
        return {false, false, 0};
    return {true, false, 1};
}

FloatButtonPaint PlanFloatButtonPaint(bool selectAction, bool drawEntireAction, bool hover, int inset,
                                      int clientWidth, int clientHeight, int pictureWidth,
                                      int pictureHeight) {
    FloatButtonPaint paint;
    const int cw = clientWidth, ch = clientHeight, pw = pictureWidth, ph = pictureHeight, i = inset;
    // A press or release wins over a full repaint and ignores the hover state.
    if (selectAction) {
        paint.blit = true;
        if (i == 0) {
            // Without inset the press shows the picture's inner part inside a focus rectangle.
            paint.picture = {1, 1, cw - 2, ch - 2, 1, 1, pw - 2, ph - 2};
            paint.focusRect = true;
        } else {
            // The picture sinks down and right by the inset.
            paint.picture = {i, i, cw - i, ch - i, 0, 0, pw - i, ph - i};
        }
    } else if (drawEntireAction) {
        paint.blit = true;
        // With inset 1, client 60 x 20 and picture 120 x 40, the hover look copies 119 x 39 from
        // (1, 1) to 59 x 19 at (0, 0).
        if (hover)
            paint.picture = {0, 0, cw - i, ch - i, i, i, pw - i, ph - i}; // floats up and left
        else
            paint.picture = {0, 0, cw, ch, 0, 0, pw, ph};
    }
    return paint;
}

int DropDownWidth(const std::vector<int>& entryWidths, int scrollBarWidth, int zeroWidth) {
    int widest = 0;
    // Entries of 40 and 70 with a bar of 17 and a zero of 6 give 93; no entries give 6.
    for (int width : entryWidths)
        widest = std::max(widest, width + scrollBarWidth);
    return widest + zeroWidth;
}
