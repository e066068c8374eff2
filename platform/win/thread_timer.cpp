#include "platform/win/thread_timer.h"

#include <unordered_map>

namespace sv::win {

namespace {

// Thread timers are delivered to the thread that set them, so the map is per thread.
std::unordered_map<UINT_PTR, ThreadTimer*>& RunningTimers() {
    thread_local std::unordered_map<UINT_PTR, ThreadTimer*> timers;
    return timers;
}

} // namespace

bool ThreadTimer::Start(UINT periodMs, std::function<void()> onTick) {
    Stop();
    m_onTick = std::move(onTick);
    m_id = SetTimer(nullptr, 0, periodMs, &ThreadTimer::TimerProc);
    if (m_id == 0)
        return false;
    RunningTimers()[m_id] = this;
    return true;
}

void ThreadTimer::Stop() {
    if (m_id == 0)
        return;
    KillTimer(nullptr, m_id);
    RunningTimers().erase(m_id);
    m_id = 0;
}

void CALLBACK ThreadTimer::TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    auto& timers = RunningTimers();
    auto found = timers.find(id);
    if (found == timers.end())
        return;
    // The callback may stop or destroy its timer: it runs from a copy.
    std::function<void()> onTick = found->second->m_onTick;
    if (onTick)
        onTick();
}

} // namespace sv::win
