// The two boxes of the sharing tabs when the user picks a public connection.
#pragma once

#include <windows.h>

// "No internet connection is selected!" (error icon, OK).
void ShowNoConnectionSelectedBox(HWND owner);
// Asks whether a connection that is not connected shall be used (topmost, OK and Cancel, with
// `icon`); IDOK or IDCANCEL.
int AskDisconnectedConnectionBox(HWND owner, const char* deviceName, UINT icon);
