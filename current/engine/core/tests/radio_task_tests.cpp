// The radio worker's loop: off and on, the mesh and link cases, the repeat after a change of
// the box and the stop request.
#include "current/engine/core/radio_task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The box answers from a script (the last state repeats); every call is recorded.
class FakeRadio : public RadioTaskSteps {
public:
    // The script needs at least one state, because the last one is repeated by taking size() - 1.
    explicit FakeRadio(std::vector<bool> boxStates) : boxStates_(std::move(boxStates)) {}

    void Log(const char* line) override { calls.push_back(line); }
    bool LinkWorkerRunning() override { return linkRunning; }
    // Clears the flag as well, so a later LinkWorkerRunning answers that the worker has ended.
    void StopLinkWorker() override {
        calls.push_back("stop link");
        linkRunning = false;
    }
    bool RadioOffRequested() override {
        // Reads past the end of the script get its last state, so a test need not know how often
        // the box is read.
        const bool state = boxStates_[reads_ < boxStates_.size() ? reads_ : boxStates_.size() - 1];
        ++reads_;
        return state;
    }
    void StoreRadioOff(bool off) override { calls.push_back(off ? "store 1" : "store 0"); }
    bool MeshActive() override { return meshActive; }
    void SetMeshModeOff() override { calls.push_back("mesh 0"); }
    void SetRadioOff(bool off) override { calls.push_back(off ? "radio off" : "radio on"); }
    // Returns at once and only notes the time asked for. False is the stop request.
    bool Wait(unsigned ms) override {
        calls.push_back("wait " + std::to_string(ms));
        return !stopAtWait;
    }
    bool AdapterReady() override { return ready; }
    void StartMeshSwitch() override { calls.push_back("mesh switch"); }
    bool MayLinkDefaultProfile() override { return mayLink; }
    void LinkDefaultProfile() override { calls.push_back("link default"); }

    // Holds actions in the order they happened. The questions, such as MeshActive or AdapterReady,
    // leave no entry.
    std::vector<std::string> calls;
    bool linkRunning = false;
    bool meshActive = false;
    bool ready = true;
    bool mayLink = true;
    bool stopAtWait = false;

private:
    std::vector<bool> boxStates_;
    size_t reads_ = 0;
};

using Calls = std::vector<std::string>;

// With a single scripted state the box never changes, so each case ends after one round. When
// turning on, an active mesh takes precedence over the default profile, and an adapter that is not
// ready prevents both. Switching off waits 2000 ms; switching on does not wait.
TEST(RadioTask, OneRoundPerCase) {
    struct Case {
        const char* name;
        bool off;
        bool linkRunning;
        bool meshActive;
        bool ready;
        bool mayLink;
        // Compared as a whole, so the order counts: the link worker is stopped before the state is
        // stored, and mesh mode is left before the radio goes off.
        Calls calls;
    };
    const Case kCases[] = {
        {"off", true, false, false, true, true, {"store 1", "radio off", "wait 2000"}},
        {"off stops the link worker and mesh",
         true,
         true,
         true,
         true,
         true,
         {">> Terminate LinkProfileThread", "stop link", "<< Terminate LinkProfileThread", "store 1",
          "mesh 0", "radio off", "wait 2000"}},
        {"on links the default profile",
         false,
         false,
         false,
         true,
         true,
         {"store 0", "radio on", "link default"}},
        {"on in mesh restarts the mesh switch",
         false,
         false,
         true,
         true,
         true,
         {"store 0", "radio on", "mesh switch"}},
        {"on without link permission", false, false, false, true, false, {"store 0", "radio on"}},
        {"on without an adapter", false, false, true, false, true, {"store 0", "radio on"}},
    };
    for (const Case& c : kCases) {
        FakeRadio fake({c.off});
        fake.linkRunning = c.linkRunning;
        fake.meshActive = c.meshActive;
        fake.ready = c.ready;
        fake.mayLink = c.mayLink;
        // The return value is the number of rounds run.
        EXPECT_EQ(1, RunRadioTask(fake)) << c.name;
        EXPECT_EQ(c.calls, fake.calls) << c.name;
    }
}

TEST(RadioTask, BoxToggledTwiceMeanwhileRepeatsUntilItStays) {
    // Read as off, changed to on during the wait, then stays on.
    FakeRadio fake({true, false, false, false});
    // The first round handles "off"; the box then reads "on", which differs, so a second round
    // follows. After that the state stays the same and the loop ends.
    EXPECT_EQ(2, RunRadioTask(fake));
    EXPECT_EQ((Calls{"store 1", "radio off", "wait 2000", "store 0", "radio on", "link default"}),
              fake.calls);
}

// The box has already changed to on, as in the repeat test, but the failed wait ends the task
// before a second round, so "store 0" never appears.
TEST(RadioTask, StopRequestAtTheWaitSkipsTheRest) {
    FakeRadio fake({true, false});
    fake.stopAtWait = true;
    EXPECT_EQ(1, RunRadioTask(fake));
    EXPECT_EQ((Calls{"store 1", "radio off", "wait 2000"}), fake.calls);
}

} // namespace
