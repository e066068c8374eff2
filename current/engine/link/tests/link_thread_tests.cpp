// The link thread's rules and the relink on a scripted clock: the waits, links, address requests
// and driver calls that follow from the program's values as they change between waits.
#include "current/engine/link/link_thread.h"
#include "current/engine/link/tests/recording_link_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The three entries every completed link leaves in the recorded list: flag raised, profile linked,
// flag lowered. A WPS session leaves only the outer two, so that case spells them out itself.
const Calls kLink = {"LinkInProgress(1)", "LinkCurrentProfile()", "LinkInProgress(0)"};
const std::string kWait = "Wait(1000)";
// Must match, character for character, what the recording driver writes for the arguments in
// FakeHost::ApplyTcpipRequest; change both together.
const std::string kApplyTcpip = R"(SV_SetNicTcpipAddr("{NIC}", 0, "192.168.7.20", "255.255.255.0", "", ""))";

// The program around the rules; what they do to it joins the driver's calls.
class FakeHost : public LinkEngineHost {
public:
    explicit FakeHost(RecordingLinkDriver& driver) : m_driver(driver) {}

    // Both the scripted input and the state that the code under test writes back. A case only
    // needs to name the values that differ from false.
    std::map<LinkValue, bool> values; // absent: false
    ProfileRecord current = {};

    bool Read(LinkValue value) override {
        // Looked up with find, so reading a value never adds an entry to the map.
        auto it = values.find(value);
        return it != values.end() && it->second;
    }
    void SetLinkInProgress(bool on) override { Add("LinkInProgress(" + Bit(on) + ")"); }
    // Unlike the other setters, this one also stores the value, so a later Read sees a request
    // that was cleared or put back. The other setters leave only an entry in the list.
    void SetTcpipSetPending(bool on) override {
        values[LinkValue::TcpipSetPending] = on;
        Add("TcpipSetPending(" + Bit(on) + ")");
    }
    // Adds no entry of its own: the driver records the call, and a second entry here would break
    // the expected lists.
    void ApplyTcpipRequest(LinkDriver& driver) override {
        driver.SV_SetNicTcpipAddr("{NIC}", 0, "192.168.7.20", "255.255.255.0", "", "");
    }
    void LinkCurrentProfile() override { Add("LinkCurrentProfile()"); }
    ProfileRecord CurrentProfile() override { return current; }
    void SetDefaultLinkBusy() override { Add("SetDefaultLinkBusy()"); }
    // Starts no thread. The entry keeps the profile name and the flag, which is all the relink
    // test compares.
    void StartLinkThread(const ProfileRecord& record, bool releasesDefaultLinkBusy) override {
        Add("StartLinkThread(" + RecordingLinkDriver::Quote(record.ProfileName) + ", " +
            Bit(releasesDefaultLinkBusy) + ")");
    }
    void LinkAny() override { Add("LinkANY()"); }

private:
    static std::string Bit(bool on) { return on ? "1" : "0"; }
    // Host calls go into the driver's own list, so one comparison also checks the order between
    // host and driver calls.
    void Add(const std::string& call) { m_driver.calls.push_back(call); }

    RecordingLinkDriver& m_driver;
};

// Runs of one call shown once with their count ("Wait(1000) x60").
Calls Runs(const Calls& calls) {
    Calls runs;
    // Each pass takes one run: end stops at the first differing call, then i jumps there. Only
    // neighbours are merged, so 60 waits, a link and 60 waits stay two separate wait entries
    // around the link.
    for (size_t i = 0; i < calls.size();) {
        size_t end = i;
        while (end < calls.size() && calls[end] == calls[i]) {
            ++end;
        }
        runs.push_back(end - i == 1 ? calls[i] : calls[i] + " x" + std::to_string(end - i));
        i = end;
    }
    return runs;
}

