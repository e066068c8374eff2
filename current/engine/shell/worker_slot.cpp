/*
 * Runs one worker body on a thread and tracks it by a thread handle under a mutex, a manual-reset
 * stop event and the caller's idle event. A start clears both events before the thread exists; the
 * body then sleeps through Wait, which a stop request cuts short.
 */
#include "current/engine/shell/worker_slot.h"

#include "current/engine/runtime/idle_events.h"
#include "platform/win/worker_thread.h"

#include <atomic>

namespace {

bool RealWait(HANDLE stopEvent, DWORD ms) {
    return WaitForSingleObject(stopEvent, ms) == WAIT_TIMEOUT;
}

std::atomic<WorkerWaitFunction> s_wait{&RealWait};

bool Signalled(HANDLE handle) {
    return handle && WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
}

} // namespace

void SetWorkerWaitFunction(WorkerWaitFunction wait) {
    s_wait = wait ? wait : &RealWait;
}

WorkerSlot::WorkerSlot(CEvent& idle, DWORD (*body)())
    : m_idle(idle), m_body(body), m_stop(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

HANDLE WorkerSlot::ThreadHandle() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_thread.Get();
}

bool WorkerSlot::Running() const {
    HANDLE thread = ThreadHandle();
    return thread && !Signalled(thread);
}

bool WorkerSlot::IsIdle() const {
    return ::IsIdle(m_idle);
}

bool WorkerSlot::StartBody() {
    // The event is manual-reset, so a request left by an earlier Stop would otherwise end the new
    // body's first wait.
    ResetEvent(m_stop.Get());
    sv::win::UniqueHandle thread = sv::win::StartThread(m_body);
    if (!thread)
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    m_thread = std::move(thread);
    return true;
}

// Busy from the start, not only once the new thread has run its first line.
bool WorkerSlot::StartBusy() {
    m_idle.ResetEvent();
    if (StartBody())
        return true;
    // No thread will signal idle after a failed start; left reset, the event would make
    // StartWhenIdle refuse later starts.
    m_idle.SetEvent();
    return false;
}

bool WorkerSlot::StartWhenIdle() {
    return IsIdle() && StartBusy();
}

bool WorkerSlot::StartWhenEnded() {
    return !Running() && StartBusy();
}

bool WorkerSlot::Join(DWORD timeoutMs) {
    return sv::win::JoinThread(ThreadHandle(), timeoutMs);
}

bool WorkerSlot::Stop(DWORD timeoutMs) {
    if (!ThreadHandle())
        return true;
    SetEvent(m_stop.Get());
    if (!Join(timeoutMs))
        return false;
    {
        // Taken only after the join, so Running can still be asked from messages pumped during the
        // wait.
        std::lock_guard<std::mutex> lock(m_lock);
        m_thread.Reset();
    }
    m_idle.SetEvent();
    return true;
}

bool WorkerSlot::Wait(DWORD ms) {
    return s_wait.load()(m_stop.Get(), ms);
}

bool WorkerSlot::StopRequested() const {
    return Signalled(m_stop.Get());
}
