// Worker threads with a cooperative stop, and events.
#include "platform/win/event.h"
#include "platform/win/worker_thread.h"

#include <gtest/gtest.h>

using namespace sv::win;

TEST(WorkerThread, StopsWhenAsked) {
    // Declared before the worker and so destroyed after it: the body uses the event by reference,
    // and the worker's destructor still waits for the body.
    Event started;
    WorkerThread worker;
    ASSERT_TRUE(worker.Start([&](const std::atomic<bool>& stop) {
        started.Set();
        while (!stop.load())
            Sleep(1);
        return DWORD{42};
    }));
    // Once the event is set the body is known to be running, and it cannot return before the stop
    // request.
    ASSERT_TRUE(started.Wait(10000));
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_EQ(worker.ExitCode(), static_cast<DWORD>(STILL_ACTIVE));
    worker.RequestStop();
    EXPECT_TRUE(worker.StopRequested());
    EXPECT_TRUE(worker.Join(10000));
    EXPECT_FALSE(worker.IsRunning());
    // The body's return value becomes the thread's exit code.
    EXPECT_EQ(worker.ExitCode(), 42u);
}

TEST(WorkerThread, JoinTimesOutWhileTheBodyRuns) {
    Event release;
    WorkerThread worker;
    // This body ignores the stop flag, so only `release` ends it; without the Set below, the
    // worker's destructor would wait for its whole time limit.
    ASSERT_TRUE(worker.Start([&](const std::atomic<bool>&) {
        release.Wait(INFINITE);
        return DWORD{0};
    }));
    EXPECT_FALSE(worker.Join(20));
    // A refused Start keeps the first thread, which the last Join then waits for.
    EXPECT_FALSE(worker.Start([](const std::atomic<bool>&) { return DWORD{1}; })) << "already running";
    release.Set();
    EXPECT_TRUE(worker.Join(10000));
}

TEST(WorkerThread, DestructorAsksTheThreadToStop) {
    std::atomic<bool> finished{false};
    {
        WorkerThread worker;
        ASSERT_TRUE(worker.Start([&](const std::atomic<bool>& stop) {
            while (!stop.load())
                Sleep(1);
            finished.store(true);
            return DWORD{0};
        }));
    }
    // The destructor joins after requesting the stop, so the store has happened by now.
    EXPECT_TRUE(finished.load());
}

TEST(Event, ManualAndAutomaticReset) {
    struct Case {
        EventReset mode;
        bool setAfterOneWait;
    };
    // A successful wait leaves a manual event set, so the second wait succeeds too; an automatic
    // event is used up by the first.
    const Case cases[] = {{EventReset::Manual, true}, {EventReset::Automatic, false}};
    for (const Case& c : cases) {
        Event event(c.mode);
        ASSERT_TRUE(event.IsValid());
        EXPECT_FALSE(event.Wait(0));
        EXPECT_TRUE(event.Set());
        EXPECT_TRUE(event.Wait(0));
        EXPECT_EQ(event.Wait(0), c.setAfterOneWait) << static_cast<int>(c.mode);
        event.Reset();
        EXPECT_FALSE(event.Wait(0));
    }
}
