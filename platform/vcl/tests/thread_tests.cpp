// TThread: Execute only after Resume, Synchronize on the creating thread from every kind of
// message loop (a pumping wait, a modal form, a message box), exceptions handed back, and an
// object freed on termination. Every wait is bounded.
#include "platform/vcl/form.h"
#include "platform/vcl/thread.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

using namespace sv::vcl;

namespace {

// Reached only when something hangs; a passing test ends its waits much earlier.
constexpr DWORD kEndWaitMs = 10000;

// Runs `body` as its Execute.
class TLambdaThread : public TThread {
public:
    // The base constructor has already created the thread when m_body is initialized. That works
    // because the thread is suspended and cannot reach Execute before Resume.
    explicit TLambdaThread(std::function<void(TLambdaThread&)> body) : m_body(std::move(body)) {}
    using TThread::Synchronize;
    // Atomic because the worker writes it while the test's thread may read it.
    std::atomic<int> executed{0};
    // Points outside the object, so a test can still read the flag after the object has deleted
    // itself.
    std::atomic<bool>* destroyed = nullptr;
    ~TLambdaThread() override {
        if (destroyed)
            *destroyed = true;
    }

protected:
    void Execute() override {
        ++executed;
        m_body(*this);
    }

private:
    // Destroyed before ~TThread does its own wait, so a test that resumes a worker waits for its
    // end before the worker goes out of scope.
    std::function<void(TLambdaThread&)> m_body;
};

// Has no controls, so in the modal test nothing but the synchronized method sets ModalResult.
class TModalTestForm : public TForm {
public:
    explicit TModalTestForm(TComponent* owner) : TForm(owner) {
        static const FormSpec kForm = {
            "ModalTestForm", "Modal", TFormBorderStyle::bsDialog, 0, 0, 100, 60, {}};
        // The cast gives the null table an element type; the count of 0 means it is not read.
        LoadLayout(kForm, static_cast<const ControlSpec*>(nullptr), 0);
    }
    const char* ClassName() const override { return "TModalTestForm"; }
};

} // namespace

