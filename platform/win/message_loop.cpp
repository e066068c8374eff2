#include "platform/win/message_loop.h"

namespace sv::win {

namespace {

// Milliseconds left of a wait of `timeoutMs` that began at the tick count `start`; INFINITE
// stays INFINITE. The tick count wraps after 49.7 days, and the unsigned difference stays
// right across the wrap for any wait shorter than that.
DWORD Remaining(DWORD start, DWORD timeoutMs) {
    if (timeoutMs == INFINITE)
        return INFINITE;
    const DWORD elapsed = GetTickCount() - start;
    return elapsed >= timeoutMs ? 0 : timeoutMs - elapsed;
}

} // namespace

bool PumpPendingMessages(const PreTranslateFn& preTranslate) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (preTranslate && preTranslate(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}

int RunMessageLoop(const PreTranslateFn& preTranslate) {
    MSG msg;
    for (;;) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(msg.wParam);
        if (got == -1)
            return -1;
        if (preTranslate && preTranslate(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

WaitOutcome WaitWithMessages(const HANDLE* handles, DWORD count, DWORD timeoutMs,
                             const PreTranslateFn& preTranslate) {
    if (count >= MAXIMUM_WAIT_OBJECTS)
        return {WaitResult::Failed, 0};
    const DWORD start = GetTickCount();
    for (;;) {
        DWORD rc = MsgWaitForMultipleObjectsEx(count, handles, Remaining(start, timeoutMs), QS_ALLINPUT,
                                               MWMO_INPUTAVAILABLE);
        if (rc < WAIT_OBJECT_0 + count)
            return {WaitResult::Signaled, rc - WAIT_OBJECT_0};
        if (rc == WAIT_OBJECT_0 + count) {
            if (!PumpPendingMessages(preTranslate))
                return {WaitResult::Quit, 0};
            if (timeoutMs != INFINITE && Remaining(start, timeoutMs) == 0) {
                // Time is up, but a handle that became signalled meanwhile still counts.
                DWORD last = count ? WaitForMultipleObjects(count, handles, FALSE, 0) : WAIT_TIMEOUT;
                if (last < WAIT_OBJECT_0 + count)
                    return {WaitResult::Signaled, last - WAIT_OBJECT_0};
                return {WaitResult::Timeout, 0};
            }
            continue;
        }
        if (rc == WAIT_TIMEOUT)
            return {WaitResult::Timeout, 0};
        return {WaitResult::Failed, 0};
    }
}

WaitResult WaitWithMessages(HANDLE handle, DWORD timeoutMs) {
    return WaitWithMessages(&handle, 1, timeoutMs).result;
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!done()) {
        DWORD left = Remaining(start, timeoutMs);
        if (left == 0)
            return done();
        // Wake at least every 10 ms: `done` may depend on other threads, not only on messages.
        MsgWaitForMultipleObjectsEx(0, nullptr, left < 10 ? left : 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (!PumpPendingMessages())
            return done();
    }
    return true;
}

} // namespace sv::win
