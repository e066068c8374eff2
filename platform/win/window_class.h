// Window-class registration, once per module and class name.
#pragma once

#include <windows.h>

namespace sv::win {

// The module that holds the calling code (the EXE or the DLL this library is linked into).
HINSTANCE CurrentModule();

struct WindowClassSpec {
    const char* name = nullptr;
    UINT style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    WNDPROC proc = nullptr;       // nullptr: ObjectWindowProc, which dispatches to the window's object
    HINSTANCE instance = nullptr; // nullptr: CurrentModule()
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr; // nullptr: the arrow
    HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    int windowExtra = 0;
};

// Registers the class, or finds it when this module registered it before; 0 on failure.
ATOM RegisterWindowClass(const WindowClassSpec& windowClass);

} // namespace sv::win
