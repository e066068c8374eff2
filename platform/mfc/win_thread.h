// CWinThread and AfxBeginThread: worker threads with MFC's shape over the platform's threads.
// Stopping is cooperative: a worker watches a flag (std::atomic) or an event its owner sets.
#pragma once

#include "platform/mfc/cmd_target.h"

class CWnd;

using AFX_THREADPROC = UINT(__cdecl*)(LPVOID);

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread() = default;
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    ~CWinThread() override;

    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    // Deleted by the thread itself when it ends (the handle is then closed: wait on a
    // duplicate, or clear this before ResumeThread).
    BOOL m_bAutoDelete = TRUE;
    CWnd* m_pMainWnd = nullptr;

    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0,
                      LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
    // Resumes the thread; a user-interface thread that starts running is waited for (bounded)
    // until its message queue exists, so thread messages posted next are not lost.
    DWORD ResumeThread();
    DWORD SuspendThread() { return ::SuspendThread(m_hThread); }
    BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
    int GetThreadPriority() const { return ::GetThreadPriority(m_hThread); }
    operator HANDLE() const { return m_hThread; }

    // Offers a message before it is dispatched: thread messages go to this object's map
    // (ON_THREAD_MESSAGE), window messages to PreTranslateMessage of the window and its parents.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    BOOL DispatchThreadMessageEx(MSG* pMsg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    // A thread without a thread function is a user-interface thread: InitInstance, then Run
    // when it answered TRUE, else ExitInstance at once.
    virtual BOOL InitInstance() { return FALSE; }
    // The thread's exit code: by default the code of the WM_QUIT that ended Run.
    virtual int ExitInstance();
    // The message loop (AfxPumpMessage) until WM_QUIT, then ExitInstance().
    virtual int Run();
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        return ::PostThreadMessageA(m_nThreadID, message, wParam, lParam);
    }

protected:
    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;

private:
    DWORD RunThread();
    // Set by a user-interface thread once its message queue exists.
    HANDLE m_queueReady = nullptr;
};

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                           int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                           DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);

// A user-interface thread of a DECLARE_DYNCREATE class derived from CWinThread; null when the
// class cannot be created or is no thread.
CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);

// The CWinThread running on the calling thread (the application on its main thread).
CWinThread* AfxGetThread();
void AfxSetThread(CWinThread* thread);

// Takes the next message (waiting for it) and dispatches it after the PreTranslateMessage
// chain; FALSE on WM_QUIT, whose code is in AfxGetCurrentMessage()->wParam.
BOOL AfxPumpMessage();
const MSG* AfxGetCurrentMessage();
// The PreTranslateMessage chain of the calling thread.
BOOL AfxPreTranslateMessage(MSG* pMsg);
