/*
 * Keeps the point pressed with the left button under the pointer: the press stores it and marks
 * the picture, moves act only while the mark is set, and the release clears it.
 */
#include "classic/shell/background_drag.h"

using namespace sv::vcl;

namespace {

constexpr int kDragging = 1;
constexpr int kIdle = 0;

void ShowCursor(TControl& picture, int cursor) {
    picture.Cursor = cursor;
    LPCSTR system = SystemCursor(cursor);
    SetCursor(LoadCursorA(nullptr, system ? system : IDC_ARROW));
}

} // namespace

void BackgroundDrag::MouseDown(TControl& picture, TMouseButton button, int x, int y) {
    if (button != TMouseButton::mbLeft)
        return;
    m_x = x;
    m_y = y;
    ShowCursor(picture, crSizeAll);
    picture.Tag = kDragging;
}

void BackgroundDrag::MouseMove(TForm& window, const TControl& picture, int x, int y) {
    if (picture.Tag != kDragging)
        return;
    // The coordinates are relative to the picture, which travels with the window, so the stored
    // point stays valid: pressed at x 10 and now at 15, the window moves 5 right.
    window.SetBounds(window.Left + x - m_x, window.Top + y - m_y, window.Width, window.Height);
}

void BackgroundDrag::MouseUp(TControl& picture, TMouseButton button) {
    if (button != TMouseButton::mbLeft)
        return;
    ShowCursor(picture, crDefault);
    picture.Tag = kIdle;
}
