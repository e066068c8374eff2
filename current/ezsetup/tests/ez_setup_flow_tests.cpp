// The wizard's step order over scripted fake steps: each script lists the steps the user sees
// with the code each ends with; the journal records the mode switches and the end actions.
#include "current/ezsetup/ez_setup_flow.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// Turns a step into the short label used in the journals. The enum's value is the index, so the
// labels must keep the order of EzStep: a step added there but not here would shift the labels
// after it and could read past the array.
const char* Name(EzStep step) {
    static const char* const kNames[] = {"S1", "T1", "T2", "A1", "V1", "V2", "V3",
                                         "N1", "N2", "N3", "C",  "F",  "end"};
    return kNames[static_cast<int>(step)];
}

// One scripted turn: the step the flow is expected to show next and the result code with which the
// fake user leaves it.
struct Shown {
    EzStep step;
    int result;
};

// Stands in for the windows and the driver. It answers the flow's questions from plain fields that
// a test sets beforehand, and writes each step shown and each recorded action to a single journal,
// so the order between steps and actions can be checked as well.
class ScriptedHost : public EzSetupHost {
public:
    std::deque<Shown> script;
    std::vector<std::string> journal;
    bool apMode = false;
    int opChoice = 0, userChoice = 0, selected = -1, defaultIndex = 0;
    // The third value is a channel index counted from zero: the advanced 5 appears as "ch6" in the
    // journal, the normal 0 as "ch1". The cipher, second, is overwritten from each table row.
    EzApSettings adv{"AdvNet", 0, 5, 0}, norm{"NormNet", 0, 0, 0};
    // Left at their defaults in the flow table, which is why the expected "set" lines end in a
    // bare "k" with no key after it.
    EzKeyAnswer advKey, normKey;
    // The step after which the program closes (none: kEnd).
    EzStep closeAfter = EzStep::kEnd;
    // Goes from false to true inside ShowStep, as if the main window had vanished while the dialog
    // was open. The flow can only notice by asking FrameGone after the step returns.
    bool gone = false;

    int ShowStep(EzStep step) override {
        // Recorded before the script is looked at, so a step nobody expected also appears in the
        // journal and helps to explain the failure.
        journal.push_back(Name(step));
        if (script.empty()) {
            ADD_FAILURE() << "unexpected step " << Name(step);
            // Cancel brings a flow that ran past its script to an end; a Next here could keep it
            // going from step to step.
            return kEzResultCancel;
        }
        const Shown next = script.front();
        script.pop_front();
        // A mismatch is reported but does not stop the run, so the complete journal is still
        // compared at the end. Labels are compared instead of enum values to make the message
        // readable.
        EXPECT_EQ(std::string(Name(next.step)), Name(step));
        if (step == closeAfter)
            gone = true;
        return next.result;
    }
    bool FrameGone() override { return gone; }
    bool IsApMode() override { return apMode; }
    void SwitchToStation() override {
        // The mode really changes here, so the next IsApMode answers with the new one. The case
        // that goes Back to S1 and in again relies on this: "ap mode" may appear only once in its
        // journal.
        apMode = false;
        journal.push_back("station mode");
    }
    void SwitchToAccessPoint() override {
        apMode = true;
        journal.push_back("ap mode");
    }
    int OpModeChoice() override { return opChoice; }
    int UserModeChoice() override { return userChoice; }
    EzApSettings Settings(bool advanced) override { return advanced ? adv : norm; }
    EzKeyAnswer Key(bool advanced) override { return advanced ? advKey : normKey; }
    void SetSummarySource(bool advanced) override {
        // Records which path's answers the summary will show. The expected journals have this
        // entry each time the flow enters a summary step, also when it comes Back from the
        // connection step.
        journal.push_back(advanced ? "summary adv" : "summary norm");
    }
    int SelectedConnection() override { return selected; }
    // The index is built into the name, so "ics conn1" proves that the selected connection, and
    // not merely some connection, was shared.
    std::string ConnectionName(int index) override { return "conn" + std::to_string(index); }
    void HandOverTcpip() override { journal.push_back("tcpip"); }
    bool SetModeProfile(const ModeProfileAnswers& a) override {
        // Packs the final answers into one line: "set NormNet ch1 c3 a3 k" is network NormNet,
        // channel 1, cipher 3, authentication 3 and an empty key.
        journal.push_back("set " + a.ssid + " ch" + std::to_string(a.channel) + " c" +
                          std::to_string(a.cipher) + " a" + std::to_string(a.authentication) + " k" + a.key);
        // Always succeeds, so the table covers no flow in which applying the profile fails.
        return true;
    }
    void RestoreModeProfile() override { journal.push_back("store ap"); }
    int DefaultProfileIndex() override { return defaultIndex; }
    void ConnectProfileAt(int index) override { journal.push_back("connect " + std::to_string(index)); }
    void StartIcsSetup(const std::string& name) override { journal.push_back("ics " + name); }
    void DisableIcs() override { journal.push_back("disable ics"); }
};

