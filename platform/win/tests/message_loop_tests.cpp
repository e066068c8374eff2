// The message pump and pumping waits.
#include "platform/win/event.h"
#include "platform/win/message_loop.h"
#include "platform/win/thread_timer.h"
#include "platform/win/window_object.h"
#include "platform/win/worker_thread.h"
#include "platform/win/tick_clock.h"

#include <gtest/gtest.h>

using namespace sv::win;

namespace {

constexpr UINT kPing = WM_APP + 1;

// Replies to each ping with the running count, so the first sender gets 1.
class PingWindow : public WindowObject {
public:
    int pings = 0;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kPing)
            return ++pings;
        return DefaultHandling(message, wParam, lParam);
    }
};

// Leaves no WM_QUIT behind for the next test.
void DropQuit() {
    // The filter takes only WM_QUIT and leaves other posted messages in the queue.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

} // namespace

TEST(WaitWithMessages, DispatchesSentMessagesWhileWaiting) {
    PingWindow window;
    HWND hwnd = window.CreateAttached(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    Event done;
    // The worker's SendMessage blocks until this thread dispatches it: a wait that did not
    // pump would time out.
    WorkerThread worker;
    ASSERT_TRUE(worker.Start([&](const std::atomic<bool>&) {
        LRESULT reply = SendMessageA(hwnd, kPing, 0, 0);
        done.Set();
        return static_cast<DWORD>(reply);
    }));
    // The sent ping wakes the wait and is dispatched while the queue is pumped. That frees the
    // worker to set the event, which ends the wait; the reply of 1 becomes its exit code.
    EXPECT_EQ(WaitWithMessages(done.Handle(), 10000), WaitResult::Signaled);
    EXPECT_TRUE(worker.Join(10000));
    EXPECT_EQ(window.pings, 1);
    EXPECT_EQ(worker.ExitCode(), 1u);
    DestroyWindow(hwnd);
}

TEST(WaitWithMessages, TimesOutWithinItsBound) {
    Event never;
    ULONGLONG start = sv::win::TickCountMs();
    EXPECT_EQ(WaitWithMessages(never.Handle(), 50), WaitResult::Timeout);
    ULONGLONG elapsed = sv::win::TickCountMs() - start;
    // The lower bound is under the 50 ms asked for because tick counts advance in coarse steps;
    // the upper one leaves room for a busy machine.
    EXPECT_GE(elapsed, 40u);
    EXPECT_LT(elapsed, 5000u);
}

TEST(WaitWithMessages, ReportsWhichHandleWasSignalled) {
    Event first;
    // Only the second event starts signalled, so the index must be 1, its place in the array.
    Event second(EventReset::Manual, true);
    HANDLE handles[] = {first.Handle(), second.Handle()};
    WaitOutcome outcome = WaitWithMessages(handles, 2, 1000);
    EXPECT_EQ(outcome.result, WaitResult::Signaled);
    EXPECT_EQ(outcome.index, 1u);
}

TEST(WaitWithMessages, QuitEndsTheWaitAndStaysQueued) {
    Event never;
    PostQuitMessage(7);
    EXPECT_EQ(WaitWithMessages(never.Handle(), 5000), WaitResult::Quit);
    MSG msg{};
    // The wait removes WM_QUIT to see it and posts it again with the same code, so 7 must still be
    // found here.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    DropQuit();
}

TEST(WaitWithMessages, RefusesTooManyHandles) {
    // One of the wait slots is needed for the message queue, so a full array of
    // MAXIMUM_WAIT_OBJECTS is one too many. The count is refused before the null handles are used.
    HANDLE handles[MAXIMUM_WAIT_OBJECTS] = {};
    EXPECT_EQ(WaitWithMessages(handles, MAXIMUM_WAIT_OBJECTS, 0).result, WaitResult::Failed);
}

TEST(ThreadTimer, TicksInsideAPumpingWaitAndStops) {
    ThreadTimer timer;
    int ticks = 0;
    // The timer is stopped from inside its own callback, on the third tick.
    ASSERT_TRUE(timer.Start(10, [&] {
        if (++ticks == 3)
            timer.Stop();
    }));
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }, 10000)) << "ticks " << ticks;
    EXPECT_FALSE(timer.IsRunning());
    // The condition is never true, so this pumps for the full 50 ms, time enough for a timer that
    // was still running to tick again.
    PumpUntil([] { return false; }, 50);
    EXPECT_EQ(ticks, 3);
}

TEST(RunMessageLoop, ReturnsTheQuitCode) {
    ThreadTimer timer;
    timer.Start(10, [&] {
        // Stopped before the quit is posted, so that no later tick posts a second one.
        timer.Stop();
        PostQuitMessage(21006);
    });
    EXPECT_EQ(RunMessageLoop(), 21006);
}

TEST(PumpPendingMessages, PreTranslateMayConsumeAMessage) {
    PingWindow window;
    HWND hwnd = window.CreateAttached(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    PostMessageA(hwnd, kPing, 1, 0);
    PostMessageA(hwnd, kPing, 2, 0);
    int consumed = 0;
    // Only the ping with wParam 1 is consumed. The other is dispatched, so one message is counted
    // on each side.
    EXPECT_TRUE(PumpPendingMessages([&](MSG& msg) {
        if (msg.message == kPing && msg.wParam == 1) {
            ++consumed;
            return true;
        }
        return false;
    }));
    EXPECT_EQ(consumed, 1);
    EXPECT_EQ(window.pings, 1);
    DestroyWindow(hwnd);
}
