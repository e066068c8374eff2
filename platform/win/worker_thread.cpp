/*
 * Runs a function object on its own thread and lets the owner ask it to stop, wait for it and read
 * its exit code. Stopping is cooperative: the request sets a flag that the body has to poll. Owner
 * and thread share that flag through a shared_ptr, so it stays valid if the thread outlasts the
 * owner's wait.
 */
#include "platform/win/worker_thread.h"

#include "platform/win/message_loop.h"

#include <process.h>

namespace sv::win {

namespace {

unsigned __stdcall ThreadEntry(void* param) {
    // Takes over the heap copy made by StartThread, which frees it itself only if no thread was
    // created.
    std::unique_ptr<std::function<DWORD()>> body(static_cast<std::function<DWORD()>*>(param));
    return (*body)();
}

} // namespace

UniqueHandle StartThread(std::function<DWORD()> body, int priority, bool suspended, DWORD* threadId) {
    auto* param = new std::function<DWORD()>(std::move(body));
    unsigned id = 0;
    // Created suspended so that priority and id are set before the body can run.
    HANDLE thread =
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &ThreadEntry, param, CREATE_SUSPENDED, &id));
    if (!thread) {
        delete param;
        return UniqueHandle();
    }
    SetThreadPriority(thread, priority);
    if (threadId)
        *threadId = id;
    if (!suspended)
        ResumeThread(thread);
    return UniqueHandle(thread);
}

bool JoinThread(HANDLE thread, DWORD timeoutMs) {
    if (!thread)
        return true;
    // The caller may own windows that the ending thread sends to: the wait pumps.
    return WaitWithMessages(thread, timeoutMs) == WaitResult::Signaled;
}

WorkerThread::~WorkerThread() {
    RequestStop();
    Join(kDestroyWaitMs);
}

bool WorkerThread::Start(Body body, int priority) {
    if (IsRunning())
        return false;
    // A new flag for each start: a restarted worker does not inherit the earlier stop request.
    auto shared = std::make_shared<Shared>();
    m_thread = StartThread([shared, body = std::move(body)]() { return body(shared->stop); }, priority, false,
                           &m_threadId);
    if (!m_thread)
        return false;
    m_shared = std::move(shared);
    return true;
}

void WorkerThread::RequestStop() {
    if (m_shared)
        m_shared->stop.store(true);
}

bool WorkerThread::StopRequested() const {
    return m_shared && m_shared->stop.load();
}

bool WorkerThread::Join(DWORD timeoutMs) {
    return JoinThread(m_thread.Get(), timeoutMs);
}

bool WorkerThread::IsRunning() const {
    // A zero-length wait times out just while the thread is still running.
    return m_thread && WaitForSingleObject(m_thread.Get(), 0) == WAIT_TIMEOUT;
}

DWORD WorkerThread::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (m_thread)
        GetExitCodeThread(m_thread.Get(), &code);
    return code;
}

} // namespace sv::win
