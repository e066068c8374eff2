// TThread: a worker object. Created suspended, started by Resume; Execute runs on the new
// thread. Synchronize hands a method to the thread that created the object and waits for it:
// it runs there from any message loop (the application's, a modal form's, a message box's or a
// pumping wait), never on the worker. Nothing terminates the thread from outside: Terminate
// only sets the flag Execute reads.
#pragma once

#include "platform/vcl/system.h"
#include "platform/win/handle.h"

#include <windows.h>

#include <atomic>
#include <exception>
#include <functional>

namespace sv::vcl {

enum class TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

using TThreadMethod = std::function<void()>;

class TThread : public TObject {
public:
    // How long a Synchronize waits for its method to start on the window thread; a method not
    // started by then is dropped and Synchronize returns.
    static constexpr DWORD kSynchronizeStartMs = 30000;
    // How long the destructor of a running thread waits for its end.
    static constexpr DWORD kDestroyWaitMs = 10000;

    TThread();
    // An object that is not freed on termination waits, pumping and bounded, for its thread.
    ~TThread() override;
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    const char* ClassName() const override { return "TThread"; }

    // Starts (or continues) the thread.
    void Resume();
    // Asks Execute to end; it decides when.
    void Terminate() { m_terminated = true; }
    bool Terminated() const { return m_terminated; }
    // Execute has returned.
    bool Finished() const { return m_finished; }
    // Waits for the end, pumping this thread's messages; false on timeout.
    bool WaitFor(DWORD timeoutMs);

    TThreadPriority GetPriority() const { return m_priority; }
    void SetPriority(TThreadPriority priority);

    HANDLE Handle() const { return m_thread.Get(); }
    DWORD ThreadID() const { return m_threadId; }
    // The exception Execute ended with, if any.
    std::exception_ptr FatalException() const { return m_fatal; }

    // Set before Resume: the object deletes itself on its own thread once Execute returns.
    bool FreeOnTerminate = false;

protected:
    virtual void Execute() = 0;
    // Runs `method` on the window thread and returns when it has run (an exception it throws
    // comes back here). Called on that thread itself, it runs at once.
    void Synchronize(const TThreadMethod& method);

private:
    DWORD Run();

    sv::win::UniqueHandle m_thread;
    DWORD m_threadId = 0;
    DWORD m_ownerThreadId = 0;
    HWND m_syncWindow = nullptr;
    TThreadPriority m_priority = TThreadPriority::tpNormal;
    std::atomic<bool> m_terminated{false};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_abandoned{false};
    std::exception_ptr m_fatal;
};

} // namespace sv::vcl