using Journal = std::vector<std::string>;

// One table row. Rows are filled by position and name no fields, so a new field belongs at the
// end: inserted in the middle, it would silently shift the values of the longer rows. Fields a row
// leaves out describe a station-mode start on XP with code 105, no connection selected and default
// profile 0.
struct FlowCase {
    const char* what;
    std::vector<Shown> script;
    Journal journal;
    // 107 ends the wizard after the network step; 105, below that limit, adds the TCP/IP step.
    int osCode = 105;
    // When false, the summary and connection steps drop out and sharing is neither started nor
    // turned off, even with a connection selected.
    bool xp = true;
    // The mode before the wizard starts. It also decides what is restored after the TCP/IP step or
    // a Cancel on the finish: "store ap" if it was access point, otherwise "connect" with the
    // default profile's index.
    bool apMode = false;
    int advCipher = 0;
    int normCipher = 0;
    int opChoice = 0;
    int userChoice = 0;
    // -1 means no connection was chosen, and the finish then applies the profile without an "ics"
    // entry.
    int selected = -1;
    // -1 means there is no default profile, so no "connect" entry may follow.
    int defaultIndex = 0;
    EzStep closeAfter = EzStep::kEnd;
};

constexpr int kNext = kEzResultNext, kBack = kEzResultBack, kCancel = kEzResultCancel, kOk = kEzResultOk;
using S = EzStep;

