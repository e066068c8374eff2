// Small Win32 helpers of the skinned pages: placing a window over another, selecting a combo
// box entry by its text, and converting ANSI text to wide characters.
#pragma once

#include <windows.h>

#include "platform/mfc/combo_box.h"

// Centres the window over the reference window without resizing it or changing its Z order.
void CenterWindowOver(HWND window, HWND reference);
// Centred horizontally; vertically the window keeps factor times half the free height above
// it (the skinned main window uses the desktop and 0.2).
void CenterWindowWithFactor(HWND window, HWND reference, double factor);

// Selects the first entry whose text equals the given one exactly (letter case included).
// Sends no selection-change notification: callers that need the page's reaction call its
// handler themselves. Without an equal entry the selection stays.
void SelectComboEntryByText(CComboBox& combo, const CString& text);
void SelectComboEntryByText(CComboBox& combo, const char* text);

// Converts count bytes of text (0: all of it) from the ANSI code page into out, which holds
// capacity wide characters, and terminates it. Text that does not fit is cut; the text's own
// end is never read past. Returns the number of wide characters written before the zero.
int AnsiToWide(const char* text, wchar_t* out, int capacity, int count = 0);
