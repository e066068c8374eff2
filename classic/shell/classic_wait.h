// The classic client's one pause: it dispatches the window thread's messages while it waits,
// so timers and clicks go on. Tests replace it to run the pauses in virtual time.
#pragma once

#include <functional>

void WaitWithMessages(unsigned ms);

// An empty hook restores the real wait; returns the previous hook.
using ClassicWaitHook = std::function<void(unsigned ms)>;
ClassicWaitHook SetClassicWaitHook(ClassicWaitHook hook);
