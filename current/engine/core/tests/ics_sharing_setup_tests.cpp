// Connection sharing set-up and release: the order of the calls, the waits and their bounds.
#include "current/engine/core/ics_sharing_setup.h"

#include "current/engine/core/os_version_code.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kNic[] = "{0A1B2C3D-0000-4000-8000-000000000001}";
constexpr char kPublic[] = "Local Area Connection";

// A scripted adapter and sharing service; every call is recorded in order.
class FakeSharing : public IcsSharingSteps {
public:
    void RequestAutomaticAddress() override { calls.push_back("auto"); }
    // Adds up the time instead of sleeping, so the tests can check long bounds at once. The stop
    // counter reaches 0 at the chosen wait, and only that wait returns false.
    bool Wait(unsigned ms) override {
        calls.push_back("wait " + std::to_string(ms));
        waitedMs += ms;
        return !(stopAtWait > 0 && --stopAtWait == 0);
    }
    void ReadIpInformation(IpInfoRecord* info) override {
        calls.push_back("read");
        // An empty text stands for an adapter without an address yet; each such read uses up one
        // of emptyReads.
        const char* address = emptyReads > 0 ? "" : "10.0.0.7";
        if (emptyReads > 0)
            --emptyReads;
        std::strncpy(info->Entry[0].IpAddressText, address, sizeof info->Entry[0].IpAddressText);
    }
    bool AdapterReady() override { return readyAnswers < 0 || readyAnswers-- > 0; }
    // The pair is filled in even when the answer is false, so the caller has to go by the result.
    bool GetSharing(IcsSharingPair* pair) override {
        calls.push_back("get");
        *pair = current;
        return getOk;
    }
    bool SetSharing(bool enable, const char* privateName, const char* publicName) override {
        calls.push_back(std::string(enable ? "share " : "stop ") + privateName + "|" + publicName);
        return setOk;
    }
    bool CheckIcs() override {
        // Recorded before the answer is chosen, so failed checks appear in the list too.
        calls.push_back("check");
        if (serviceDown)
            return false;
        if (checkFalseCount > 0) {
            --checkFalseCount;
            return false;
        }
        return true;
    }
    void SetPublic(const char* publicName) override { calls.push_back(std::string("public ") + publicName); }

    std::vector<std::string> calls;
    unsigned waitedMs = 0;
    int emptyReads = 0;
    int readyAnswers = -1;   // -1: always ready
    int checkFalseCount = 0; // answers false this many times first
    bool serviceDown = false;
    int stopAtWait = 0; // n > 0: the n-th wait reports a stop
    bool getOk = true;
    bool setOk = true;
    IcsSharingPair current;
};

// Copies at most one byte less than each field holds, which leaves the last byte as the pair had
// it.
void SetPair(IcsSharingPair& pair, int enabled, const char* privateName, const char* publicName) {
    pair.enabled = enabled;
    std::strncpy(pair.privateName, privateName, sizeof pair.privateName - 1);
    std::strncpy(pair.publicName, publicName, sizeof pair.publicName - 1);
}

// The longest path through the set-up. Another enabled pair is stopped under its own names and
// given 3000 ms, then the service is checked, given 500 ms to settle and checked again before the
// new pair is shared. The public name is set last.
TEST(IcsSharingSetup, StopsAnotherPairWaitsForTheServiceAndShares) {
    FakeSharing fake;
    SetPair(fake.current, 1, "{other}", "Mobile");
    IcsSharingPair state;
    EXPECT_EQ(IcsSetupResult::Shared, SetupIcsSharing(fake, kOsCodeWindowsXp, kNic, kPublic, state));
    const std::vector<std::string> expected = {
        "read",
        "get",
        "stop {other}|Mobile",
        "wait 3000",
        "check",
        "wait 500",
        "check",
        std::string("share ") + kNic + "|" + kPublic,
        std::string("public ") + kPublic,
    };
    EXPECT_EQ(expected, fake.calls);
    // The caller's pair is marked as off after the stop but keeps the names of the sharing that
    // was stopped.
    EXPECT_EQ(0, state.enabled);
    EXPECT_STREQ("Mobile", state.publicName);
}

