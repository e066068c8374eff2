// Makes every LOGPIXELSX and LOGPIXELSY query of GetDeviceCaps inside the process answer 96,
// so dialogs and fonts are laid out as at 96 DPI whatever the display says. The function is
// replaced in the import tables of the loaded modules (no code is patched, so every thread sees
// the same answer at once); other indexes reach the real function. The library loader's four
// entry points are replaced the same way, so a module loaded later (with what it pulls in) is
// patched as soon as its load returns.
#pragma once

#include <windows.h>

// The number of import-table entries replaced (0 when none was found or it failed).
int ForceDpi96();
// The replacement itself (what the patched entries point to).
int WINAPI GetDeviceCapsAt96(HDC hdc, int index);
