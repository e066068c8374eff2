/*
 * Counts the pumping waits in progress and holds back a close that arrives during one. The count
 * and the flag are plain variables, so everything here belongs on the window thread.
 */
#include "current/engine/runtime/pumping_wait.h"

#include "current/engine/runtime/program_messages.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/win/message_loop.h"

namespace {

// Pumping waits in progress on the window thread, and a close that arrived during one of them.
int s_pumpingWaits = 0;
bool s_closeDeferred = false;

bool PumpWhileHoldingClose(const std::function<bool()>& done, DWORD maxMs) {
    CloseHoldScope hold;
    return sv::win::PumpUntil(done, maxMs);
}

} // namespace

CloseHoldScope::CloseHoldScope() {
    ++s_pumpingWaits;
}

CloseHoldScope::~CloseHoldScope() {
    // With two nested scopes the inner end takes the count from 2 to 1 and posts nothing; the
    // outer one reaches 0 and posts a single close, however many were held.
    if (--s_pumpingWaits == 0 && s_closeDeferred) {
        s_closeDeferred = false;
        if (CWnd* main = AfxGetMainWnd())
            main->PostMessage(WM_UTILITY_CLOSE, 0, 0);
    }
}

void WaitPumping(DWORD maxMs) {
    PumpWhileHoldingClose([] { return false; }, maxMs);
}

bool WaitPumpingWhileSet(const std::atomic<uint8_t>& flag, DWORD maxMs) {
    // A flag already clear returns at once, without dispatching messages.
    if (!flag)
        return true;
    return PumpWhileHoldingClose([&flag] { return !flag; }, maxMs);
}

bool HoldCloseUntilWaitsEnd() {
    if (s_pumpingWaits == 0)
        return false;
    s_closeDeferred = true;
    return true;
}