TEST(IcsSharingSetup, TheWantedPairIsNotStopped) {
    FakeSharing fake;
    SetPair(fake.current, 1, kNic, kPublic);
    IcsSharingPair state;
    EXPECT_EQ(IcsSetupResult::Shared, SetupIcsSharing(fake, kOsCodeWindows7X64, kNic, kPublic, state));
    for (const std::string& call : fake.calls) {
        // rfind with position 0 returns 0 only for a text that begins with "stop", so this is a
        // prefix test.
        EXPECT_NE(0u, call.rfind("stop", 0)) << call;
        EXPECT_NE("wait 3000", call);
    }
}

TEST(IcsSharingSetup, NoPairAtAllIsNotStopped) {
    FakeSharing fake;
    IcsSharingPair state;
    EXPECT_EQ(IcsSetupResult::Shared, SetupIcsSharing(fake, kOsCodeWindowsXp, kNic, kPublic, state));
    // The check follows "read" and "get" directly, with no stop and no 3000 ms wait between them.
    EXPECT_EQ("check", fake.calls[2]);
}

TEST(IcsSharingSetup, ServicePolledEvery300msThenShares) {
    FakeSharing fake;
    fake.checkFalseCount = 3; // the first answer, then two polls
    IcsSharingPair state;
    EXPECT_EQ(IcsSetupResult::Shared, SetupIcsSharing(fake, kOsCodeWindowsXp, kNic, kPublic, state));
    // Two failed polls at 300 ms each. The first false answer costs no wait, and the settle wait
    // does not apply on this path.
    EXPECT_EQ(600u, fake.waitedMs);
}

TEST(IcsSharingSetup, ServiceThatNeverAnswersGivesUpAfterThirtySeconds) {
    FakeSharing fake;
    fake.serviceDown = true;
    IcsSharingPair state;
    EXPECT_EQ(IcsSetupResult::ServiceNotReady, SetupIcsSharing(fake, kOsCodeWindowsXp, kNic, kPublic, state));
    // The total must hit the bound exactly: polling neither ends early nor runs one wait too long.
    EXPECT_EQ(kIcsServiceBoundMs, fake.waitedMs);
    for (const std::string& call : fake.calls)
        EXPECT_NE(0u, call.rfind("share", 0)) << call;
}

TEST(IcsSharingSetup, AddressRetriedAtMostFifteenTimes) {
    struct Case {
        int emptyReads;
        IcsSetupResult result;
        unsigned waitedMs;
    };
    // One read and up to 15 retries, 1000 ms apart. With 15 empty reads the 16th brings the
    // address after 15000 ms and the set-up goes on to its settle wait. With 16 the last retry is
    // empty too, and the set-up ends without waiting again.
    const Case kCases[] = {
        {0, IcsSetupResult::Shared, kServiceSettleWaitMs},
        {15, IcsSetupResult::Shared, 15000 + kServiceSettleWaitMs},
        {16, IcsSetupResult::NoAddress, 15000},
    };
    for (const Case& c : kCases) {
        FakeSharing fake;
        fake.emptyReads = c.emptyReads;
        IcsSharingPair state;
        EXPECT_EQ(c.result, SetupIcsSharing(fake, kOsCodeWindowsXp, kNic, kPublic, state)) << c.emptyReads;
        EXPECT_EQ(c.waitedMs, fake.waitedMs) << c.emptyReads;
    }
}

