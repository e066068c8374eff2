// A periodic callback without a window: a thread timer (WM_TIMER with no window) that the
// creating thread's message loop, or any pumping wait, delivers.
#pragma once

#include <windows.h>

#include <functional>

namespace sv::win {

class ThreadTimer {
public:
    ThreadTimer() = default;
    ~ThreadTimer() { Stop(); }
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;

    // Starts the timer on the calling thread; when running, the period starts again.
    bool Start(UINT periodMs, std::function<void()> onTick);
    void Stop();
    bool IsRunning() const { return m_id != 0; }

private:
    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD);

    UINT_PTR m_id = 0;
    std::function<void()> m_onTick;
};

} // namespace sv::win