// Each row pairs the user's path with everything the flow should do along it. In the normal AES
// row the cipher brings in the key step N2, "summary norm" comes just before N3, and the finish
// gives three entries in order: the profile is set, the access-point profile stored, then
// connection 0 shared. With cipher 0 the key step is missing in both directions, so Back from V3
// lands on V1 instead of V2.
const FlowCase kFlowCases[] = {
    {"cancel on the first step ends", {{S::kOpMode, kCancel}}, {"S1"}},
    {"Enter on S1 takes the station path whatever was chosen",
     {{S::kOpMode, kOk}, {S::kNetwork, kCancel}},
     {"S1", "T1"},
     105,
     true,
     false,
     0,
     0,
     kEzChoiceAccessPoint},
    {"from code 107 the wizard ends after the network step",
     {{S::kOpMode, kNext}, {S::kNetwork, kNext}},
     {"S1", "T1"},
     107},
    {"below 107 the TCP/IP step follows; Finish hands over, then relinks the default profile",
     {{S::kOpMode, kNext}, {S::kNetwork, kNext}, {S::kTcpip, kOk}},
     {"S1", "T1", "T2", "tcpip", "connect 3"},
     105,
     true,
     false,
     0,
     0,
     0,
     0,
     -1,
     3},
    {"TCP/IP cancelled: nothing",
     {{S::kOpMode, kNext}, {S::kNetwork, kNext}, {S::kTcpip, kCancel}},
     {"S1", "T1", "T2"}},
    {"TCP/IP other result restores; no default profile, no link",
     {{S::kOpMode, kNext}, {S::kNetwork, kNext}, {S::kTcpip, 7}},
     {"S1", "T1", "T2"},
     105,
     true,
     false,
     0,
     0,
     0,
     0,
     -1,
     -1},
    {"station path from access-point mode switches first and restores the AP profile",
     {{S::kOpMode, kNext}, {S::kNetwork, kNext}, {S::kTcpip, kOk}},
     {"S1", "station mode", "T1", "T2", "tcpip", "store ap"},
     105,
     true,
     true},
    {"Back from T2 reaches T1, Back from T1 reaches S1",
     {{S::kOpMode, kNext},
      {S::kNetwork, kNext},
      {S::kTcpip, kBack},
      {S::kNetwork, kBack},
      {S::kOpMode, kCancel}},
     {"S1", "T1", "T2", "T1", "S1"}},
    {"AP path: switch once, Back to S1 and in again switches no more",
     {{S::kOpMode, kNext}, {S::kUserMode, kBack}, {S::kOpMode, kNext}, {S::kUserMode, kCancel}},
     {"S1", "ap mode", "A1", "S1", "A1"},
     105,
     true,
     false,
     0,
     0,
     kEzChoiceAccessPoint},
    {"normal AES: key, summary, connection, finish applies and shares",
     {{S::kOpMode, kNext},
      {S::kUserMode, kNext},
      {S::kNormSet, kNext},
      {S::kNormKey, kNext},
      {S::kNormSummary, kNext},
      {S::kConnection, kNext},
      {S::kFinish, kOk}},
     {"S1", "ap mode", "A1", "N1", "N2", "summary norm", "N3", "C", "F", "set NormNet ch1 c3 a3 k",
      "store ap", "ics conn0"},
     105,
     true,
     false,
     0,
     kCipherAes,
     kEzChoiceAccessPoint,
     0,
     0},
    {"normal TKIP takes WPA-PSK; no connection chosen, no sharing",
     {{S::kOpMode, kNext},
      {S::kUserMode, kNext},
      {S::kNormSet, kNext},
      {S::kNormKey, kNext},
      {S::kNormSummary, kNext},
      {S::kConnection, kNext},
      {S::kFinish, kOk}},
     {"S1", "ap mode", "A1", "N1", "N2", "summary norm", "N3", "C", "F", "set NormNet ch1 c2 a2 k",
      "store ap"},
     105,
     true,
     false,
     0,
     kCipherTkip,
     kEzChoiceAccessPoint,
     0,
     -1},
    {"advanced without a cipher skips the key both ways",
     {{S::kOpMode, kNext},
      {S::kUserMode, kNext},
      {S::kAdvSet, kNext},
      {S::kAdvSummary, kBack},
      {S::kAdvSet, kNext},
      {S::kAdvSummary, kNext},
      {S::kConnection, kBack},
      {S::kAdvSummary, kNext},
      {S::kConnection, kNext},
      {S::kFinish, kOk}},
     {"S1", "ap mode", "A1", "V1", "summary adv", "V3", "V1", "summary adv", "V3", "C", "summary adv", "V3",
      "C", "F", "set AdvNet ch6 c0 a0 k", "store ap", "ics conn1"},
     105,
     true,
     false,
     0,
     0,
     kEzChoiceAccessPoint,
     kEzChoiceAdvanced,
     1},
    {"Back from the summary reaches the key step with a cipher",
     {{S::kOpMode, kNext},
      {S::kUserMode, kNext},
      {S::kAdvSet, kNext},
      {S::kAdvKey, kNext},
      {S::kAdvSummary, kBack},
      {S::kAdvKey, kBack},
      {S::kAdvSet, kBack},
      {S::kUserMode, kCancel}},
     {"S1", "ap mode", "A1", "V1", "V2", "summary adv", "V3", "V2", "V1", "A1"},
     105,
     true,
     false,
     kCipherWep,
     0,
     kEzChoiceAccessPoint,
     kEzChoiceAdvanced},
    {"without XP settings and key go straight to the finish, no sharing",
     {{S::kOpMode, kNext},
      {S::kUserMode, kNext},
      {S::kNormSet, kNext},
      {S::kNormKey, kNext},
      {S::kFinish, kOk}},
     {"S1", "ap mode", "A1", "N1", "N2", "summary norm", "F", "set NormNet ch1 c1 a0 k", "store ap"},
     105,
     false,
     false,
     0,
     kCipherWep,
     kEzChoiceAccessPoint,
     0,
     0},
    {"Back on the finish returns to S1",
     {{S::kOpMode, kNext},
      {S::kUserMode, kNext},
      {S::kNormSet, kNext},
      {S::kNormSummary, kNext},
      {S::kConnection, kNext},
      {S::kFinish, kBack},
      {S::kOpMode, kCancel}},
     {"S1", "ap mode", "A1", "N1", "summary norm", "N3", "C", "F", "S1"},
     105,
     true,
     false,
     0,
     0,
     kEzChoiceAccessPoint},
    {"Cancel on the finish turns sharing off, then relinks the default station profile",
     {{S::kOpMode, kNext},
      {S::kUserMode, kNext},
      {S::kNormSet, kNext},
      {S::kNormSummary, kNext},
      {S::kConnection, kNext},
      {S::kFinish, kCancel}},
     {"S1", "ap mode", "A1", "N1", "summary norm", "N3", "C", "F", "disable ics", "connect 2"},
     105,
     true,
     false,
     0,
     0,
     kEzChoiceAccessPoint,
     0,
     0,
     2},
    {"Cancel on the finish from access-point mode stores the AP profile again",
     {{S::kOpMode, kNext},
      {S::kUserMode, kNext},
      {S::kNormSet, kNext},
      {S::kNormSummary, kNext},
      {S::kConnection, kNext},
      {S::kFinish, kCancel}},
     {"S1", "A1", "N1", "summary norm", "N3", "C", "F", "disable ics", "store ap"},
     105,
     true,
     true,
     0,
     0,
     kEzChoiceAccessPoint},
    {"Cancel on the finish before XP: no sharing to turn off",
     {{S::kOpMode, kNext}, {S::kUserMode, kNext}, {S::kNormSet, kNext}, {S::kFinish, kCancel}},
     {"S1", "ap mode", "A1", "N1", "summary norm", "F", "connect 0"},
     105,
     false,
     false,
     0,
     0,
     kEzChoiceAccessPoint},
    {"the program closing during the finish step: nothing applied or restored",
     {{S::kOpMode, kNext},
      {S::kUserMode, kNext},
      {S::kNormSet, kNext},
      {S::kNormSummary, kNext},
      {S::kConnection, kNext},
      {S::kFinish, kOk}},
     {"S1", "ap mode", "A1", "N1", "summary norm", "N3", "C", "F"},
     105,
     true,
     false,
     0,
     0,
     kEzChoiceAccessPoint,
     0,
     0,
     0,
     S::kFinish},
    {"the program closing during the TCP/IP step: no hand-over, no relink",
     {{S::kOpMode, kNext}, {S::kNetwork, kNext}, {S::kTcpip, kOk}},
     {"S1", "T1", "T2"},
     105,
     true,
     false,
     0,
     0,
     0,
     0,
     -1,
     0,
     S::kTcpip},
    {"the program closing during the first step: no further step",
     {{S::kOpMode, kOk}},
     {"S1"},
     105,
     true,
     false,
     0,
     0,
     0,
     0,
     -1,
     0,
     S::kOpMode},
};

