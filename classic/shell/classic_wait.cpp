/*
 * Pauses through the hook when one is set, otherwise by pumping messages.
 */
#include "classic/shell/classic_wait.h"

#include "platform/win/message_loop.h"

namespace {

ClassicWaitHook s_hook;

} // namespace

void WaitWithMessages(unsigned ms) {
    if (s_hook) {
        s_hook(ms);
        return;
    }
    // The condition is never true, so the timeout decides when the pump ends.
    sv::win::PumpUntil([] { return false; }, ms);
}

ClassicWaitHook SetClassicWaitHook(ClassicWaitHook hook) {
    ClassicWaitHook previous = std::move(s_hook);
    s_hook = std::move(hook);
    return previous;
}
