/*
 * Runs CWinThread objects on platform threads and pumps their messages. AfxBeginThread creates the
 * object, starts its thread suspended, sets the priority and resumes it; RunThread then calls the
 * thread function, or InitInstance and the message loop. Two thread-local variables tie the parts
 * together: the current object, used by AfxGetThread and message translation, and the last
 * message, from which ExitInstance takes the exit code.
 */
#include "platform/mfc/win_thread.h"

#include "platform/mfc/wnd.h"
#include "platform/win/worker_thread.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {

// How long a starting user-interface thread may take to make its message queue.
constexpr DWORD kQueueReadyWaitMs = 5000;

thread_local CWinThread* t_currentThread = nullptr;
// Starts zeroed, so a thread that fails InitInstance before pumping anything exits with 0. Nested
// loops that use AfxPumpMessage overwrite the same copy.
thread_local MSG t_currentMessage{};

} // namespace

CWinThread* AfxGetThread() {
    return t_currentThread;
}

void AfxSetThread(CWinThread* thread) {
    t_currentThread = thread;
}

const MSG* AfxGetCurrentMessage() {
    return &t_currentMessage;
}

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam) {}

CWinThread::~CWinThread() {
    if (m_hThread)
        CloseHandle(m_hThread);
    if (m_queueReady)
        CloseHandle(m_queueReady);
    if (t_currentThread == this)
        t_currentThread = nullptr;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
    // An object starts at most one thread.
    if (m_hThread)
        return FALSE;
    // Made before the thread can run, since RunThread signals it. It is a manual-reset event, so
    // once set it stays set and later waits return at once.
    if (!m_pfnThreadProc && !m_queueReady)
        m_queueReady = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    sv::win::UniqueHandle thread =
        sv::win::StartThread([this] { return RunThread(); }, THREAD_PRIORITY_NORMAL, true, &m_nThreadID);
    if (!thread)
        return FALSE;
    // Stored while the thread is still suspended: once resumed, it may finish and delete this
    // object.
    m_hThread = thread.Release();
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ResumeThread();
    return TRUE;
}

DWORD CWinThread::ResumeThread() {
    HANDLE queueReady = m_queueReady;
    // The result is the suspend count before the call. 1 means the thread runs now; with 2 it is
    // still suspended, and waiting would only use up the timeout.
    const DWORD previous = ::ResumeThread(m_hThread);
    // The thread may delete itself once running: only the copied handle is used from here.
    if (previous == 1 && queueReady)
        ::WaitForSingleObject(queueReady, kQueueReadyWaitMs);
    return previous;
}

int CWinThread::ExitInstance() {
    // After PostQuitMessage(3) this gives 3. If no WM_QUIT was taken, it is the wParam of whatever
    // message this thread pumped last.
    return static_cast<int>(AfxGetCurrentMessage()->wParam);
}

int CWinThread::Run() {
    while (AfxPumpMessage()) {
    }
    return ExitInstance();
}

DWORD CWinThread::RunThread() {
    t_currentThread = this;
    DWORD code = 0;
    if (m_pfnThreadProc) {
        code = m_pfnThreadProc(m_pThreadParams);
    } else {
        // The peek makes the system create this thread's message queue, and only then is the event
        // set, so a thread released by it can post messages here.
        MSG peek;
        ::PeekMessageA(&peek, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
        ::SetEvent(m_queueReady);
        code = static_cast<DWORD>(InitInstance() ? Run() : ExitInstance());
    }
    t_currentThread = nullptr;
    // The exit code is held in a local variable because no member may be read after the delete.
    if (m_bAutoDelete)
        delete this;
    return code;
}

BOOL CWinThread::DispatchThreadMessageEx(MSG* pMsg) {
    LRESULT ignored = 0;
    return DispatchMapMessage(pMsg->message, 0, 0, pMsg->wParam, pMsg->lParam, &ignored);
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    // Thread messages have no window, so DispatchMessageA would not deliver them; they go to this
    // object's map instead.
    if (!pMsg->hwnd)
        return DispatchThreadMessageEx(pMsg);
    CWnd* mainWnd = GetMainWnd();
    return CWnd::WalkPreTranslateTree(mainWnd ? mainWnd->m_hWnd : nullptr, pMsg);
}

namespace {

// Starts a new thread object suspended, sets its priority and resumes it unless the caller
// wants it suspended; deletes the object when no thread starts.
CWinThread* StartThreadObject(CWinThread* thread, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                              LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
    // Starting suspended lets the priority take effect before the thread runs any of its code.
    if (!thread->CreateThread(CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        thread->ResumeThread();
    // With m_bAutoDelete set, a resumed thread may already have deleted this object. Callers that
    // need the pointer start it suspended and clear the flag first.
    return thread;
}

} // namespace

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
    return StartThreadObject(new CWinThread(pfnThreadProc, pParam), nPriority, nStackSize, dwCreateFlags,
                             lpSecurityAttrs);
}

CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
    // The check comes before CreateObject because the result is cast to CWinThread without a
    // further test.
    if (!pThreadClass || !pThreadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread)))
        return nullptr;
    auto* thread = static_cast<CWinThread*>(pThreadClass->CreateObject());
    if (!thread)
        return nullptr;
    return StartThreadObject(thread, nPriority, nStackSize, dwCreateFlags, lpSecurityAttrs);
}

BOOL AfxPreTranslateMessage(MSG* pMsg) {
    if (CWinThread* thread = AfxGetThread())
        return thread->PreTranslateMessage(pMsg);
    return pMsg->hwnd && CWnd::WalkPreTranslateTree(nullptr, pMsg);
}

BOOL AfxPumpMessage() {
    MSG& msg = t_currentMessage;
    BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    // GetMessageA answers -1 on an error, which would count as true in a plain test; here it ends
    // the loop just as WM_QUIT does.
    if (got == 0 || got == -1)
        return FALSE;
    // TRUE means the message was already handled, so it is neither translated nor dispatched.
    if (!AfxPreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return TRUE;
}
