// The window thread's waits: they dispatch its messages meanwhile, so a close (WM_UTILITY_CLOSE) can arrive
// in the middle of a handler. Such a close is held until the outermost wait is over.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

// Waits up to maxMs on the window thread, dispatching its messages meanwhile.
void WaitPumping(DWORD maxMs);
// Waits while `flag` is set, at most maxMs, dispatching the thread's messages meanwhile; false
// when the flag was still set at the end.
bool WaitPumpingWhileSet(const std::atomic<uint8_t>& flag, DWORD maxMs);
// True when a pumping wait is in progress: the close is then held, and posted to the main
// window again when the wait ends.
bool HoldCloseUntilWaitsEnd();

// Counts a modal loop as a pumping wait while alive: a close arriving meanwhile is held until
// the loop's caller is done with its windows.
class CloseHoldScope {
public:
    CloseHoldScope();
    ~CloseHoldScope();
    CloseHoldScope(const CloseHoldScope&) = delete;
    CloseHoldScope& operator=(const CloseHoldScope&) = delete;
};
