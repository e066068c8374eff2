// The message pump: the application loop, draining pending messages, and waits that keep
// the thread's windows alive while they wait.
#pragma once

#include <windows.h>

#include <functional>

namespace sv::win {

// Offered every message before translation; returns true when it consumed the message
// (dialog keys, accelerators, PreTranslateMessage chains).
using PreTranslateFn = std::function<bool(MSG&)>;

// Dispatches every message already waiting for this thread. Returns false when WM_QUIT was
// taken; the quit is posted again so the enclosing loop ends as well.
bool PumpPendingMessages(const PreTranslateFn& preTranslate = {});

// Runs until WM_QUIT and returns its exit code.
int RunMessageLoop(const PreTranslateFn& preTranslate = {});

enum class WaitResult { Signaled, Timeout, Quit, Failed };

struct WaitOutcome {
    WaitResult result;
    DWORD index; // which handle was signalled, when result is Signaled
};

// Waits for any of `handles` (at most MAXIMUM_WAIT_OBJECTS - 1), dispatching this thread's
// messages meanwhile, for at most timeoutMs in total (INFINITE for no limit). WM_QUIT ends
// the wait with Quit and is posted again.
WaitOutcome WaitWithMessages(const HANDLE* handles, DWORD count, DWORD timeoutMs,
                             const PreTranslateFn& preTranslate = {});
WaitResult WaitWithMessages(HANDLE handle, DWORD timeoutMs);

// Dispatches messages until `done` returns true (checked after every batch) or the time is
// up; returns the last value of `done`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);

} // namespace sv::win
