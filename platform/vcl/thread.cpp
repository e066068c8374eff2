/*
 * Runs Execute on a thread of its own and hands methods from there back to the thread that created
 * the object. The constructor picks up the creating thread's message-only window and starts the
 * worker suspended; Resume lets Run go on to Execute. Synchronize posts a SyncCall to that window
 * and blocks until SyncWindowProc has run it, so the creating thread must dispatch messages
 * meanwhile. An atomic state in each call settles whether the method is run or dropped.
 */
#include "platform/vcl/thread.h"

#include "platform/win/worker_thread.h"

#include <memory>

namespace sv::vcl {

namespace {

constexpr UINT kSynchronizeMessage = WM_APP + 0x3A1;
constexpr const char* kSyncWindowClass = "TThreadSyncWindow";

// One handed-over method. The worker and the window thread race for it: the window thread
// runs it only when it is still pending, the worker drops it only when it has not started.
struct SyncCall {
    // A call goes from kPending to kRunning to kDone, or from kPending to kDropped; both ways out
    // of kPending are compare-exchanges, so just one side wins.
    enum State { kPending, kRunning, kDone, kDropped };
    TThreadMethod method;
    std::atomic<int> state{kPending};
    // Manual reset: once set it stays signaled, so the worker's second wait also returns if the
    // method ended between the two.
    sv::win::UniqueHandle done{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    std::exception_ptr error;
};

LRESULT CALLBACK SyncWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kSynchronizeMessage)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    // The message carries a heap-allocated reference of its own. Taking it over here frees it on
    // every path and keeps the call alive even if the worker has already given up.
    std::unique_ptr<std::shared_ptr<SyncCall>> held(reinterpret_cast<std::shared_ptr<SyncCall>*>(lParam));
    SyncCall& call = **held;
    int expected = SyncCall::kPending;
    // The worker dropped the call and Synchronize has returned, so whatever the method captured by
    // reference may be gone.
    if (!call.state.compare_exchange_strong(expected, SyncCall::kRunning))
        return 0;
    try {
        call.method();
    } catch (...) {
        // An exception must not pass through the system's message dispatch, so it travels to the
        // worker in the call.
        call.error = std::current_exception();
    }
    // The error is stored before the event is set, so the worker can read it once its wait ends.
    call.state = SyncCall::kDone;
    SetEvent(call.done.Get());
    return 0;
}

// The message-only window of the calling thread that receives its workers' methods; it lives
// as long as the thread.
struct SyncWindow {
    HWND hwnd = nullptr;
    SyncWindow() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &SyncWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kSyncWindowClass;
        RegisterClassA(&wc); // a second registration fails harmlessly
        hwnd = CreateWindowExA(0, kSyncWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                               nullptr);
    }
    ~SyncWindow() {
        if (hwnd)
            DestroyWindow(hwnd);
    }
};

HWND ThreadSyncWindow() {
    // Built on a thread's first call and shared by all workers created there. The same thread
    // destroys it, as DestroyWindow requires.
    thread_local SyncWindow window;
    return window.hwnd;
}

int SystemPriority(TThreadPriority priority) {
    // In the order of TThreadPriority, which is the index: tpLower is 2 and gives
    // THREAD_PRIORITY_BELOW_NORMAL.
    static const int kPriorities[] = {THREAD_PRIORITY_IDLE,         THREAD_PRIORITY_LOWEST,
                                      THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_NORMAL,
                                      THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST,
                                      THREAD_PRIORITY_TIME_CRITICAL};
    return kPriorities[static_cast<int>(priority)];
}

} // namespace

TThread::TThread() : m_ownerThreadId(GetCurrentThreadId()), m_syncWindow(ThreadSyncWindow()) {
    // Must start suspended: Execute is virtual, and the derived object is not built yet.
    m_thread = sv::win::StartThread([this] { return Run(); }, THREAD_PRIORITY_NORMAL, true, &m_threadId);
}

TThread::~TThread() {
    // With FreeOnTerminate the destructor runs on the worker itself, which cannot wait for its own
    // end.
    if (!m_thread || GetCurrentThreadId() == m_threadId)
        return;
    // m_abandoned is set before the thread is woken, since Run reads it first.
    if (!m_started) {
        // Never resumed: let the thread run out without Execute.
        m_abandoned = true;
        ResumeThread(m_thread.Get());
    }
    m_terminated = true;
    WaitFor(kDestroyWaitMs);
}

DWORD TThread::Run() {
    if (m_abandoned)
        return 0;
    try {
        Execute();
    } catch (...) {
        m_fatal = std::current_exception();
    }
    // Set before the delete, after which no member may be touched.
    m_finished = true;
    if (FreeOnTerminate)
        delete this;
    return 0;
}

void TThread::Resume() {
    if (!m_thread)
        return;
    m_started = true;
    ResumeThread(m_thread.Get());
}

bool TThread::WaitFor(DWORD timeoutMs) {
    return sv::win::JoinThread(m_thread.Get(), timeoutMs);
}

void TThread::SetPriority(TThreadPriority priority) {
    m_priority = priority;
    if (m_thread)
        SetThreadPriority(m_thread.Get(), SystemPriority(priority));
}

void TThread::Synchronize(const TThreadMethod& method) {
    // Posting from this thread would make it wait for a message that only it can dispatch.
    if (GetCurrentThreadId() == m_ownerThreadId) {
        method();
        return;
    }
    auto call = std::make_shared<SyncCall>();
    call->method = method;
    auto* posted = new std::shared_ptr<SyncCall>(call);
    if (!m_syncWindow || !call->done ||
        !PostMessageA(m_syncWindow, kSynchronizeMessage, 0, reinterpret_cast<LPARAM>(posted))) {
        // Nothing was posted, so this reference is still the worker's to free.
        delete posted;
        return;
    }
    // On timeout the exchange decides. If the call is still pending, it is dropped; otherwise the
    // method has started and may be using the caller's variables, so the worker waits for its end
    // without a limit.
    if (WaitForSingleObject(call->done.Get(), kSynchronizeStartMs) != WAIT_OBJECT_0) {
        int expected = SyncCall::kPending;
        if (call->state.compare_exchange_strong(expected, SyncCall::kDropped))
            return;
        // It is running on the window thread: it ends there.
        WaitForSingleObject(call->done.Get(), INFINITE);
    }
    if (call->error)
        std::rethrow_exception(call->error);
}

} // namespace sv::vcl
