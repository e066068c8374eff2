/*
 * Drives WpsSession without a real library, window or clock: the tests play the message loop and
 * pass timer ids to OnTimer themselves, so one call stands for one elapsed period. The session
 * talks to a fake driver with scripted answers and to a fake window that logs its effects and
 * keeps the set of running timers, while shared atomic flags carry what it publishes to the
 * outside. A typical test opens a session, fires its start timer, clears the logs, scripts the
 * next answers and compares both logs in exact order. The loop rules, the method choice and the
 * button hold are also checked on their own, without a session.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "current/engine/wps/wps_session.h"

namespace {

// The library's side: every call is recorded; Connect answers from a script.
struct FakeWpsDriver : WpsDriver {
    // One scripted answer of Connect. Result 1 means the credential is complete; the tests expect
    // other values, 2 included, to leave the session running.
    struct Poll {
        int result;
        int state;
        const char* ssid; // the credential's SSID when result is 1
    };
    std::vector<std::string> calls;
    // Consumed from the front, one entry per Connect. Once it is empty, Connect keeps answering
    // "not done, state 1", so a test scripts just the polls it cares about.
    std::deque<Poll> polls;
    bool startResult = true;
    // A standing answer, not a script: it stays the same for each CheckOverlap until the test
    // changes it.
    int overlap = 0;
    bool buttonPressed = false;

    void SetMethod(int method) override { calls.push_back("SetMethod(" + std::to_string(method) + ")"); }
    // The copy takes 9 bytes, the eight digits and the terminator. The PIN is written even when
    // startResult is false.
    bool StartWithDevicePin(char (&pin)[kWpsPinBufferSize]) override {
        calls.push_back("StartWithDevicePin");
        std::memcpy(pin, "12345670", 9);
        return startResult;
    }
    // The log tells null pointers apart: a null bssid adds ", null" and a given one adds nothing.
    // "SelectAccessPoint(HomeNet-AES)" therefore also proves that an address was passed, while
    // "SelectAccessPoint(null, null)" means neither was.
    void SelectAccessPoint(const char* ssid, const uint8_t* bssid) override {
        calls.push_back(std::string("SelectAccessPoint(") + (ssid ? ssid : "null") + (bssid ? "" : ", null") +
                        ")");
    }
    void StartWithPin(const char* pin) override { calls.push_back(std::string("StartWithPin(") + pin + ")"); }
    void StartRegistrar(const char* pin) override {
        calls.push_back(std::string("StartRegistrar(") + pin + ")");
    }
    void StartRegistrarAddDevice(const char* pin) override {
        calls.push_back(std::string("StartRegistrarAddDevice(") + pin + ")");
    }
    int Connect(WpsCredential& credential, int& state, char (&apName)[kWpsApNameSize]) override {
        calls.push_back("Connect");
        // The entry is copied before pop_front, which would leave a reference to it dangling.
        Poll p = polls.empty() ? Poll{0, 1, nullptr} : polls.front();
        if (!polls.empty())
            polls.pop_front();
        state = p.state;
        std::strcpy(apName, "AP");
        // Written for any result, not just 1, so a test can offer an SSID along with an unfinished
        // answer and check that it is not stored.
        if (p.ssid)
            std::strcpy(credential.Ssid, p.ssid);
        return p.result;
    }
    int CheckOverlap() override {
        calls.push_back("CheckOverlap");
        return overlap;
    }
    bool HardwareButtonPressed() override {
        calls.push_back("HardwareButtonPressed");
        return buttonPressed;
    }
    // Clears the press as well as logging the call. A session that skipped this would see the same
    // press again at its next button tick and restart over and over.
    void AcknowledgeHardwareButton() override {
        calls.push_back("AcknowledgeHardwareButton");
        buttonPressed = false;
    }
    void Stop() override { calls.push_back("Stop"); }

    // Compares the whole logged text, arguments included, so "Stop" matches but "SetMethod" alone
    // would not match "SetMethod(2)".
    size_t Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
};

// Turns a box into the text used in the effects log. The switch has no default, which lets a
// compiler warn about an enumerator that is not handled; "?" is left for values outside the listed
// ones.
const char* BoxName(WpsBox box) {
    switch (box) {
    case WpsBox::kSessionOverlap:
        return "overlap";
    case WpsBox::kWalkTimeout:
        return "walk timeout";
    case WpsBox::kPinTimeout:
        return "pin timeout";
    case WpsBox::kRegistrarTimeout:
        return "registrar timeout";
    case WpsBox::kRegistrarError:
        return "registrar error";
    }
    return "?";
}

// The window's side: effects recorded in order, running timers kept as a set.
struct RecordingWindow : WpsWindow {
    std::vector<std::string> effects;
    // Holds the timers running now, so starting one twice leaves a single entry here although the
    // effects log gets two lines.
    std::set<unsigned> timers;
    // The last percentage set. It starts at -1, so an untouched bar differs from one set to 0.
    int bar = -1;
    std::vector<std::string> stored;
    // Called from inside ShowBox, after the box has been logged. It stands in for the message loop
    // of a modal box and may call back into the session.
    std::function<void(WpsBox)> onBox;

    void StartTimer(unsigned id, unsigned periodMs) override {
        timers.insert(id);
        effects.push_back("timer " + std::to_string(id) + " " + std::to_string(periodMs));
    }
    // Leaves no line in effects, and neither does SetProgress. Tests can check the timers and the
    // bar as they end up, but not their order relative to the logged effects.
    void StopTimer(unsigned id) override { timers.erase(id); }
    void SetProgress(int percent) override { bar = percent; }
    void ShowState(int state, const char* apName) override {
        effects.push_back("state " + std::to_string(state));
    }
    void ShowBox(WpsBox box) override {
        effects.push_back(std::string("box ") + BoxName(box));
        if (onBox)
            onBox(box);
    }
    void EndWindow() override { effects.push_back("end"); }
    void ShowStationFirstTab() override { effects.push_back("tab 0"); }
    // Logged twice on purpose: stored answers whether anything was kept at all, effects shows
    // where the storing falls among the other steps.
    void StoreCredential(const WpsCredential& credential) override {
        stored.push_back(credential.Ssid);
        effects.push_back(std::string("store ") + credential.Ssid);
    }
    void RelinkDefault() override { effects.push_back("relink"); }
    void ShowDevicePin(const char* pin) override { effects.push_back(std::string("pin ") + pin); }
    void ShowPollCount(int count) override { effects.push_back("polls " + std::to_string(count)); }
    void ShowReceivedSsid(const char* ssid) override { effects.push_back(std::string("ssid ") + ssid); }

    bool Has(const std::string& effect) const {
        return std::find(effects.begin(), effects.end(), effect) != effects.end();
    }
};

// Owns the atomics that a session works on through Refs, so what the session writes can be read
// here afterwards. It has to outlive the session made from it.
struct Flags {
    std::atomic<uint8_t> active{0}, paused{0}, buttonHolder{0}, overlap{0}, unplugged{0};
    WpsSessionFlags Refs() { return {active, paused, buttonHolder, overlap, unplugged}; }
};

// Gives each test a fresh driver, window and set of flags. Sessions are locals of the test body
// and so are destroyed before these members, which they still use while going away.
struct SessionTest : ::testing::Test {
    FakeWpsDriver driver;
    RecordingWindow window;
    Flags flags;

    // The session is built straight into the caller's variable and wired to the fixture's own
    // fakes. Two sessions made this way share one log and one timer set, so a test that needs them
    // apart builds its own fakes.
    WpsSession Make(WpsWindowKind kind, WpsSessionSetup setup = {}) {
        return WpsSession(kind, driver, window, flags.Refs(), std::move(setup));
    }
    // Opens the window and lets its start timer fire.
    void OpenAndStart(WpsSession& session) {
        session.Open();
        EXPECT_TRUE(session.OnTimer(kWpsTimerStart));
    }
    // Empties the two logs and nothing else. Running timers, the bar, stored credentials and the
    // scripted polls carry over.
    void Clear() {
        driver.calls.clear();
        window.effects.clear();
    }
};

using Calls = std::vector<std::string>;

// Follows one push-button session from opening to success. Answers 2, 12 and 13 are shown as state
// texts; the fourth carries result 1, and its state 0 is not shown.
TEST_F(SessionTest, PushButtonSucceedsOnTheFourthPoll) {
    WpsSession session = Make(WpsWindowKind::kPushButton);
    session.Open();
    EXPECT_EQ(kWpsButtonRestartsSession, flags.buttonHolder);
    EXPECT_EQ(std::set<unsigned>{kWpsTimerStart}, window.timers);
    ASSERT_TRUE(session.OnTimer(kWpsTimerStart));
    EXPECT_EQ((Calls{"SetMethod(2)", "StartWithDevicePin"}), driver.calls);
    EXPECT_EQ((std::set<unsigned>{kWpsTimerPoll, kWpsTimerButton, kWpsTimerWalk}), window.timers);
    // The poll timer runs every 300 ms, the button and walk timers every 1200 ms.
    EXPECT_TRUE(window.Has("timer 98765 300") && window.Has("timer 14112 1200") &&
                window.Has("timer 14111 1200"));
    EXPECT_EQ(1, flags.active);
    driver.polls = {{0, 2, nullptr}, {0, 12, nullptr}, {0, 13, nullptr}, {1, 0, "HomeNet-AES"}};
    Clear();
    for (int i = 0; i < 4; ++i)
        session.OnTimer(kWpsTimerPoll);
    // Each poll asks for an overlap after Connect, the successful one too, because an overlap has
    // to win over a credential.
    EXPECT_EQ((Calls{"Connect", "CheckOverlap", "Connect", "CheckOverlap", "Connect", "CheckOverlap",
                     "Connect", "CheckOverlap"}),
              driver.calls)
        << "no Stop on success";
    // The credential is stored after the window has been told to end. The registrar session does
    // it the other way round, so the two orders are checked separately.
    EXPECT_EQ((Calls{"state 2", "state 12", "state 13", "tab 0", "end", "store HomeNet-AES"}),
              window.effects);
    EXPECT_EQ(100, window.bar);
    EXPECT_TRUE(window.timers.empty());
    EXPECT_EQ(0, flags.active);
    EXPECT_EQ(kWpsButtonFree, flags.buttonHolder);
    EXPECT_EQ(0, flags.paused);
    EXPECT_TRUE(session.Ended());
    // Timer messages can still arrive after the session has ended. These calls must reach neither
    // the driver nor the flags' next holder.
    Clear();
    session.OnTimer(kWpsTimerPoll);
    session.OnTimer(kWpsTimerButton);
    session.OnCancel();
    EXPECT_TRUE(driver.calls.empty()) << "an ended session does nothing";
}

// When StartWithDevicePin returns false, no timer may run and active stays 0, yet the session is
// not over: the window stays usable and a later push-button start succeeds.
TEST_F(SessionTest, RefusedStartRunsNoTimer) {
    driver.startResult = false;
    WpsSession session = Make(WpsWindowKind::kPushButton);
    OpenAndStart(session);
    EXPECT_TRUE(window.timers.empty());
    EXPECT_EQ(0, flags.active);
    driver.startResult = true;
    session.OnPushButton();
    EXPECT_EQ((std::set<unsigned>{kWpsTimerPoll, kWpsTimerButton, kWpsTimerWalk}), window.timers);
}

// The time-out comes one tick after the bar is full: ticks 1 to kWpsWalkTicks set the bar to the
// tick number, and the next one stops the driver, resets the bar and shows the box.
TEST_F(SessionTest, WalkTimeoutKeepsTheDialogAndPbcStartsAgain) {
    WpsSession session = Make(WpsWindowKind::kPushButton);
    OpenAndStart(session);
    for (int tick = 1; tick <= kWpsWalkTicks; ++tick) {
        session.OnTimer(kWpsTimerWalk);
        ASSERT_EQ(tick, window.bar);
    }
    Clear();
    session.OnTimer(kWpsTimerWalk);
    EXPECT_EQ((Calls{"Stop"}), driver.calls);
    EXPECT_EQ((Calls{"box walk timeout"}), window.effects) << "the dialog stays";
    EXPECT_EQ(0, window.bar);
    EXPECT_EQ(std::set<unsigned>{kWpsTimerButton}, window.timers) << "the button timer keeps running";
    EXPECT_EQ(0, flags.active);
    EXPECT_EQ(kWpsButtonRestartsSession, flags.buttonHolder) << "a press still restarts it";
    Clear();
    session.OnTimer(kWpsTimerPoll);
    EXPECT_TRUE(driver.calls.empty()) << "a stray poll after the time-out";
    // The restart goes through the same two driver calls as the first start. The tick count has to
    // return to 0 as well, or the first tick of the new walk would time out at once.
    session.OnPushButton();
    EXPECT_EQ((Calls{"SetMethod(2)", "StartWithDevicePin"}), driver.calls);
    EXPECT_EQ(0, session.WalkTicks());
    session.OnTimer(kWpsTimerWalk);
    EXPECT_EQ(1, window.bar) << "the walk starts at 0 again";
    EXPECT_EQ(1, flags.active);
}

// At 1200 ms a tick, 30 ticks put the walk 36 seconds in. The press is acknowledged before the
// restart, and no Stop comes between the old run and the new one.
TEST_F(SessionTest, HardwarePressRestartsTheWalk) {
    WpsSession session = Make(WpsWindowKind::kPushButton);
    OpenAndStart(session);
    for (int i = 0; i < 30; ++i)
        session.OnTimer(kWpsTimerWalk);
    ASSERT_EQ(30, session.WalkTicks());
    driver.buttonPressed = true;
    Clear();
    session.OnTimer(kWpsTimerButton);
    EXPECT_EQ(
        (Calls{"HardwareButtonPressed", "AcknowledgeHardwareButton", "SetMethod(2)", "StartWithDevicePin"}),
        driver.calls);
    EXPECT_EQ(0, session.WalkTicks());
    EXPECT_EQ((std::set<unsigned>{kWpsTimerPoll, kWpsTimerButton, kWpsTimerWalk}), window.timers);
}

// The walk time-out's box runs a message loop in which the button timer still fires: a press
// restarts the session there, and nothing after the box undoes it.
TEST_F(SessionTest, RestartDuringTheTimeoutBoxStays) {
    WpsSession session = Make(WpsWindowKind::kPushButton);
    OpenAndStart(session);
    for (int i = 0; i < kWpsWalkTicks; ++i)
        session.OnTimer(kWpsTimerWalk);
    window.onBox = [&](WpsBox) {
        driver.buttonPressed = true;
        session.OnTimer(kWpsTimerButton);
    };
    session.OnTimer(kWpsTimerWalk);
    EXPECT_TRUE(session.Running());
    EXPECT_EQ(1, flags.active);
    EXPECT_EQ((std::set<unsigned>{kWpsTimerPoll, kWpsTimerButton, kWpsTimerWalk}), window.timers);
}

// The poll tick does not look at the unplugged flag, so it still calls Connect and shows state 1.
// The button tick notices the flag, after asking for a press, and ends the session.
TEST_F(SessionTest, RemovedAdapterEndsSilentlyAtTheNextButtonTick) {
    WpsSession session = Make(WpsWindowKind::kPushButton);
    OpenAndStart(session);
    // Moves the bar to 1, so that the later check for 0 proves a reset.
    session.OnTimer(kWpsTimerWalk);
    flags.unplugged = 1;
    Clear();
    session.OnTimer(kWpsTimerPoll);
    session.OnTimer(kWpsTimerButton);
    EXPECT_EQ((Calls{"Connect", "CheckOverlap", "HardwareButtonPressed", "Stop"}), driver.calls);
    EXPECT_EQ((Calls{"state 1", "end"}), window.effects) << "no box, no relink";
    EXPECT_EQ(0, window.bar);
    EXPECT_TRUE(window.timers.empty());
    EXPECT_EQ(0, flags.active);
    EXPECT_EQ(kWpsButtonFree, flags.buttonHolder);
}

// Both cases give the driver an SSID, and the second also reports result 1. The overlap must win
// in both: nothing is stored, the state text is skipped, and the default link is restored before
// the box appears.
TEST_F(SessionTest, OverlapStopsRelinksAndEnds) {
    struct Case {
        const char* name;
        int result;
    };
    const Case kCases[] = {{"while surveying", 0}, {"with the credential", 1}};
    for (const Case& c : kCases) {
        // An overlap ends the session and leaves its flag set, so each case gets its own fakes
        // instead of inheriting the last one's state.
        FakeWpsDriver localDriver;
        RecordingWindow localWindow;
        Flags localFlags;
        WpsSession session(WpsWindowKind::kPushButton, localDriver, localWindow, localFlags.Refs());
        session.Open();
        session.OnTimer(kWpsTimerStart);
        localDriver.calls.clear();
        localWindow.effects.clear();
        localDriver.overlap = 1;
        localDriver.polls = {{c.result, 2, "Somebody"}};
        session.OnTimer(kWpsTimerPoll);
        EXPECT_EQ((Calls{"Connect", "CheckOverlap", "Stop"}), localDriver.calls) << c.name;
        EXPECT_EQ((Calls{"relink", "box overlap", "end"}), localWindow.effects) << c.name;
        EXPECT_TRUE(localWindow.stored.empty()) << c.name;
        EXPECT_EQ(1, localFlags.overlap) << c.name;
        EXPECT_EQ(0, localFlags.active) << c.name;
        EXPECT_EQ(kWpsButtonFree, localFlags.buttonHolder) << c.name;
        EXPECT_EQ(0, localWindow.bar) << c.name;
        EXPECT_TRUE(localWindow.timers.empty()) << c.name;
    }
}

// Both answers are compared with 1, not tested for non-zero. An overlap of 2 is ignored, and a
// Connect result of 2 does not finish the session even though the answer carries an SSID.
TEST_F(SessionTest, OverlapOnlyCountsWhenExactlyOne) {
    WpsSession session = Make(WpsWindowKind::kPushButton);
    OpenAndStart(session);
    driver.overlap = 2;
    session.OnTimer(kWpsTimerPoll);
    EXPECT_TRUE(session.Running());
    driver.polls = {{2, 5, "NotDone"}};
    driver.overlap = 0;
    session.OnTimer(kWpsTimerPoll);
    EXPECT_TRUE(session.Running()) << "Connect finished only with exactly 1";
    EXPECT_TRUE(window.stored.empty());
}

// A user's cancel gives up the attempt but keeps the program going, so the default link is
// restored before the window ends. Abort differs in just that step.
TEST_F(SessionTest, CancelStopsAndRelinks) {
    WpsSession session = Make(WpsWindowKind::kPushButton);
    OpenAndStart(session);
    Clear();
    session.OnCancel();
    EXPECT_EQ((Calls{"Stop"}), driver.calls);
    EXPECT_EQ((Calls{"relink", "end"}), window.effects);
    EXPECT_TRUE(window.timers.empty());
    EXPECT_EQ(0, flags.active);
    EXPECT_EQ(kWpsButtonFree, flags.buttonHolder);
}

TEST_F(SessionTest, AbortStopsWithoutRelink) {
    WpsSession session = Make(WpsWindowKind::kPin);
    OpenAndStart(session);
    Clear();
    session.Abort();
    EXPECT_EQ((Calls{"Stop"}), driver.calls);
    EXPECT_EQ((Calls{"end"}), window.effects);
    EXPECT_TRUE(window.timers.empty());
    EXPECT_EQ(0, flags.active);
}

// Covers how the setup picks the method: 1 without an access point, 3 for the device's PIN with a
// chosen one, 6 for the access point's own PIN. The access point has to be selected before
// SetMethod.
TEST_F(SessionTest, PinSessionStartsPerChoice) {
    struct Case {
        const char* name;
        bool apChosen;
        bool pinFromAp;
        Calls calls;
    };
    const Case kCases[] = {
        {"any access point", false, false, {"SetMethod(1)", "StartWithPin(12345670)"}},
        {"device PIN, chosen AP",
         true,
         false,
         {"SelectAccessPoint(HomeNet-AES)", "SetMethod(3)", "StartWithPin(12345670)"}},
        {"PIN of the AP",
         true,
         true,
         {"SelectAccessPoint(HomeNet-AES)", "SetMethod(6)", "StartWithPin(12345670)"}},
    };
    for (const Case& c : kCases) {
        FakeWpsDriver localDriver;
        RecordingWindow localWindow;
        Flags localFlags;
        WpsSessionSetup setup;
        setup.apChosen = c.apChosen;
        // Set in all three cases, so the first one also shows that an SSID is ignored unless
        // apChosen is true.
        setup.ssid = "HomeNet-AES";
        setup.pinFromAp = c.pinFromAp;
        setup.pin = "12345670";
        WpsSession session(WpsWindowKind::kPin, localDriver, localWindow, localFlags.Refs(), setup);
        session.Open();
        session.OnTimer(kWpsTimerStart);
        EXPECT_EQ(c.calls, localDriver.calls) << c.name;
        EXPECT_EQ((std::set<unsigned>{kWpsTimerPoll, kWpsTimerProgress, kWpsTimerPinTimeout}),
                  localWindow.timers)
            << c.name;
        EXPECT_EQ(1, localFlags.active) << c.name;
    }
}

// The bar shows activity, not time left: it grows by 3 a tick and restarts once it would pass 100.
// Tick 33 gives 99, tick 34 would give 102 and shows 0, and tick 35 gives 3.
TEST_F(SessionTest, PinProgressWrapsAbove100) {
    WpsSession session = Make(WpsWindowKind::kPin);
    OpenAndStart(session);
    std::vector<int> bars;
    for (int i = 0; i < 35; ++i) {
        session.OnTimer(kWpsTimerProgress);
        bars.push_back(window.bar);
    }
    EXPECT_EQ(3, bars[0]);
    EXPECT_EQ(99, bars[32]);
    EXPECT_EQ(0, bars[33]) << "102 wraps to 0";
    EXPECT_EQ(3, bars[34]);
}

// The session ends on tick kWpsPinTimeoutTicks itself, so the loop stops one short and the next
// call is the last. The walk time-out counts differently and needs one tick more than its
// constant.
TEST_F(SessionTest, PinSessionGivesUpOnTick124) {
    WpsSession session = Make(WpsWindowKind::kPin);
    OpenAndStart(session);
    for (int i = 1; i < kWpsPinTimeoutTicks; ++i)
        session.OnTimer(kWpsTimerPinTimeout);
    EXPECT_TRUE(session.Running());
    Clear();
    session.OnTimer(kWpsTimerPinTimeout);
    EXPECT_EQ((Calls{"Stop"}), driver.calls);
    EXPECT_EQ((Calls{"relink", "box pin timeout", "end"}), window.effects);
    EXPECT_TRUE(window.timers.empty());
    EXPECT_EQ(0, flags.active);
}

// A PIN session polls with Connect alone. The overlap check belongs to the push-button loop, where
// two devices may have been pressed at once.
TEST_F(SessionTest, PinSuccessAndNoOverlapCheck) {
    WpsSession session = Make(WpsWindowKind::kPin);
    OpenAndStart(session);
    driver.polls = {{0, 2, nullptr}, {1, 0, "HomeNet-AES"}};
    Clear();
    session.OnTimer(kWpsTimerPoll);
    session.OnTimer(kWpsTimerPoll);
    EXPECT_EQ((Calls{"Connect", "Connect"}), driver.calls);
    EXPECT_EQ((Calls{"state 2", "tab 0", "end", "store HomeNet-AES"}), window.effects);
}

// A PIN session has no button timer, so its time-out tick is the one that looks for the missing
// adapter. The first such tick is enough; it does not wait for the count to run out.
TEST_F(SessionTest, PinSessionEndsSilentlyWithoutAdapter) {
    WpsSession session = Make(WpsWindowKind::kPin);
    OpenAndStart(session);
    flags.unplugged = 1;
    Clear();
    session.OnTimer(kWpsTimerPinTimeout);
    EXPECT_EQ((Calls{"Stop"}), driver.calls);
    EXPECT_EQ((Calls{"end"}), window.effects);
}

// State 44 is just shown, while 400, 401, 405 and 406 end the session. Of these, 405 alone gets
// the time-out text. The state is shown before the box, and the driver gets no Stop because the
// calls are exactly the two Connects.
TEST_F(SessionTest, RegistrarErrorsAndTexts) {
    struct Case {
        int state;
        const char* box;
    };
    const Case kCases[] = {{405, "box registrar timeout"},
                           {400, "box registrar error"},
                           {401, "box registrar error"},
                           {406, "box registrar error"}};
    for (const Case& c : kCases) {
        FakeWpsDriver localDriver;
        RecordingWindow localWindow;
        Flags localFlags;
        WpsSessionSetup setup;
        setup.pin = "49226874";
        WpsSession session(WpsWindowKind::kRegistrarConfigureAp, localDriver, localWindow, localFlags.Refs(),
                           setup);
        session.Open();
        session.OnTimer(kWpsTimerStart);
        EXPECT_EQ((std::set<unsigned>{kWpsTimerRegPoll, kWpsTimerRegProgress, kWpsTimerRegTimeout}),
                  localWindow.timers);
        EXPECT_EQ(0, localFlags.active) << "registrar sessions do not hold the link engine";
        localWindow.effects.clear();
        localDriver.calls.clear();
        localDriver.polls = {{0, 44, nullptr}, {0, c.state, nullptr}};
        session.OnTimer(kWpsTimerRegPoll);
        session.OnTimer(kWpsTimerRegPoll);
        EXPECT_EQ((Calls{"Connect", "Connect"}), localDriver.calls) << c.state;
        EXPECT_EQ((Calls{"state 44", "state " + std::to_string(c.state), c.box, "end"}), localWindow.effects)
            << "no relink: " << c.state;
        EXPECT_TRUE(localWindow.timers.empty()) << "progress stops before the box: " << c.state;
    }
}

// Runs both registrar kinds with the same setup. Configuring an access point selects it and gives
// up after kWpsPinTimeoutTicks ticks; adding a device ignores the chosen access point and waits
// without limit.
TEST_F(SessionTest, RegistrarConfigureApTimesOutAndAddDeviceNever) {
    WpsSessionSetup setup;
    setup.pin = "49226874";
    setup.apChosen = true;
    setup.ssid = "HomeNet-AES";
    WpsSession configure = Make(WpsWindowKind::kRegistrarConfigureAp, setup);
    OpenAndStart(configure);
    EXPECT_EQ((Calls{"SelectAccessPoint(HomeNet-AES)", "SetMethod(4)", "StartRegistrar(49226874)"}),
              driver.calls);
    for (int i = 0; i < kWpsPinTimeoutTicks; ++i)
        configure.OnTimer(kWpsTimerRegTimeout);
    EXPECT_TRUE(window.Has("box pin timeout"));
    EXPECT_FALSE(window.Has("relink"));
    EXPECT_TRUE(configure.Ended());

    FakeWpsDriver addDriver;
    RecordingWindow addWindow;
    // Shares the flags with the first session, which has ended by now, but has its own driver and
    // window so that the logs and timers do not mix.
    WpsSession add(WpsWindowKind::kRegistrarAddDevice, addDriver, addWindow, flags.Refs(), setup);
    add.Open();
    add.OnTimer(kWpsTimerStart);
    EXPECT_EQ((Calls{"SetMethod(5)", "StartRegistrarAddDevice(49226874)"}), addDriver.calls);
    EXPECT_EQ((std::set<unsigned>{kWpsTimerRegPoll, kWpsTimerRegProgress}), addWindow.timers)
        << "no time-out timer";
    // Far more ticks than the other kind's limit. The script is empty, so each poll answers "not
    // done".
    for (int i = 0; i < 1000; ++i) {
        add.OnTimer(kWpsTimerRegProgress);
        add.OnTimer(kWpsTimerRegPoll);
    }
    EXPECT_TRUE(add.Running());
    addDriver.polls = {{1, 0, "Configured"}};
    add.OnTimer(kWpsTimerRegPoll);
    EXPECT_TRUE(addWindow.stored.empty()) << "an added device's credential is not used";
    EXPECT_TRUE(addWindow.Has("tab 0") && addWindow.Has("end"));
}

// Here the credential is stored before the tab change and the end, and one Connect is the only
// driver call: no overlap check and no Stop.
TEST_F(SessionTest, RegistrarSuccessStoresInConfigureMode) {
    WpsSession session = Make(WpsWindowKind::kRegistrarConfigureAp);
    OpenAndStart(session);
    driver.polls = {{1, 0, "HomeNet-AES"}};
    Clear();
    session.OnTimer(kWpsTimerRegPoll);
    EXPECT_EQ((Calls{"Connect"}), driver.calls);
    EXPECT_EQ((Calls{"store HomeNet-AES", "tab 0", "end"}), window.effects);
}

// The simple-config window shows poll counts in place of state texts and stays open when it is
// done. Its start passes two null pointers to SelectAccessPoint, and it does not set the active
// flag.
TEST_F(SessionTest, SimpleConfigPollsUntilTheCredential) {
    WpsSession session = Make(WpsWindowKind::kSimpleConfig);
    session.Open();
    EXPECT_TRUE(window.timers.empty()) << "the buttons start it";
    session.StartSimple(WpsSimpleStart::kDevicePinAnyAp);
    EXPECT_EQ((Calls{"SelectAccessPoint(null, null)", "SetMethod(3)", "StartWithDevicePin"}), driver.calls);
    EXPECT_EQ((std::set<unsigned>{kWpsTimerPoll}), window.timers);
    EXPECT_EQ(0, flags.active);
    driver.polls = {{0, 1, nullptr}, {0, 2, nullptr}, {1, 0, "HomeNet-AES"}};
    // Three answers but four ticks: the credential on the third ends the polling, so the fourth
    // must not reach Connect or add another count.
    for (int i = 0; i < 4; ++i)
        session.OnTimer(kWpsTimerPoll);
    EXPECT_EQ((Calls{"pin 12345670", "timer 98765 300", "polls 1", "polls 2", "ssid HomeNet-AES",
                     "store HomeNet-AES"}),
              Calls(window.effects.begin(), window.effects.end()))
        << "no state text";
    EXPECT_TRUE(window.timers.empty());
    Clear();
    // Still passes Stop to the driver although the polling has already ended by itself.
    session.StopSimple();
    EXPECT_EQ((Calls{"Stop"}), driver.calls);
}

// Stop ends the polls too: a credential the library delivers afterwards is not stored.
TEST_F(SessionTest, SimpleConfigStopEndsThePolls) {
    WpsSession session = Make(WpsWindowKind::kSimpleConfig);
    EXPECT_TRUE(session.StartSimple(WpsSimpleStart::kPushButton));
    session.OnTimer(kWpsTimerPoll);
    session.StopSimple();
    EXPECT_TRUE(window.timers.empty());
    driver.polls = {{1, 0, "HomeNet-AES"}};
    Clear();
    session.OnTimer(kWpsTimerPoll);
    EXPECT_TRUE(driver.calls.empty());
    EXPECT_TRUE(window.stored.empty());
    EXPECT_TRUE(session.StartSimple(WpsSimpleStart::kPushButton)) << "a new start polls again";
    EXPECT_EQ((std::set<unsigned>{kWpsTimerPoll}), window.timers);
}

// ---- The skinned progress page's loops ----

TEST(WpsLoopDecisionsTest, RulesOfEachWindow) {
    struct Case {
        WpsWindowKind kind;
        unsigned startTimer;
        bool pushButtonLoop, endsWindow, relinks, stopsOnSuccess;
        uint8_t buttonHold;
    };
    static const Case kCases[] = {
        {WpsWindowKind::kPushButton, kWpsTimerStart, true, true, true, false, kWpsButtonRestartsSession},
        {WpsWindowKind::kPin, kWpsTimerStart, false, true, true, false, kWpsButtonDropped},
        {WpsWindowKind::kRegistrarConfigureAp, kWpsTimerStart, false, true, false, false, kWpsButtonDropped},
        {WpsWindowKind::kRegistrarAddDevice, kWpsTimerStart, false, true, false, false, kWpsButtonDropped},
        {WpsWindowKind::kSimpleConfig, 0, false, false, false, false, kWpsButtonDropped},
        {WpsWindowKind::kSkinnedPushButton, kWpsTimerSkinPbcStart, true, false, false, true,
         kWpsButtonRestartsSession},
        {WpsWindowKind::kSkinnedPin, kWpsTimerStart, false, false, false, true, kWpsButtonDropped},
    };
    for (const Case& c : kCases) {
        const WpsLoopRules rules = WpsLoopRulesOf(c.kind);
        const int kind = static_cast<int>(c.kind);
        EXPECT_EQ(c.startTimer, rules.startTimer) << kind;
        EXPECT_EQ(c.pushButtonLoop, rules.pushButtonLoop) << kind;
        EXPECT_EQ(c.endsWindow, rules.endsWindow) << kind;
        EXPECT_EQ(c.relinks, rules.relinksOnFailure) << kind;
        EXPECT_EQ(c.stopsOnSuccess, rules.stopsLibraryOnSuccess) << kind;
        EXPECT_EQ(c.buttonHold, rules.buttonHold) << kind;
    }
}

// The two functions number things differently. WpsSkinnedKindOf takes the page's choice, where
// only 0 to 2 name a kind, while WpsPinMethodOf returns the driver's method. So 3 and 6 are
// results of the second and unknown to the first.
TEST(WpsLoopDecisionsTest, SkinnedLoopAndPinMethod) {
    struct KindCase {
        int method;
        std::optional<WpsWindowKind> kind;
    };
    static const KindCase kKinds[] = {
        {0, WpsWindowKind::kSkinnedPushButton},
        {1, WpsWindowKind::kSkinnedPin},
        {2, WpsWindowKind::kSkinnedPin},
        {3, std::nullopt},
        {-1, std::nullopt},
        {6, std::nullopt},
    };
    for (const KindCase& c : kKinds)
        EXPECT_EQ(c.kind, WpsSkinnedKindOf(c.method)) << c.method;
    struct MethodCase {
        bool apChosen, pinFromAp;
        int method;
    };
    static const MethodCase kMethods[] = {
        {true, true, 6},
        {true, false, 3},
        {false, false, 1},
        {false, true, 1}, // without an access point its PIN means nothing
    };
    for (const MethodCase& c : kMethods)
        EXPECT_EQ(c.method, WpsPinMethodOf(c.apChosen, c.pinFromAp)) << c.apChosen << c.pinFromAp;
}

// Success on a skinned page differs from the dialog's in two ways: the driver is stopped, and the
// window gets no tab change and no end because the page stays.
TEST_F(SessionTest, SkinnedPushButtonStaysAndStopsTheLibraryOnSuccess) {
    WpsSession session = Make(WpsWindowKind::kSkinnedPushButton);
    session.Open();
    EXPECT_EQ(std::set<unsigned>{kWpsTimerSkinPbcStart}, window.timers);
    EXPECT_EQ(kWpsButtonRestartsSession, flags.buttonHolder) << "a press restarts the page's session";
    EXPECT_FALSE(session.OnTimer(kWpsTimerStart)) << "the push-button page starts on its own timer";
    ASSERT_TRUE(session.OnTimer(kWpsTimerSkinPbcStart));
    EXPECT_EQ((Calls{"SetMethod(2)", "StartWithDevicePin"}), driver.calls);
    EXPECT_EQ((std::set<unsigned>{kWpsTimerPoll, kWpsTimerButton, kWpsTimerWalk}), window.timers);
    EXPECT_EQ(1, flags.active);
    driver.polls = {{0, 2, nullptr}, {1, 0, "HomeNet-AES"}};
    Clear();
    session.OnTimer(kWpsTimerPoll);
    session.OnTimer(kWpsTimerPoll);
    EXPECT_EQ((Calls{"Connect", "CheckOverlap", "Connect", "CheckOverlap", "Stop"}), driver.calls);
    EXPECT_EQ((Calls{"state 2", "store HomeNet-AES"}), window.effects) << "no tab, no end";
    EXPECT_EQ(100, window.bar);
    EXPECT_TRUE(window.timers.empty());
    EXPECT_EQ(0, flags.active);
}

// Each case starts a session, makes it fail in its own way and expects one Stop, active back at 0
// and at most a box. An empty effects list means that the page is told nothing at all.
TEST_F(SessionTest, SkinnedFailuresNeitherEndNorRelink) {
    struct Case {
        const char* name;
        WpsWindowKind kind;
        std::function<void(WpsSession&)> fail;
        Calls effects;
    };
    const Case kCases[] = {
        {"overlap",
         WpsWindowKind::kSkinnedPushButton,
         [&](WpsSession& s) {
             driver.overlap = 1;
             s.OnTimer(kWpsTimerPoll);
         },
         {"box overlap"}},
        {"walk",
         WpsWindowKind::kSkinnedPushButton,
         [&](WpsSession& s) {
             // One tick more than kWpsWalkTicks, since the last allowed tick only fills the bar.
             for (int i = 0; i <= kWpsWalkTicks; ++i)
                 s.OnTimer(kWpsTimerWalk);
         },
         {"box walk timeout"}},
        {"pin timeout",
         WpsWindowKind::kSkinnedPin,
         [&](WpsSession& s) {
             for (int i = 0; i < kWpsPinTimeoutTicks; ++i)
                 s.OnTimer(kWpsTimerPinTimeout);
         },
         {"box pin timeout"}},
        {"unplugged",
         WpsWindowKind::kSkinnedPin,
         [&](WpsSession& s) {
             flags.unplugged = 1;
             s.OnTimer(kWpsTimerPinTimeout);
         },
         {}},
        {"cancel", WpsWindowKind::kSkinnedPin, [&](WpsSession& s) { s.OnCancel(); }, {}},
        {"page gone", WpsWindowKind::kSkinnedPushButton, [&](WpsSession& s) { s.Abort(); }, {}},
    };
    for (const Case& c : kCases) {
        // The cases share the fixture, so what the previous one set is undone here. Timers need
        // clearing because the walk case leaves the button timer running; the button holder does
        // not, because a session gives it back when it goes.
        driver.overlap = 0;
        driver.calls.clear();
        flags.unplugged = 0;
        window.timers.clear();
        WpsSession session = Make(c.kind, WpsSessionSetup{false, "", {}, false, "12345670"});
        session.Open();
        session.OnTimer(WpsLoopRulesOf(c.kind).startTimer);
        // Without this check, a session that had never started would also pass the later test for
        // active being 0.
        ASSERT_EQ(1, flags.active) << c.name;
        Clear();
        c.fail(session);
        EXPECT_EQ(c.effects, window.effects) << c.name;
        EXPECT_EQ(1u, driver.Count("Stop")) << c.name;
        EXPECT_EQ(0, flags.active) << c.name;
        // Picks out the walk case by its expected effects. It is the one failure after which the
        // session can still be restarted, so it keeps both the button timer and the button.
        const bool walk = c.effects == Calls{"box walk timeout"};
        const std::set<unsigned> left = walk ? std::set<unsigned>{kWpsTimerButton} : std::set<unsigned>{};
        EXPECT_EQ(left, window.timers) << c.name << ": the walk time-out keeps the button timer";
        EXPECT_EQ(walk ? kWpsButtonRestartsSession : kWpsButtonFree, flags.buttonHolder)
            << c.name << ": the page that still takes the button still holds it";
    }
}

// The page's access point and PIN pass through the same choice as the PIN dialog's: an access
// point with its own PIN gives method 6.
TEST_F(SessionTest, SkinnedPinStartsWithThePagesAccessPoint) {
    WpsSessionSetup setup;
    setup.apChosen = true;
    setup.ssid = "HomeNet-AES";
    setup.pinFromAp = true;
    setup.pin = "49226874";
    WpsSession session = Make(WpsWindowKind::kSkinnedPin, setup);
    session.Open();
    ASSERT_TRUE(session.OnTimer(kWpsTimerStart));
    EXPECT_EQ((Calls{"SelectAccessPoint(HomeNet-AES)", "SetMethod(6)", "StartWithPin(49226874)"}),
              driver.calls);
    EXPECT_EQ((std::set<unsigned>{kWpsTimerPoll, kWpsTimerProgress, kWpsTimerPinTimeout}), window.timers);
    Clear();
    session.OnCancel();
    EXPECT_EQ((Calls{"Stop"}), driver.calls);
    EXPECT_TRUE(window.effects.empty()) << "no relink, the page stays";
    EXPECT_TRUE(window.timers.empty());
}

// Every window that runs a session holds the hardware button from its start to its end, the
// window's going included, and then puts back what it found: a window opened from another (a
// PIN dialog from the WPS page's select dialog) leaves the outer one holding it.
TEST_F(SessionTest, EveryWindowHoldsTheButtonWhileItsSessionRuns) {
    struct Case {
        const char* name;
        WpsWindowKind kind;
        std::function<void(WpsSession&)> end; // null: the session goes with its window
        uint8_t held;
    };
    const Case kCases[] = {
        {"push-button dialog, cancel", WpsWindowKind::kPushButton, [](WpsSession& s) { s.OnCancel(); },
         kWpsButtonRestartsSession},
        {"push-button dialog, closed", WpsWindowKind::kPushButton, nullptr, kWpsButtonRestartsSession},
        {"PIN dialog, time-out", WpsWindowKind::kPin,
         [](WpsSession& s) {
             for (int i = 0; i < kWpsPinTimeoutTicks; ++i)
                 s.OnTimer(kWpsTimerPinTimeout);
         },
         kWpsButtonDropped},
        {"registrar, error", WpsWindowKind::kRegistrarConfigureAp,
         [&](WpsSession& s) {
             driver.polls = {{0, kWpsStateRegistrarError, nullptr}};
             s.OnTimer(kWpsTimerRegPoll);
         },
         kWpsButtonDropped},
        {"simple config, stop", WpsWindowKind::kSimpleConfig, [](WpsSession& s) { s.StopSimple(); },
         kWpsButtonDropped},
        {"simple config, credential", WpsWindowKind::kSimpleConfig,
         [&](WpsSession& s) {
             driver.polls = {{1, 0, "HomeNet-AES"}};
             s.OnTimer(kWpsTimerPoll);
         },
         kWpsButtonDropped},
        {"simple config, closed", WpsWindowKind::kSimpleConfig, nullptr, kWpsButtonDropped},
        {"skinned push button, credential", WpsWindowKind::kSkinnedPushButton,
         [&](WpsSession& s) {
             driver.polls = {{1, 0, "HomeNet-AES"}};
             s.OnTimer(kWpsTimerPoll);
         },
         kWpsButtonRestartsSession},
        {"skinned push button, overlap", WpsWindowKind::kSkinnedPushButton,
         [&](WpsSession& s) {
             driver.overlap = 1;
             s.OnTimer(kWpsTimerPoll);
         },
         kWpsButtonRestartsSession},
        {"skinned push button, page gone", WpsWindowKind::kSkinnedPushButton,
         [](WpsSession& s) { s.Abort(); }, kWpsButtonRestartsSession},
        {"skinned PIN, unplugged", WpsWindowKind::kSkinnedPin,
         [&](WpsSession& s) {
             flags.unplugged = 1;
             s.OnTimer(kWpsTimerPinTimeout);
         },
         kWpsButtonDropped},
        {"skinned PIN, closed", WpsWindowKind::kSkinnedPin, nullptr, kWpsButtonDropped},
    };
    // Two outer values are needed. With free, taking the button shows even for the kinds that set
    // kWpsButtonDropped; with kWpsButtonDropped, a session that always reset the holder to free
    // would be caught.
    for (const uint8_t outer : {kWpsButtonFree, kWpsButtonDropped}) {
        for (const Case& c : kCases) {
            driver.overlap = 0;
            driver.polls.clear();
            flags.unplugged = 0;
            // Has to be set before the session exists, since the session puts back the value it
            // finds when it takes the button.
            flags.buttonHolder = outer;
            {
                WpsSession session = Make(c.kind, WpsSessionSetup{false, "", {}, false, "12345670"});
                // Simple config takes the button in StartSimple, the other kinds in Open, before
                // their start timer has fired. That gap matters because a press in between must
                // already go to the right window.
                if (c.kind == WpsWindowKind::kSimpleConfig) {
                    session.Open();
                    EXPECT_EQ(outer, flags.buttonHolder) << c.name << ": only a start holds it";
                    ASSERT_TRUE(session.StartSimple(WpsSimpleStart::kPushButton)) << c.name;
                } else {
                    session.Open();
                    EXPECT_EQ(c.held, flags.buttonHolder) << c.name << ": from the opening on";
                    session.OnTimer(WpsLoopRulesOf(c.kind).startTimer);
                }
                EXPECT_EQ(c.held, flags.buttonHolder) << c.name << ", outer " << int(outer);
                if (c.end) {
                    c.end(session);
                    EXPECT_EQ(outer, flags.buttonHolder) << c.name << ", outer " << int(outer);
                }
            }
            // The session has now been destroyed. Where c.end is null this is the only release;
            // otherwise it shows that going away after an explicit end does not change the holder
            // again.
            EXPECT_EQ(outer, flags.buttonHolder) << c.name << " gone, outer " << int(outer);
        }
    }
}

// Two holds share one atomic, and each puts back the value it found, so they have to be released
// in reverse order. Here the page finds free, the dialog finds kWpsButtonRestartsSession, and the
// values return in that order backwards.
TEST(WpsButtonHoldTest, HoldsNestAndLetGoOnce) {
    std::atomic<uint8_t> holder{kWpsButtonFree};
    WpsButtonHold page(holder);
    page.Take(kWpsButtonRestartsSession);
    {
        WpsButtonHold dialog(holder);
        dialog.Take(kWpsButtonRestartsSession);
        // Ignored because the dialog already holds the button. Taking it again would save the
        // dialog's own value as the one to put back and lose the page's.
        dialog.Take(kWpsButtonDropped);
        EXPECT_EQ(kWpsButtonRestartsSession, holder.load()) << "a second take changes nothing";
        dialog.Release();
        // A repeated release is harmless, so an explicit end and the destructor can both call for
        // one.
        dialog.Release();
        EXPECT_EQ(kWpsButtonRestartsSession, holder.load());
    }
    EXPECT_EQ(kWpsButtonRestartsSession, holder.load());
    page.Release();
    EXPECT_EQ(kWpsButtonFree, holder.load());
}

// Cancel before the start tick: the page's start timer goes with the session.
TEST_F(SessionTest, SkinnedCancelBeforeTheStartKillsTheStartTimer) {
    WpsSession session = Make(WpsWindowKind::kSkinnedPushButton);
    session.Open();
    session.OnCancel();
    EXPECT_TRUE(window.timers.empty());
    // Stands for a start message that was already queued when the timer was stopped. The cancelled
    // session must not start the driver from it.
    session.OnTimer(kWpsTimerSkinPbcStart);
    EXPECT_EQ(0u, driver.Count("StartWithDevicePin"));
}

} // namespace