TEST(Thread, ExecuteRunsOnlyAfterResumeAndANeverResumedThreadEndsWithoutIt) {
    {
        // Leaves its scope without a Resume, which takes the destructor through its m_abandoned
        // path: the thread wakes, skips Execute and ends.
        TLambdaThread idle([](TLambdaThread&) {});
        ASSERT_NE(idle.Handle(), nullptr);
        EXPECT_NE(idle.ThreadID(), 0u);
        // A timeout of 0 only polls: WAIT_TIMEOUT means that the thread exists and has not ended.
        EXPECT_EQ(WaitForSingleObject(idle.Handle(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "suspended";
        EXPECT_EQ(idle.executed, 0);
    }
    TLambdaThread worker([](TLambdaThread&) {});
    worker.SetPriority(TThreadPriority::tpLower);
    EXPECT_EQ(GetThreadPriority(worker.Handle()), THREAD_PRIORITY_BELOW_NORMAL);
    EXPECT_EQ(worker.GetPriority(), TThreadPriority::tpLower);
    worker.Resume();
    ASSERT_TRUE(worker.WaitFor(kEndWaitMs));
    EXPECT_EQ(worker.executed, 1);
    EXPECT_TRUE(worker.Finished());
}

TEST(Thread, SynchronizeRunsOnTheCreatingThreadDuringAPumpingWait) {
    const DWORD windowThread = GetCurrentThreadId();
    DWORD ranOn = 0;
    DWORD executeOn = 0;
    TLambdaThread worker([&](TLambdaThread& self) {
        executeOn = GetCurrentThreadId();
        self.Synchronize([&] { ranOn = GetCurrentThreadId(); });
    });
    worker.Resume();
    // WaitFor has to pump here. The method arrives as a posted message, and a plain wait would
    // leave it in the queue until this wait's 10 seconds ran out.
    ASSERT_TRUE(worker.WaitFor(kEndWaitMs));
    EXPECT_NE(executeOn, windowThread);
    EXPECT_EQ(ranOn, windowThread);
}

TEST(Thread, SynchronizeRunsWhileTheWindowThreadSitsInAModalForm) {
    TModalTestForm form(nullptr);
    std::string seen;
    TLambdaThread worker([&](TLambdaThread& self) {
        self.Synchronize([&] {
            seen = form.Modal() ? "modal" : "not modal";
            form.ModalResult = mrOk;
        });
    });
    // Nothing pumps between Resume and ShowModal, so however early the worker posts, the method
    // stays queued until the modal loop dispatches it.
    worker.Resume();
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(seen, "modal");
    ASSERT_TRUE(worker.WaitFor(kEndWaitMs));
}

TEST(Thread, SynchronizeRunsWhileTheWindowThreadSitsInAMessageBox) {
    // The process id keeps FindWindowA from picking up the box of another test process running at
    // the same time.
    const std::string title = "Thread test box " + std::to_string(GetCurrentProcessId());
    // A box the method does not find is closed by this timer, and the test fails.
    static std::string s_title;
    // The timer callback must be a plain function pointer and so cannot capture; it reads the
    // title from this static.
    s_title = title;
    // A timer without a window gets a new id from the system, and KillTimer needs that returned
    // id. Its callback runs from the message box's own loop.
    UINT_PTR guard = SetTimer(nullptr, 0, kEndWaitMs, [](HWND, UINT, UINT_PTR, DWORD) {
        if (HWND box = FindWindowA(nullptr, s_title.c_str()))
            PostMessageA(box, WM_COMMAND, IDABORT, 0);
    });
    bool foundBox = false;
    TLambdaThread worker([&](TLambdaThread& self) {
        self.Synchronize([&] {
            HWND box = FindWindowA(nullptr, title.c_str());
            foundBox = box != nullptr;
            // Posted rather than sent, so the synchronized method returns before the box handles
            // the command.
            if (box)
                PostMessageA(box, WM_COMMAND, IDOK, 0);
        });
    });
    worker.Resume();
    int answer = sv::win::ShowMessageBox(nullptr, "waiting for the worker", title.c_str(), MB_OK);
    KillTimer(nullptr, guard);
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(foundBox);
    ASSERT_TRUE(worker.WaitFor(kEndWaitMs));
}

TEST(Thread, ExceptionOfASynchronizedMethodComesBackToExecute) {
    // The body does not catch what Synchronize rethrows, so the exception leaves Execute and Run
    // stores it as FatalException.
    TLambdaThread worker(
        [](TLambdaThread& self) { self.Synchronize([] { throw std::runtime_error("sync"); }); });
    worker.Resume();
    ASSERT_TRUE(worker.WaitFor(kEndWaitMs));
    // Checked first because rethrowing a null exception_ptr is undefined.
    ASSERT_TRUE(worker.FatalException());
    try {
        std::rethrow_exception(worker.FatalException());
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "sync");
    }
}

TEST(Thread, FreeOnTerminateDeletesTheObjectOnItsOwnThread) {
    std::atomic<bool> destroyed{false};
    auto* worker = new TLambdaThread([](TLambdaThread&) {});
    worker->destroyed = &destroyed;
    worker->FreeOnTerminate = true;
    HANDLE thread = nullptr;
    // Deleting the object closes its own handle, so the test waits on a duplicate, which needs no
    // more than SYNCHRONIZE.
    ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), worker->Handle(), GetCurrentProcess(), &thread,
                                SYNCHRONIZE, FALSE, 0));
    // From here on `worker` may already be deleted and must not be touched.
    worker->Resume();
    EXPECT_EQ(sv::win::WaitWithMessages(thread, kEndWaitMs), sv::win::WaitResult::Signaled);
    CloseHandle(thread);
    // Run deletes the object before the thread returns, so a signaled handle means the flag has
    // been set.
    EXPECT_TRUE(destroyed);
}
