// One worker thread of the shell with its idle event and its stop request. A worker is asked to
// stop and notices it at its next wait; it is joined with a pumping, bounded wait and never
// terminated from outside.
#pragma once

#include "platform/mfc/sync.h"
#include "platform/win/handle.h"

#include <windows.h>

#include <mutex>

// The workers' clock: waits `ms` unless `stopEvent` is signalled first; false on a stop request.
// Tests replace it to make the waits instant and record them; nullptr restores the real one.
using WorkerWaitFunction = bool (*)(HANDLE stopEvent, DWORD ms);
void SetWorkerWaitFunction(WorkerWaitFunction wait);

class WorkerSlot {
public:
    WorkerSlot(CEvent& idle, DWORD (*body)());
    WorkerSlot(const WorkerSlot&) = delete;
    WorkerSlot& operator=(const WorkerSlot&) = delete;

    // The switch workers count as running while their idle event is not signalled: starts the
    // body only when it is, resetting it first. False when it ran or could not be started.
    bool StartWhenIdle();
    // Workers that reset their idle event themselves: starts the body unless its thread still
    // runs. The event is reset here too, so the worker counts as busy from its start on.
    bool StartWhenEnded();
    // The thread was started and has not ended.
    bool Running() const;
    bool IsIdle() const;
    // Asks a running thread to stop and waits for it (pumping) at most timeoutMs. Once it has
    // ended the thread is forgotten and the idle event signalled; false when it is still running.
    bool Stop(DWORD timeoutMs);
    // Waits (pumping) at most timeoutMs for a started thread to end.
    bool Join(DWORD timeoutMs);
    // The body's wait: false when it was asked to stop.
    bool Wait(DWORD ms);
    bool StopRequested() const;

private:
    bool StartBody();
    bool StartBusy();
    HANDLE ThreadHandle() const;

    CEvent& m_idle;
    DWORD (*m_body)();
    mutable std::mutex m_lock;
    sv::win::UniqueHandle m_thread;
    sv::win::UniqueHandle m_stop;
};