TEST(EzSetupFlow, StepOrderAndEndActions) {
    for (const FlowCase& c : kFlowCases) {
        SCOPED_TRACE(c.what);
        // A new host for each row, so no journal, mode or closed state carries over from the row
        // before.
        ScriptedHost host;
        host.script.assign(c.script.begin(), c.script.end());
        host.apMode = c.apMode;
        host.adv.cipher = c.advCipher;
        host.norm.cipher = c.normCipher;
        host.opChoice = c.opChoice;
        host.userChoice = c.userChoice;
        host.selected = c.selected;
        host.defaultIndex = c.defaultIndex;
        host.closeAfter = c.closeAfter;
        RunEzSetupFlow(host, EzSetupEnvironment{c.osCode, c.xp});
        // The whole journal is compared, so an extra, missing or misplaced action fails the row
        // even when the steps are right.
        EXPECT_EQ(host.journal, c.journal);
        // Catches a flow that stops too early; one that runs too long is caught in ShowStep.
        EXPECT_TRUE(host.script.empty()) << host.script.size() << " scripted steps not shown";
    }
}

// Gives both paths the same settings to show what each keeps. The advanced path uses the chosen
// channel, index 10 becoming 11, and shared authentication; the normal path ignores both and takes
// channel 1 and open authentication for WEP.
TEST(EzSetupFlow, AccessPointAnswersByPath) {
    EzKeyAnswer wep;
    wep.fourKeys = true;
    for (int i = 0; i < 4; ++i)
        wep.wepKeys[i] = std::string(10, static_cast<char>('A' + i));
    const ModeProfileAnswers adv = AccessPointAnswers(true, {"Net", kCipherWep, 10, kAuthShared}, wep);
    EXPECT_EQ(adv.channel, 11);
    EXPECT_EQ(adv.authentication, kAuthShared);
    EXPECT_TRUE(adv.fourKeys);
    EXPECT_EQ(adv.wepKeys[3], "DDDDDDDDDD");
    EzKeyAnswer ascii;
    // fourKeys is not set on this answer, so the key has to arrive through the single key buffer.
    ascii.keyBuffer = "12345";
    const ModeProfileAnswers norm = AccessPointAnswers(false, {"Net", kCipherWep, 10, kAuthShared}, ascii);
    EXPECT_EQ(norm.channel, 1);
    EXPECT_EQ(norm.authentication, kAuthOpen);
    EXPECT_FALSE(norm.fourKeys);
    EXPECT_EQ(norm.key, "12345");
}

} // namespace
