#include "current/engine/shell/pumping_wait.h"

#include "current/engine/runtime/program_messages.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/win/message_loop.h"

namespace {

// Pumping waits in progress on the window thread, and a close that arrived during one of them.
int s_pumpingWaits = 0;
bool s_closeDeferred = false;

} // namespace

void WaitPumping(DWORD maxMs) {
    ++s_pumpingWaits;
    sv::win::PumpUntil([] { return false; }, maxMs);
    if (--s_pumpingWaits == 0 && s_closeDeferred) {
        s_closeDeferred = false;
        if (CWnd* main = AfxGetMainWnd())
            main->PostMessage(WM_UTILITY_CLOSE, 0, 0);
    }
}

bool HoldCloseUntilWaitsEnd() {
    if (s_pumpingWaits == 0)
        return false;
    s_closeDeferred = true;
    return true;
}
