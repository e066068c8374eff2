// TTimer: ticks through the message loop, stops when disabled, and starts its period again
// when it is enabled anew. Waits pump messages with a bound; none sleeps.
#include "platform/vcl/timer.h"
#include "platform/win/message_loop.h"
#include "platform/win/tick_clock.h"

#include <gtest/gtest.h>

using namespace sv::vcl;

namespace {

constexpr DWORD kTickWaitMs = 5000;

struct TickLog {
    int ticks = 0;
    ULONGLONG lastTick = 0;
    TNotifyEvent Handler() {
        return [this](TObject*) {
            ++ticks;
            lastTick = sv::win::TickCountMs();
        };
    }
};

// Pumps for `ms` whatever arrives.
void PumpFor(DWORD ms) {
    sv::win::PumpUntil([] { return false; }, ms);
}

} // namespace

TEST(Timer, TicksOnlyWhileEnabledWithIntervalAndHandler) {
    TComponent owner(nullptr);
    TTimer timer(&owner);
    EXPECT_FALSE(timer.Running()) << "no handler yet";
    TickLog log;
    timer.Interval = 20;
    timer.OnTimer = log.Handler();
    EXPECT_TRUE(timer.Running());
    ASSERT_TRUE(sv::win::PumpUntil([&] { return log.ticks >= 2; }, kTickWaitMs)) << log.ticks;

    timer.Enabled = false;
    EXPECT_FALSE(timer.Running());
    int ticks = log.ticks;
    PumpFor(100);
    EXPECT_EQ(log.ticks, ticks);

    timer.Enabled = true;
    timer.Interval = 0;
    EXPECT_FALSE(timer.Running()) << "interval 0 stops the timer";
}

TEST(Timer, ReEnablingStartsThePeriodAgain) {
    constexpr unsigned kIntervalMs = 400;
    constexpr unsigned kPauseMs = 250;
    constexpr unsigned kTimerSlackMs = 40;
    TComponent owner(nullptr);
    TTimer timer(&owner);
    TickLog log;
    timer.Interval = kIntervalMs;
    timer.OnTimer = log.Handler();
    ASSERT_TRUE(sv::win::PumpUntil([&] { return log.ticks == 1; }, kTickWaitMs));

    // Part of a period passes; without a restart the next tick would come
    // kIntervalMs - kPauseMs after the re-enable.
    PumpFor(kPauseMs);
    ASSERT_EQ(log.ticks, 1) << "a tick came early; the timer period is not what was set";
    timer.Enabled = false;
    timer.Enabled = true;
    ULONGLONG restarted = sv::win::TickCountMs();
    ASSERT_TRUE(sv::win::PumpUntil([&] { return log.ticks == 2; }, kTickWaitMs));
    ULONGLONG waited = log.lastTick - restarted;
    EXPECT_GE(waited + kTimerSlackMs, kIntervalMs) << "next tick " << waited << " ms after the re-enable";
}

TEST(Timer, HandlerMayDisableItsOwnTimer) {
    TComponent owner(nullptr);
    auto* timer = new TTimer(&owner);
    int ticks = 0;
    timer->Interval = 10;
    timer->OnTimer = [&](TObject* sender) {
        ++ticks;
        EXPECT_EQ(sender, timer);
        timer->Enabled = false;
    };
    ASSERT_TRUE(sv::win::PumpUntil([&] { return ticks == 1; }, kTickWaitMs));
    PumpFor(60);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(owner.ComponentCount(), 1);
}
