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
    DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
    DWORD SuspendThread() { return ::SuspendThread(m_hThread); }
    BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
    int GetThreadPriority() const { return ::GetThreadPriority(m_hThread); }
    operator HANDLE() const { return m_hThread; }

    // Offers a message before it is dispatched: thread messages go to this object's map
    // (ON_THREAD_MESSAGE), window messages to PreTranslateMessage of the window and its parents.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    BOOL DispatchThreadMessageEx(MSG* pMsg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

protected:
    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;

private:
    DWORD RunThread();
};

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                           int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                           DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);

// The CWinThread running on the calling thread (the application on its main thread).
CWinThread* AfxGetThread();
void AfxSetThread(CWinThread* thread);

// Takes the next message (waiting for it) and dispatches it after the PreTranslateMessage
// chain; FALSE on WM_QUIT, whose code is in AfxGetCurrentMessage()->wParam.
BOOL AfxPumpMessage();
const MSG* AfxGetCurrentMessage();
// The PreTranslateMessage chain of the calling thread.
BOOL AfxPreTranslateMessage(MSG* pMsg);
