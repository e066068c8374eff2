// The timing rules of the plug-in wait, against a simulated clock.
#include "installer/cardwait/wait_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The device appears and the user closes the prompt at given times (milliseconds since
// start; -1 for never). Sleeping only moves the clock.
class FakeHost : public cardwait::WaitHost {
public:
    long deviceAppearsAt = -1;
    long userClosesAt = -1;
    long now = 0;
    bool promptShown = false;
    bool promptClosedByUser = false;
    long promptStartedAt = -1;
    long closedAt = -1;
    int counts = 0;

    int CountDevices() override {
        ++counts;
        return deviceAppearsAt >= 0 && now >= deviceAppearsAt ? 1 : 0;
    }
    void StartPrompt() override {
        promptShown = true;
        promptStartedAt = now;
    }
    bool PromptExists() override {
        if (promptShown && userClosesAt >= 0 && now >= userClosesAt)
            promptClosedByUser = true;
        return promptShown && !promptClosedByUser && closedAt < 0;
    }
    void ClosePrompt() override { closedAt = now; }
    void Sleep(unsigned ms) override { now += ms; }
};

} // namespace

TEST(RunWait, DevicePresentAtStartShowsNoPrompt) {
    FakeHost host;
    host.deviceAppearsAt = 0;
    cardwait::RunWait(host);
    EXPECT_FALSE(host.promptShown);
    EXPECT_EQ(host.now, 0);
    EXPECT_EQ(host.counts, 1);
}

TEST(RunWait, DeviceShowingUpClosesThePromptAtTheNextCount) {
    FakeHost host;
    host.deviceAppearsAt = 5000;
    cardwait::RunWait(host);
    EXPECT_TRUE(host.promptShown);
    EXPECT_EQ(host.closedAt, 5000) << "closed at the first count after the device appeared";
}

TEST(RunWait, UserClosingEarlyStillWaitsAbout15Point5Seconds) {
    struct Case {
        long userClosesAt;
        long endsAt;
    };
    // Closed during round i (0-based) ends at 15500 ms; from round 30 on, at once.
    const Case cases[] = {{2000, 15500}, {400, 15500}, {14900, 15500}, {16000, 16000}, {20200, 20500}};
    for (const Case& c : cases) {
        FakeHost host;
        host.userClosesAt = c.userClosesAt;
        cardwait::RunWait(host);
        EXPECT_EQ(host.now, c.endsAt) << "closed by the user at " << c.userClosesAt;
        EXPECT_EQ(host.closedAt, -1) << "nothing left to close";
    }
}

TEST(RunWait, NoDeviceEndsAfterSixtyRoundsAndClosesThePrompt) {
    FakeHost host;
    cardwait::RunWait(host);
    EXPECT_EQ(host.now, 60 * 500);
    EXPECT_EQ(host.closedAt, 30000);
    EXPECT_EQ(host.counts, 61);
}
