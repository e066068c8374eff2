// Threads with a cooperative stop: the owner asks, the body checks a std::atomic flag and
// returns; nothing is ever terminated from outside.
#pragma once

#include "platform/win/handle.h"

#include <atomic>
#include <functional>
#include <memory>

namespace sv::win {

// Starts `body` on a new thread; the handle is empty on failure. The thread's exit code is
// the body's return value.
UniqueHandle StartThread(std::function<DWORD()> body, int priority = THREAD_PRIORITY_NORMAL,
                         bool suspended = false, DWORD* threadId = nullptr);

// Waits for a thread to end, pumping the caller's messages meanwhile; false on timeout.
bool JoinThread(HANDLE thread, DWORD timeoutMs);

class WorkerThread {
public:
    using Body = std::function<DWORD(const std::atomic<bool>& stopRequested)>;
    static constexpr DWORD kDestroyWaitMs = 10000;

    WorkerThread() = default;
    // Asks the thread to stop and waits a bounded time; a thread that does not end in time
    // keeps its own state alive and is left to finish.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    bool Start(Body body, int priority = THREAD_PRIORITY_NORMAL);
    void RequestStop();
    bool StopRequested() const;
    // Waits for the end, pumping this thread's messages meanwhile; false on timeout.
    bool Join(DWORD timeoutMs);
    bool IsRunning() const;
    HANDLE Handle() const { return m_thread.Get(); }
    DWORD Id() const { return m_threadId; }
    // The body's return value once the thread has ended; STILL_ACTIVE before.
    DWORD ExitCode() const;

private:
    struct Shared {
        std::atomic<bool> stop{false};
    };
    std::shared_ptr<Shared> m_shared;
    UniqueHandle m_thread;
    DWORD m_threadId = 0;
};

} // namespace sv::win