Calls Join(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Gives one entry in the form Runs produces: Waits(1) is "Wait(1000)", Waits(60) is "Wait(1000)
// x60". Join doesn't merge neighbours, so waits with nothing between them must be given as one
// count, Waits(61) and not Waits(60) followed by Waits(1).
Calls Waits(int count) {
    return {count == 1 ? kWait : kWait + " x" + std::to_string(count)};
}

struct Scene {
    FakeHost& host;
    RecordingLinkDriver& driver;
};

// A change of the program's values right after the given wait (0: before the thread runs).
struct Change {
    int afterWait;
    std::function<void(Scene&)> apply;
};

// The lambda captures by value because it runs long after the arguments of this call are gone.
Change Set(int afterWait, LinkValue value, bool on) {
    return {afterWait, [value, on](Scene& s) { s.host.values[value] = on; }};
}

// One scripted run of the link thread. Changes are keyed to the number of waits so far, not to
// real time, and expected is written in the shortened form of Runs.
struct ThreadCase {
    const char* what;
    std::map<LinkValue, bool> values; // on top of a ready adapter with an infrastructure profile
    std::vector<Change> changes;
    // The count starts at 1 on the first wait, so 0 never matches and the thread has to end by
    // itself.
    int stopAtWait; // 0: never asked to stop
    Calls expected;
};

const Change kRadioOff = {0, [](Scene& s) { s.driver.radioOff = 1; }};

TEST(LinkThread, WaitsLinksAndRelinksAsTheProgramsValuesSay) {
    // One watchdog round: 60 waits of 1000 and then a link.
    const Calls kOneRound = Join({Waits(60), kLink});
    // The stop wait is usually one past a round, to show what happened at its end: 121 is two
    // rounds of 60 plus the wait that stops the thread. The editor case closes the editor after
    // wait 100, yet the link comes after wait 120, because the relink is only decided at the end
    // of a round. An address pending after the first link is cleared, held for two waits, then
    // applied if linked or set pending again if not; after a relink it is applied with no wait
    // between.
    const ThreadCase cases[] = {
        {"unassociated: linked at once, then again every 60 seconds",
         {},
         {},
         121,
         Join({kLink, kOneRound, kOneRound, Waits(1)})},
        {"linked: the watchdog only waits", {{LinkValue::Linked, true}}, {}, 121, Join({kLink, Waits(121)})},
        {"editor in use: no relink until it is closed",
         {{LinkValue::EditorInUse, true}},
         {Set(100, LinkValue::EditorInUse, false)},
         121,
         Join({kLink, Waits(120), kLink, Waits(1)})},
        {"busy link state after the first link: no relink",
         {},
         {Set(1, LinkValue::LinkStateBusy, true)},
         61,
         Join({kLink, Waits(61)})},
        {"radio off after the first link: no relink",
         {},
         {{1, [](Scene& s) { s.driver.hardwareRadioOff = 1; }}},
         61,
         Join({kLink, Waits(61)})},
        {"WPS session: the link flag is held but nothing is linked",
         {{LinkValue::WpsSessionActive, true}},
         {},
         61,
         Join({kLink, Waits(60), {"LinkInProgress(1)", "LinkInProgress(0)"}, Waits(1)})},
        {"802.1X profile: no watchdog", {{LinkValue::CurrentDot1x, true}}, {}, 0, kLink},
        {"ad hoc profile: no watchdog", {{LinkValue::CurrentInfrastructure, false}}, {}, 0, kLink},
        {"access-point operation: no watchdog", {{LinkValue::ApOperation, true}}, {}, 0, kLink},
        {"adapter not ready: no watchdog", {{LinkValue::AdapterReady, false}}, {}, 0, kLink},
        {"driver in access-point mode: no watchdog",
         {},
         {{0, [](Scene& s) { s.driver.apMode = 1; }}},
         0,
         kLink},
        {"access-point operation during the wait ends the thread",
         {},
         {Set(10, LinkValue::ApOperation, true)},
         0,
         Join({kLink, Waits(10)})},
        {"an ad hoc current profile during the wait ends the thread",
         {},
         {Set(10, LinkValue::CurrentInfrastructure, false)},
         0,
         Join({kLink, Waits(10)})},
        {"unplug during the wait ends the thread",
         {},
         {Set(10, LinkValue::AdapterUnplugged, true)},
         0,
         Join({kLink, Waits(10)})},
        {"unplugged: nothing is linked", {{LinkValue::AdapterUnplugged, true}}, {}, 0, {}},
        {"radio off: the link waits for the radio",
         {{LinkValue::Linked, true}},
         {kRadioOff, {3, [](Scene& s) { s.driver.radioOff = 0; }}},
         5,
         Join({Waits(3), kLink, Waits(2)})},
        {"stop while the radio is off: nothing is linked", {}, {kRadioOff}, 2, Waits(2)},
        {"survey running: the link waits for its end",
         {{LinkValue::CurrentInfrastructure, false}, {LinkValue::SurveyRunning, true}},
         {Set(2, LinkValue::SurveyRunning, false)},
         0,
         Join({Waits(2), kLink})},
        {"pending address while linked: applied two seconds after the first link",
         {{LinkValue::Linked, true},
          {LinkValue::TcpipSetPending, true},
          {LinkValue::CurrentInfrastructure, false}},
         {},
         0,
         Join({kLink, {"TcpipSetPending(0)"}, Waits(2), {kApplyTcpip}})},
        {"pending address while unassociated: kept pending",
         {{LinkValue::TcpipSetPending, true}, {LinkValue::CurrentInfrastructure, false}},
         {},
         0,
         Join({kLink, {"TcpipSetPending(0)"}, Waits(2), {"TcpipSetPending(1)"}})},
        {"pending address after a relink: applied at once",
         {},
         {Set(30, LinkValue::TcpipSetPending, true)},
         61,
         Join({kLink, kOneRound, {"TcpipSetPending(0)", kApplyTcpip}, Waits(1)})},
    };
    for (const ThreadCase& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingLinkDriver driver;
        FakeHost host(driver);
        host.values = {{LinkValue::AdapterReady, true}, {LinkValue::CurrentInfrastructure, true}};
        // Laid over the two defaults by assignment, so a case can also turn a default off, as the
        // "adapter not ready" case does.
        for (const auto& value : c.values) {
            host.values[value.first] = value.second;
        }
        Scene scene{host, driver};
        int waits = 0;
        auto applyChanges = [&] {
            for (const Change& change : c.changes) {
                if (change.afterWait == waits)
                    change.apply(scene);
            }
        };
        // The count is still 0 here, so this applies the changes meant to precede the thread's
        // first step.
        applyChanges();
        // Counts first and then applies, so a change for wait 10 is visible as soon as the tenth
        // wait returns. Returning true is the request to stop.
        driver.onWait = [&] {
            ++waits;
            applyChanges();
            // A thread that should have ended by itself is stopped at wait 1001, and the
            // comparison below then fails instead of the test hanging.
            return waits == c.stopAtWait || waits > 1000; // never a thread without end
        };
        RunLinkThreadWith(host, driver);
        EXPECT_EQ(c.expected, Runs(driver.calls));
    }
}

// Checks only which calls a relink makes and in what order; the link thread itself is not run.
TEST(LinkThread, RelinkOfTheCurrentProfile) {
    ProfileRecord home = {};
    SetProfileText(home.ProfileName, "Home");
    SetProfileText(home.Ssid, "HomeNet-AES");
    // Copied from home, so the SSID stays set and only the name and the 802.1X flag differ.
    ProfileRecord corp = home;
    SetProfileText(corp.ProfileName, "Corp");
    corp.Flags.SetDot1x(true);
    // Left zeroed: its empty SSID is what selects LinkANY.
    ProfileRecord any = {};
    struct Case {
        const char* what;
        ProfileRecord current;
        std::map<LinkValue, bool> values;
        Calls expected;
    };
    // The Zero Config case also sets SoftApRunning, to show that not even the SoftAP is stopped.
    // With Virtual WiFi in use the SoftAP is started again after the link thread is started;
    // without it, it stays stopped.
    const Case cases[] = {
        {"a new link thread", home, {}, {R"(StartLinkThread("Home", 0))"}},
        {"802.1X: the thread holds the default-link flag until it ends",
         corp,
         {},
         {"SetDefaultLinkBusy()", R"(StartLinkThread("Corp", 1))"}},
        {"empty SSID: any network", any, {}, {"LinkANY()"}},
        {"Zero Config owns the adapter: nothing",
         home,
         {{LinkValue::ZeroConfigOwnsAdapter, true}, {LinkValue::SoftApRunning, true}},
         {}},
        {"running SoftAP of Virtual WiFi: stopped around the link",
         home,
         {{LinkValue::SoftApRunning, true}, {LinkValue::VirtualWifiInUse, true}},
         {"SV_ACM_SoftAP_Stop()", R"(StartLinkThread("Home", 0))", "SV_ACM_SoftAP_Start()"}},
        {"running SoftAP without Virtual WiFi: stopped only",
         any,
         {{LinkValue::SoftApRunning, true}},
         {"SV_ACM_SoftAP_Stop()", "LinkANY()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingLinkDriver driver;
        FakeHost host(driver);
        host.current = c.current;
        // No defaults are added here, so every value a case doesn't name reads as false.
        host.values = c.values;
        RelinkCurrentProfileWith(host, driver);
        // Compared without Runs, so a repeated call would show up as an extra entry.
        EXPECT_EQ(c.expected, driver.calls);
    }
}

} // namespace