TEST(IcsSharingSetup, EarlyEnds) {
    struct Case {
        const char* name;
        int osCode;
        int readyAnswers;
        bool getOk;
        bool setOk;
        int stopAtWait;
        IcsSetupResult result;
    };
    // Each row changes one condition from a set-up that would succeed. With readyAnswers 0 the
    // adapter fails the first test; with 1 it passes that and fails the one after the address. In
    // the last row the settle wait is the first wait of all, since the address is there at once
    // and no pair has to be stopped.
    const Case kCases[] = {
        {"below XP", kOsCodeWindows2000, -1, true, true, 0, IcsSetupResult::NotApplicable},
        {"adapter not ready", kOsCodeWindowsXp, 0, true, true, 0, IcsSetupResult::NotApplicable},
        {"adapter gone after the address", kOsCodeWindowsXp, 1, true, true, 0, IcsSetupResult::AdapterGone},
        {"pair unreadable", kOsCodeWindowsXp, -1, false, true, 0, IcsSetupResult::ReadFailed},
        {"sharing refused", kOsCodeWindowsXp, -1, true, false, 0, IcsSetupResult::SetFailed},
        {"stop asked at the settle wait", kOsCodeWindowsXp, -1, true, true, 1, IcsSetupResult::Stopped},
    };
    for (const Case& c : kCases) {
        FakeSharing fake;
        fake.readyAnswers = c.readyAnswers;
        fake.getOk = c.getOk;
        fake.setOk = c.setOk;
        fake.stopAtWait = c.stopAtWait;
        IcsSharingPair state;
        EXPECT_EQ(c.result, SetupIcsSharing(fake, c.osCode, kNic, kPublic, state)) << c.name;
        // A refused sharing is the one end at which the share call has been made; every other row
        // must stop before it.
        if (c.result != IcsSetupResult::SetFailed) {
            for (const std::string& call : fake.calls)
                EXPECT_NE(0u, call.rfind("share", 0)) << c.name << ": " << call;
        }
    }
}

TEST(IcsSharingSetup, UnterminatedNamesFromTheLibraryAreCut) {
    FakeSharing fake;
    // Neither name has a terminator, so copying them as ordinary strings would run past the
    // fields.
    std::memset(fake.current.privateName, 'p', sizeof fake.current.privateName);
    std::memset(fake.current.publicName, 'q', sizeof fake.current.publicName);
    IcsSharingPair state;
    SetupIcsSharing(fake, kOsCodeWindowsXp, kNic, kPublic, state);
    // One byte of each field is given up for the terminator. Without it strlen would not stop
    // inside the field.
    EXPECT_EQ(static_cast<size_t>(kIcsPrivateNameSize - 1), std::strlen(state.privateName));
    EXPECT_EQ(static_cast<size_t>(kIcsPublicNameSize - 1), std::strlen(state.publicName));
}

// The sharing has to go before the address is renewed. The empty name after "public " clears the
// public connection. The renewal takes a single round because the fake's address is not the shared
// one.
TEST(IcsSharingRelease, StopsThePairClearsThePublicAndRenews) {
    FakeSharing fake;
    SetPair(fake.current, 1, kNic, kPublic);
    ReleaseIcsAndRenewAddress(fake, kOsCodeWindowsXp);
    const std::vector<std::string> expected = {
        "get", std::string("stop ") + kNic + "|" + kPublic, "public ", "auto", "wait 2000", "read",
    };
    EXPECT_EQ(expected, fake.calls);
}

// A failed read leaves no names to stop with, but the public connection is still cleared and the
// address still renewed. On Windows 2000 the release returns before its first call.
TEST(IcsSharingRelease, UnreadablePairIsNotStoppedAndNothingBelowXp) {
    FakeSharing fake;
    fake.getOk = false;
    ReleaseIcsAndRenewAddress(fake, kOsCodeWindowsXp);
    EXPECT_EQ((std::vector<std::string>{"get", "public ", "auto", "wait 2000", "read"}), fake.calls);
    FakeSharing old;
    ReleaseIcsAndRenewAddress(old, kOsCodeWindows2000);
    EXPECT_TRUE(old.calls.empty());
}

} // namespace
