// The message-box gate and its test hook.
#include "platform/win/message_box.h"
#include "platform/win/worker_thread.h"

#include <gtest/gtest.h>

using namespace sv::win;

// Two answers are queued for three boxes, so the third falls back to the default, IDCANCEL. Its
// null text must arrive as an empty string.
TEST(MessageBoxInterceptor, RecordsAndAnswersInOrder) {
    MessageBoxInterceptor boxes(IDCANCEL);
    boxes.QueueAnswer(IDYES);
    boxes.QueueAnswer(IDNO);
    // A made-up handle will do, because the hook only records it and no window function receives
    // it.
    HWND owner = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(ShowMessageBox(owner, "first", "Caption", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(ShowMessageBox(nullptr, "second", "Caption", MB_YESNO), IDNO);
    EXPECT_EQ(ShowMessageBox(nullptr, nullptr, nullptr, MB_OK), IDCANCEL);

    auto shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].owner, owner);
    EXPECT_EQ(shown[0].text, "first");
    EXPECT_EQ(shown[0].caption, "Caption");
    EXPECT_EQ(shown[0].flags, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(shown[0].threadId, GetCurrentThreadId());
    EXPECT_EQ(shown[2].text, "");
}

// The hook belongs to the module and not to a thread, so an interceptor made here also answers the
// worker's box. The answer travels back as the thread's exit code.
TEST(MessageBoxInterceptor, CatchesBoxesOfOtherThreads) {
    MessageBoxInterceptor boxes;
    DWORD workerId = 0;
    UniqueHandle thread =
        StartThread([] { return static_cast<DWORD>(ShowMessageBox(nullptr, "from worker", "T", MB_OK)); },
                    THREAD_PRIORITY_NORMAL, false, &workerId);
    ASSERT_TRUE(thread);
    ASSERT_TRUE(JoinThread(thread.Get(), 10000));
    DWORD code = 0;
    GetExitCodeThread(thread.Get(), &code);
    EXPECT_EQ(code, static_cast<DWORD>(IDOK));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].threadId, workerId);
}

// The inner interceptor keeps the outer one's hook and puts it back at the end of the block. The
// inner box never reaches the outer one, which therefore counts 1.
TEST(MessageBoxInterceptor, NestedInterceptorsRestoreTheOuterOne) {
    MessageBoxInterceptor outer(IDRETRY);
    {
        MessageBoxInterceptor inner(IDABORT);
        EXPECT_EQ(ShowMessageBox(nullptr, "inner", "T", MB_OK), IDABORT);
    }
    EXPECT_EQ(ShowMessageBox(nullptr, "outer", "T", MB_OK), IDRETRY);
    EXPECT_EQ(outer.Count(), 1u);
}

TEST(MessageBoxInterceptor, ObserverSeesEachBox) {
    MessageBoxInterceptor boxes;
    std::string seen;
    // The observer runs on the thread that shows the box, before ShowMessageBox returns, so `seen`
    // needs no lock here.
    boxes.OnBox([&](const MessageBoxRequest& request) { seen += request.text; });
    ShowMessageBox(nullptr, "a", "T", MB_OK);
    ShowMessageBox(nullptr, "b", "T", MB_OK);
    EXPECT_EQ(seen, "ab");
}

namespace {

int g_closes = 0;
// Counts WM_CLOSE and destroys the window itself, so that the test can check both the count and
// IsWindow.
LRESULT CALLBACK CountCloses(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        ++g_closes;
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Registration succeeds on the first call only; later calls find the class already there and the
// ignored failure does no harm. With no parent the window is top-level, which EnumWindows needs to
// find it, and it need not be visible.
HWND TitledWindow(const char* title) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = CountCloses;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "SvOnlyBoxTest";
    RegisterClassA(&wc);
    return CreateWindowA("SvOnlyBoxTest", title, WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance,
                         nullptr);
}

void PumpPosted() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

} // namespace

TEST(ShowOnlyMessageBox, ClosesEveryWindowWithTheCaptionFirst) {
    g_closes = 0;
    HWND first = TitledWindow("Wireless configuration");
    HWND second = TitledWindow("Wireless configuration");
    HWND other = TitledWindow("Wireless configuration 2");
    ASSERT_TRUE(first && second && other);
    MessageBoxInterceptor boxes(IDCANCEL);
    EXPECT_EQ(ShowOnlyMessageBox(nullptr, "No wireless network is selected!", "Wireless configuration",
                                 MB_ICONERROR),
              IDCANCEL);
    // WM_CLOSE is posted and not sent, so the windows still exist until this thread dispatches its
    // queue.
    PumpPosted();
    EXPECT_EQ(g_closes, 2);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(second));
    // The comparison takes whole titles, so the trailing " 2" keeps this window open.
    EXPECT_TRUE(IsWindow(other));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Wireless configuration");
    // A null title enumerates nothing, so the count stays at 2.
    CloseWindowsTitled(nullptr);
    PumpPosted();
    EXPECT_EQ(g_closes, 2);
    DestroyWindow(other);
}
