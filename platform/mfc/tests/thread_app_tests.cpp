// Threads, events, the application object and its message boxes.
#include "platform/mfc/mfc.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "platform/win/thread_timer.h"

#include "test_dialog_ids.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Runs worker threads, a message-loop thread and a whole application object, and checks their
// results from the test thread. Workers get a pointer to state or an event owned by the test,
// while the message-loop thread is driven by posted messages. Threads the test wants to inspect
// are created suspended, have m_bAutoDelete cleared, and are then resumed, waited for and deleted
// by the test. The application object is either run through AfxWinMain, where InitInstance posts
// the messages that lead to its end, or used without a loop to show intercepted message boxes.
struct WorkerState {
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    CEvent started{FALSE, TRUE};
};

UINT __cdecl CountUntilStopped(LPVOID param) {
    auto* state = static_cast<WorkerState*>(param);
    // Signalled after the first round, so the owner's stop always finds some work done.
    while (!state->stop.load()) {
        if (++state->rounds == 1)
            state->started.SetEvent();
        Sleep(1);
    }
    return 1234;
}

UINT __cdecl SignalAndEnd(LPVOID param) {
    static_cast<CEvent*>(param)->SetEvent();
    return 0;
}

constexpr UINT WM_APP_THREAD = WM_APP + 9;
constexpr UINT WM_CONSUMED = WM_APP + 10;

class CMainTestWnd : public CWnd {
public:
    int consumed = 0;
    int dispatchedConsumed = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_CONSUMED) {
            ++consumed;
            return TRUE;
        }
        return FALSE;
    }

protected:
    // Exists so that a dispatch would be noticed; without a handler the expected count of 0 would
    // prove nothing.
    afx_msg LRESULT OnConsumed(WPARAM, LPARAM) {
        ++dispatchedConsumed;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMainTestWnd, CWnd)
