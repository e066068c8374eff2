// The window thread's waits: they dispatch its messages meanwhile, so a close (WM_UTILITY_CLOSE) can arrive
// in the middle of a handler. Such a close is held until the outermost wait is over.
#pragma once

#include <windows.h>

// Waits up to maxMs on the window thread, dispatching its messages meanwhile.
void WaitPumping(DWORD maxMs);
// True when a pumping wait is in progress: the close is then held, and posted to the main
// window again when the wait ends.
bool HoldCloseUntilWaitsEnd();
