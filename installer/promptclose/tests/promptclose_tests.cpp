// promptclose: its form, the search rule through the form's clock seam, and the program as
// a real process that ends a prompt's loop or ends by itself.
#include "installer/promptclose/Unit1.h"
#include "platform/win/event.h"
#include "platform/win/message_box.h"
#include "platform/win/window_class.h"
#include "platform/win/window_text.h"
#include "platform/win/worker_thread.h"
#include "platform/win/tick_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

using namespace sv::vcl;

namespace {

// Each wait on a prompt thread is bounded by this, so a thread that never starts or never ends
// fails a check instead of hanging the test run.
constexpr DWORD kThreadWaitMs = 5000;
constexpr DWORD kProcessWaitMs = 20000;
constexpr DWORD kPollMs = 10;
constexpr const char* kPromptClass = "SvPromptCloseTestPrompt";
constexpr const char* kLimitVariable = "SV_PROMPTCLOSE_LIMIT_SECONDS";

// A top-level window on a thread of its own, as cardwait's prompt is; the thread's exit code
// is 1 when WM_QUIT ended its loop.
class PromptThread {
public:
    // Returns only after the window has been attempted, so a search begun after construction can
    // already find the title.
    explicit PromptThread(const char* title) : m_title(title) {
        m_thread =
            sv::win::StartThread([this] { return Body(); }, THREAD_PRIORITY_NORMAL, false, &m_threadId);
        EXPECT_TRUE(m_ready.Wait(kThreadWaitMs)) << "prompt window not created";
    }
    // The thread runs on this object's title and event, so it has to be told to quit and waited
    // for before the members go away.
    ~PromptThread() {
        if (Running())
            PostThreadMessageA(m_threadId, WM_QUIT, 0, 0);
        WaitForSingleObject(m_thread.Get(), kThreadWaitMs);
    }

    bool Running() const { return WaitForSingleObject(m_thread.Get(), 0) == WAIT_TIMEOUT; }
    // The exit code is read only after the thread has ended. The odd start value matches none of
    // Body's codes 1, 2 and 3, so a failed read cannot pass for a quit.
    bool EndedByQuit(DWORD waitMs) const {
        if (WaitForSingleObject(m_thread.Get(), waitMs) != WAIT_OBJECT_0)
            return false;
        DWORD code = 0xdeadbeef;
        GetExitCodeThread(m_thread.Get(), &code);
        return code == 1;
    }

private:
    DWORD Body() {
        sv::win::WindowClassSpec windowClass;
        windowClass.name = kPromptClass;
        // DefWindowProcA answers WM_CLOSE by destroying the window and posts no WM_QUIT, so merely
        // closing the window leaves the loop running. Exit code 1 therefore shows that WM_QUIT
        // itself reached the thread.
        windowClass.proc = &DefWindowProcA;
        sv::win::RegisterWindowClass(windowClass);
        HWND hwnd = CreateWindowExA(0, kPromptClass, m_title.c_str(), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE,
                                    0, 0, 200, 100, nullptr, nullptr, sv::win::CurrentModule(), nullptr);
        // Set even when creation failed, so the constructor does not sit out its whole wait; the
        // thread then ends with code 2.
        m_ready.Set();
        if (!hwnd)
            return 2;
        MSG msg;
        // GetMessageA gives 0 for WM_QUIT and -1 for an error, so comparing with 0 ends the loop
        // on both.
        while (GetMessageA(&msg, nullptr, 0, 0) > 0)
            DispatchMessageA(&msg);
        DestroyWindow(hwnd);
        return msg.message == WM_QUIT ? 1 : 3;
    }

