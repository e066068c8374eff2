/*
 * Places windows, selects combo entries and converts ANSI text. Centring reads both window
 * rectangles in screen coordinates, leaves the arithmetic to the window_centering functions and
 * then moves the window.
 */
#include "current/skin/skin_window_helpers.h"

#include "current/skin/window_centering.h"

#include <cstring>

namespace {

ScreenRect WindowRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

// SetWindowPos takes screen coordinates only for a top-level window; a child's position would be
// relative to its parent.
void MoveTo(HWND window, ScreenPoint origin) {
    SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}

} // namespace

void CenterWindowOver(HWND window, HWND reference) {
    MoveTo(window, CenteredOrigin(WindowRect(window), WindowRect(reference)));
}

void CenterWindowWithFactor(HWND window, HWND reference, double factor) {
    MoveTo(window, CenteredOriginWithFactor(WindowRect(window), WindowRect(reference), factor));
}

void SelectComboEntryByText(CComboBox& combo, const char* text) {
    const int count = combo.GetCount();
    for (int i = 0; i < count; ++i) {
        CString entry;
        combo.GetLBText(i, entry);
        // Compared here one by one because the combo box's own string search ignores letter case.
        if (std::strcmp(entry, text) == 0) {
            combo.SetCurSel(i);
            return;
        }
    }
}

void SelectComboEntryByText(CComboBox& combo, const CString& text) {
    SelectComboEntryByText(combo, text.GetString());
}

int AnsiToWide(const char* text, wchar_t* out, int capacity, int count) {
    if (!out || capacity <= 0)
        return 0;
    out[0] = L'\0';
    if (!text)
        return 0;
    // An ANSI byte never gives more than one wide character, so capacity - 1 bytes always fit.
    const int length = lstrlenA(text);
    // Zero, a negative count and a count past the text's end all come to mean the whole text.
    if (count <= 0 || count > length)
        count = length;
    // One place is kept for the zero: "abcdef" with a capacity of 4 converts 3 bytes.
    if (count > capacity - 1)
        count = capacity - 1;
    // MultiByteToWideChar takes a length of 0 as an error, so empty text skips the call. A failed
    // conversion returns 0, and the next line then leaves an empty string.
    const int written = count > 0 ? MultiByteToWideChar(CP_ACP, 0, text, count, out, capacity - 1) : 0;
    out[written] = L'\0';
    return written;
}