ON_MESSAGE(WM_CONSUMED, OnConsumed)
END_MESSAGE_MAP()

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("Suite Test") {}
    CMainTestWnd mainWnd;
    WPARAM threadMessageValue = 0;

    BOOL InitInstance() override {
        if (!mainWnd.CreateEx(0, nullptr, "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr))
            return FALSE;
        m_pMainWnd = &mainWnd;
        // Both messages wait in the queue until the loop runs. The order matters: handling the
        // thread message destroys the window, so the window's own message has to come first.
        mainWnd.PostMessage(WM_CONSUMED);
        ::PostThreadMessageA(GetCurrentThreadId(), WM_APP_THREAD, 77, 0);
        return TRUE;
    }

protected:
    afx_msg void OnAppThreadMessage(WPARAM wParam, LPARAM) {
        threadMessageValue = wParam;
        m_pMainWnd->DestroyWindow();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_THREAD_MESSAGE(WM_APP_THREAD, OnAppThreadMessage)
END_MESSAGE_MAP()

// A user-interface thread: its thread messages reach its map through the message loop.
class CUiTestThread : public CWinThread {
    DECLARE_DYNCREATE(CUiTestThread)
public:
    static std::atomic<int> s_initCount;
    std::atomic<WPARAM> lastValue{0};
    std::atomic<DWORD> handlerThread{0};

    BOOL InitInstance() override {
        ++s_initCount;
        return TRUE;
    }
    // The offset shows that the exit code passes through here: a quit code of 7 ends the thread
    // with 1007.
    int ExitInstance() override { return CWinThread::ExitInstance() + 1000; }

protected:
    afx_msg void OnAppThreadMessage(WPARAM wParam, LPARAM) {
        // Stored before lastValue, because the test waits for lastValue and then reads this id.
        handlerThread = GetCurrentThreadId();
        lastValue = wParam;
    }
    DECLARE_MESSAGE_MAP()
};
std::atomic<int> CUiTestThread::s_initCount{0};
IMPLEMENT_DYNCREATE(CUiTestThread, CWinThread)

BEGIN_MESSAGE_MAP(CUiTestThread, CWinThread)
ON_THREAD_MESSAGE(WM_APP_THREAD, OnAppThreadMessage)
END_MESSAGE_MAP()

} // namespace

TEST(AfxBeginThread, UserInterfaceThreadRunsItsLoopUntilQuit) {
    const int initsBefore = CUiTestThread::s_initCount;
    CWinThread* created =
        AfxBeginThread(RUNTIME_CLASS(CUiTestThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(created, nullptr);
    auto* thread = static_cast<CUiTestThread*>(created);
    // Must be cleared while the thread is still suspended; once it runs, it could end and delete
    // the object that the test goes on using.
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    // Posted right after the resume: the queue exists already.
    EXPECT_TRUE(thread->PostThreadMessage(WM_APP_THREAD, 55, 0));
    ASSERT_TRUE(sv::win::PumpUntil([&] { return thread->lastValue == 55; }, 10000));
    EXPECT_EQ(thread->m_nThreadID, thread->handlerThread.load());
    EXPECT_EQ(initsBefore + 1, CUiTestThread::s_initCount.load());
    EXPECT_TRUE(thread->PostThreadMessage(WM_QUIT, 7, 0));
    ASSERT_EQ(sv::win::WaitWithMessages(thread->m_hThread, 10000), sv::win::WaitResult::Signaled);
    DWORD code = 0;
    GetExitCodeThread(thread->m_hThread, &code);
    EXPECT_EQ(1007u, code);
    delete thread;
}

TEST(AfxBeginThread, OnlyThreadClassesStart) {
    EXPECT_EQ(nullptr, AfxBeginThread(RUNTIME_CLASS(CWnd)));
    // The cast picks the overload for a runtime class, as a bare nullptr would also fit a thread
    // function.
    EXPECT_EQ(nullptr, AfxBeginThread(static_cast<CRuntimeClass*>(nullptr)));
}

TEST(AfxBeginThread, WorkerStopsCooperatively) {
    WorkerState state;
    CWinThread* thread =
        AfxBeginThread(CountUntilStopped, &state, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    EXPECT_NE(thread->m_hThread, nullptr);
    EXPECT_NE(thread->m_nThreadID, 0u);
    thread->ResumeThread();
    // Waiting for the first round keeps the stop flag from being set before the worker has counted
    // anything.
    ASSERT_EQ(sv::win::WaitWithMessages(state.started.m_hObject, 10000), sv::win::WaitResult::Signaled);
    state.stop.store(true);
    // The worker uses state, a local of this test, so the thread has to end before the test
    // returns.
    ASSERT_EQ(sv::win::WaitWithMessages(thread->m_hThread, 10000), sv::win::WaitResult::Signaled);
    DWORD code = 0;
    GetExitCodeThread(thread->m_hThread, &code);
    EXPECT_EQ(code, 1234u);
    EXPECT_GT(state.rounds.load(), 0);
    delete thread;
}

TEST(AfxBeginThread, AutoDeletingThreadRunsToItsEnd) {
    CEvent done(FALSE, TRUE);
    // The pointer is only compared with null and not kept, since the object deletes itself when
    // the thread ends.
    ASSERT_NE(AfxBeginThread(SignalAndEnd, &done), nullptr);
    EXPECT_TRUE(done.Lock(10000));
}

TEST(CEvent, ManualAndAutomaticReset) {
    struct Case {
        BOOL manual;
        BOOL setAfterOneLock;
    };
    // A manual event stays set after a lock, so a second lock succeeds; an automatic one is reset
    // by the first.
    const Case cases[] = {{TRUE, TRUE}, {FALSE, FALSE}};
    for (const Case& c : cases) {
        CEvent event(FALSE, c.manual);
        EXPECT_FALSE(event.Lock(0));
        event.SetEvent();
        EXPECT_TRUE(event.Lock(0));
        EXPECT_EQ(event.Lock(0), c.setAfterOneLock) << "manual " << c.manual;
        // Needed for the manual case, where the event is still set and the last lock would
        // otherwise succeed.
        event.ResetEvent();
        CSingleLock lock(&event);
        EXPECT_FALSE(lock.Lock(0));
    }
}

TEST(CWinApp, RunDispatchesThreadMessagesAndEndsWithTheMainWindow) {
    CTestApp app;
    EXPECT_EQ(AfxGetApp(), &app);
    char cmdLine[] = "/6405";
    int code = AfxWinMain(GetModuleHandleA(nullptr), nullptr, cmdLine, SW_HIDE);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(app.threadMessageValue, 77u);
    EXPECT_EQ(app.mainWnd.consumed, 1) << "PreTranslateMessage of the main window saw the message";
    EXPECT_EQ(app.mainWnd.dispatchedConsumed, 0) << "and it was not dispatched";
    EXPECT_STREQ(app.m_lpCmdLine, "/6405");
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST(AfxMessageBox, GoesThroughTheInterceptableGate) {
    CTestApp app;
    ASSERT_TRUE(app.mainWnd.CreateEx(0, nullptr, "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // InitInstance does not run here, so the window is attached by hand, to be the owner of the
    // boxes, and detached at the end.
    app.m_pMainWnd = &app.mainWnd;
    sv::win::MessageBoxInterceptor boxes;
    // Only the first box uses this answer; the later two expect the interceptor's default, IDOK.
    boxes.QueueAnswer(IDNO);
    EXPECT_EQ(AfxMessageBox("Remove the profile?", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(AfxMessageBox(IDS_GREETING), IDOK);
    EXPECT_EQ(app.mainWnd.MessageBox("from a window", "Own caption"), IDOK);
    auto shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Remove the profile?");
    EXPECT_EQ(shown[0].caption, "Suite Test");
    EXPECT_EQ(shown[0].flags, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(shown[0].owner, app.mainWnd.m_hWnd);
    EXPECT_EQ(shown[1].text, "Hello from the table");
    EXPECT_EQ(shown[2].caption, "Own caption");
    app.m_pMainWnd = nullptr;
}