    std::string m_title;
    sv::win::Event m_ready;
    sv::win::UniqueHandle m_thread;
    DWORD m_threadId = 0;
};

// Turns a build path into one CreateProcess accepts: "/b/x.exe" becomes "Z:\b\x.exe", Z: being
// where Wine maps the root by default. "C:/b/x.exe" only has its slashes turned, and an empty path
// stays empty.
std::string WindowsPath(std::string path) {
    for (char& c : path) {
        if (c == '/')
            c = '\\';
    }
    return path.size() > 0 && path[0] == '\\' ? "Z:" + path : path;
}

// exitCode means something only when ended is true. elapsedMs counts from just before the process
// is created and includes the time spent in the callback.
struct ProcessResult {
    bool ended;
    DWORD exitCode;
    ULONGLONG elapsedMs;
};

// Runs promptclose to its end; `whileRunning` is called once it has started.
ProcessResult RunPromptClose(const std::function<void(HANDLE process)>& whileRunning = {}) {
    // No separate application name is passed, so the program is taken from this line and the
    // quotes keep a path with spaces in one piece.
    std::string commandLine = "\"" + WindowsPath(SV_PROMPTCLOSE_EXE) + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ULONGLONG started = sv::win::TickCountMs();
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        ADD_FAILURE() << "CreateProcess " << commandLine << " failed: " << GetLastError();
        return {false, 0xdeadbeef, 0};
    }
    sv::win::UniqueHandle processHandle(process.hProcess);
    sv::win::UniqueHandle threadHandle(process.hThread);
    // Runs on this thread, so the process wait below starts only when the callback returns.
    if (whileRunning)
        whileRunning(process.hProcess);
    bool ended = WaitForSingleObject(process.hProcess, kProcessWaitMs) == WAIT_OBJECT_0;
    ULONGLONG elapsed = sv::win::TickCountMs() - started;
    DWORD code = 0xdeadbeef;
    if (ended)
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 1); // the test's own child, left hanging by a fault
    return {ended, code, elapsed};
}

// Sets an environment variable for the child processes of one test.
class ScopedEnvironment {
public:
    // Must be constructed before RunPromptClose, since the child receives its copy of the
    // environment when it is created. Only the pointer to the name is kept, so the name has to
    // outlive this object.
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        SetEnvironmentVariableA(name, value);
    }
    // Removes the variable; a value it had before the test is not put back.
    ~ScopedEnvironment() { SetEnvironmentVariableA(m_name, nullptr); }

private:
    const char* m_name;
};

// Puts the form on a clock the test moves by hand. Tests set `now`, call FormCreate to start the
// search at that moment, then call Timer1Timer directly, so no message loop or real waiting is
// involved.
struct FormFixture : ::testing::Test {
    TApplication app;
    TForm1* form = nullptr;
    uint32_t now = 0;

    void SetUp() override {
        app.ShowMainForm = false;
        app.CreateForm(Form1);
        form = Form1;
        form->TickCount = [this] { return now; };
    }
    void TearDown() override {
        // A WM_QUIT left in this thread's queue would end the next message loop run on it.
        if (app.Terminated())
            app.Run(); // takes the WM_QUIT that Terminate posted
        Form1 = nullptr;
    }
};

} // namespace

TEST_F(FormFixture, FormIsTheHiddenForm1WithItsSearchTimer) {
    EXPECT_STREQ(form->ClassName(), "TForm1");
    EXPECT_EQ(sv::win::GetClassNameString(form->Handle()), "TForm1");
    EXPECT_EQ(sv::win::GetWindowTextString(form->Handle()), "Form1");
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    RECT client{};
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, 108);
    EXPECT_EQ(client.bottom, 23);
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
    EXPECT_EQ(form->FindComponent("Timer1"), form->Timer1);
    EXPECT_EQ(form->Timer1->Interval.Get(), 25u);
    EXPECT_TRUE(form->Timer1->Running());
    EXPECT_EQ(app.MainForm(), form);
}

