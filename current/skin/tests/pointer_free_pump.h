// Hover tests drive the pointer with the messages they send. Test programs running beside them
// move the one desktop pointer, and pointer tracking posts moves and leaves of its own; those
// are dropped here, so only the test's own messages change a control's hover state.
#pragma once

#include "platform/win/message_loop.h"

#include <windows.h>

inline bool IsPointerInput(UINT message) {
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_MOUSEHOVER:
    case WM_NCMOUSEMOVE:
    case WM_NCMOUSELEAVE:
    case WM_NCMOUSEHOVER:
        return true;
    default:
        return false;
    }
}

// Dispatches what is pending, paints included, except pointer input from outside the test.
inline void PumpWithoutPointerInput() {
    sv::win::PumpPendingMessages([](MSG& msg) { return IsPointerInput(msg.message); });
}