TEST_F(FormFixture, SearchEndsAfterTwentyOneWholeSecondsAcrossATickWrap) {
    struct Step {
        uint32_t now;
        bool terminated;
    };
    // 4096 ms before the 32-bit tick count wraps to 0. A later count n after the wrap is therefore
    // n + 4096 ms into the search: 16903 gives 20999 ms and 16904 gives 21000 ms.
    const uint32_t start = 0xFFFFF000u;
    const Step kSteps[] = {
        {start + 25u, false}, {start + 4095u, false}, // last tick before the wrap
        {4096u, false},                               // 8.192 s
        {16903u, false},                              // 20.999 s
        {16904u, true},                               // 21 s
    };
    now = start;
    form->FormCreate(form);
    for (const Step& step : kSteps) {
        now = step.now;
        form->Timer1Timer(form->Timer1);
        EXPECT_EQ(app.Terminated(), step.terminated) << "tick count " << step.now;
        EXPECT_EQ(form->Timer1->Enabled.Get(), !step.terminated) << "tick count " << step.now;
    }
}

TEST_F(FormFixture, FoundPromptGetsWmQuitAndTheApplicationEnds) {
    PromptThread prompt(TForm1::kPromptTitle);
    now = 1000;
    form->FormCreate(form);
    // One millisecond short of the time limit, so the end seen below comes from finding the prompt
    // and not from running out of time.
    now = 1000 + 20999;
    form->Timer1Timer(form->Timer1);
    EXPECT_TRUE(prompt.EndedByQuit(kThreadWaitMs));
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(form->Timer1->Enabled);
}

TEST(PromptCloseProcess, ClosesThePromptTheTestShows) {
    sv::win::MessageBoxInterceptor boxes;
    PromptThread prompt(TForm1::kPromptTitle);
    ProcessResult result = RunPromptClose();
    ASSERT_TRUE(result.ended) << "promptclose still running after " << result.elapsedMs << " ms";
    EXPECT_EQ(result.exitCode, 0u);
    EXPECT_TRUE(prompt.EndedByQuit(kThreadWaitMs));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(PromptCloseProcess, EndsByItselfWhenNoPromptAppears) {
    // Same window class as the wanted prompt but another title, so it shows that the title
    // decides.
    PromptThread other("Install Adapter 2");
    ScopedEnvironment limit(kLimitVariable, "0");
    HWND form = nullptr;
    std::string formName;
    HWND application = nullptr;
    HWND formOwner = nullptr;
    ProcessResult result = RunPromptClose([&](HANDLE process) {
        // Its windows as another process sees them, while it looks for the prompt; the name
        // is attached just after the window is made.
        ULONGLONG deadline = sv::win::TickCountMs() + kThreadWaitMs;
        auto named = [&] {
            form = FindWindowA("TForm1", "Form1");
            formName = ControlName(form);
            return !formName.empty();
        };
        // Waiting on the process doubles as the pause between looks, and it ends the loop at once
        // if the process exits before its form is seen.
        while (!named() && sv::win::TickCountMs() < deadline &&
               WaitForSingleObject(process, kPollMs) == WAIT_TIMEOUT) {
        }
        // Looked up inside the callback because these windows vanish with the process, which lives
        // for only about a second under this limit.
        application = FindWindowA("TApplication", "promptclose");
        formOwner = GetWindow(form, GW_OWNER);
    });
    ASSERT_NE(form, nullptr) << "no TForm1 window seen";
    EXPECT_EQ(formName, "Form1");
    EXPECT_NE(application, nullptr);
    EXPECT_EQ(formOwner, application);
    ASSERT_TRUE(result.ended) << "promptclose still running after " << result.elapsedMs << " ms";
    EXPECT_EQ(result.exitCode, 0u);
    // Whole elapsed seconds must exceed the limit, and with a limit of 0 that first happens at
    // 1000 ms.
    EXPECT_GE(result.elapsedMs, 1000u) << "a limit of 0 ends after one whole second";
    EXPECT_TRUE(other.Running()) << "a window with another title is left alone";
}
