// The EasyConfig wizard end to end over the simulated driver library and its access points in
// auto-configuration mode (tests/scenarios/ez_config_wizard.ini), all on loopback: the Easy Config
// tab starts the wizard, a thread timer runs each test's steps inside its modal loop, the steps
// check rows, press the wizard's buttons, tick the exchange (AutoconfTimerProc) and the progress
// page (its timer 1) themselves, and wait for datagrams by bounded pumping.
#include <winsock2.h>

#include "common/hex_text.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/tests/own_profile_root.h"
#include "current/engine/profiles/tests/test_profiles.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/autoconf.h"
#include "current/pages/ez_config_wizard.h"
#include "current/pages/ez_config_wizard_progress.h"
#include "current/pages/ez_config_wizard_qa.h"
#include "current/pages/ez_config_wizard_select_ap.h"
#include "current/pages/tests/autoconf_fixture.h"
#include "current/pages/tests/simulated_station.h"
#include "current/pages/tests/station_view_host.h"
#include "current/pages/tests/stored_profiles.h"
#include "current/pages/wlan_set_view.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "sim/svllib/sim_link_state.h"
#include "svllib/svllib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using sv::sim::LinkedSsid;

// RunSteps finds the wizard by this title, so it must be the same text that RunWizard passes to
// the constructor.
constexpr char kWizardTitle[] = "Solvane Easy Configuration";
constexpr DWORD kTestWaitMs = 20000;
// Both prefixes start with kJournalIn and differ in their last two bytes, 0101 against 8102, which
// is how the tests tell a request from a confirm in the journal.
constexpr char kRequestSeen[] = "EasyConfigAP(in A1B2C3D4F9E8D7C60101";
constexpr char kConfirmSeen[] = "EasyConfigAP(in A1B2C3D4F9E8D7C68102";
constexpr char kJournalIn[] = "EasyConfigAP(in ";
// How long a request's answer is awaited before the next attempt is ticked in, and how many.
constexpr DWORD kRequestWaitMs = 2000;
constexpr int kRequestAttempts = 3;
// More than the 21 polls after the end any run needs.
constexpr int kPollLimit = 40;

// Returns the stop flag at once instead of sleeping, so a link wait costs no time but still ends
// when asked to stop.
bool NoLinkWait(unsigned, const std::atomic<bool>& stop) {
    return stop.load();
}

// The hex lengths of the datagrams the access points read that begin with `seen`.
std::vector<size_t> DatagramSizes(const char* seen) {
    std::vector<size_t> sizes;
    const std::string journal = sv::sim::JournalText();
    for (size_t at = journal.find(seen); at != std::string::npos; at = journal.find(seen, at + 1)) {
        const size_t start = at + std::strlen(kJournalIn);
        // Two hex digits make one byte, so a run of 32 digits counts as 16. The digits must be
        // followed by some other character in the journal, or the search gives npos and the size
        // is meaningless.
        sizes.push_back((journal.find_first_not_of("0123456789ABCDEF", start) - start) / 2);
    }
    return sizes;
}

// Runs `steps` once inside the wizard's modal loop.
std::function<void(CEzConfigWizard&)> s_steps;
// Shows that the steps were really entered. Without it, a wizard that closed before the timer
// found it would let a test pass with none of its step checks made.
bool s_stepsRan = false;

// A timer without a window, dispatched by the wizard's own modal loop. It fires again until the
// sheet exists and is visible. FromHandlePermanent returns just an existing C++ object, so the
// cast gives null for a missing window or one of another class.
void CALLBACK RunSteps(HWND, UINT, UINT_PTR id, DWORD) {
    HWND window = FindWindowA(nullptr, kWizardTitle);
    auto* wizard = dynamic_cast<CEzConfigWizard*>(CWnd::FromHandlePermanent(window));
    if (wizard == nullptr || !IsWindowVisible(window))
        return;
    // The timer is killed before the steps because they pump messages themselves, and another tick
    // would start them a second time inside the first run.
    KillTimer(nullptr, id);
    s_stepsRan = true;
    // A failed ASSERT in the steps returns from the lambda alone, not from the test. Control comes
    // back here, and the code below ends the modal loop so that DoModal can return.
    s_steps(*wizard);
    // Whatever the steps left, the wizard ends.
    if (wizard->m_hWnd && wizard->ContinueModal())
        wizard->EndDialog(IDCANCEL);
}

// The command goes straight to the sheet, so Press does not check that the button could be
// clicked; tests ask Enabled for that. Pumping before and after lets posted page changes take
// effect before the next check.
void Press(CEzConfigWizard& wizard, UINT id) {
    sv::win::PumpPendingMessages();
    wizard.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(wizard, id)));
    sv::win::PumpPendingMessages();
}

// A button counts as enabled when it is visible too, so a hidden Next or Finish button gives
// false. Messages are pumped first because a sheet's button changes can still be waiting in the
// queue.
bool Enabled(CEzConfigWizard& wizard, UINT id) {
    sv::win::PumpPendingMessages();
    return ::IsWindowEnabled(::GetDlgItem(wizard, id)) && ::IsWindowVisible(::GetDlgItem(wizard, id));
}

std::string ProgressText(CEzConfigWizardProgress& page) {
    char text[256] = {};
    ::GetDlgItemTextA(page.m_hWnd, IDC_EZ_PROGRESS_TEXT, text, sizeof text);
    return text;
}

// The cast result is dereferenced unchecked, so type and index must agree. A push-button wizard
// has the access-point page at 0 and progress at 1; a question-answer wizard has questions at 0,
// access points at 1 and progress at 2.
template <typename Page> Page& PageOf(CEzConfigWizard& wizard, int index) {
    return *dynamic_cast<Page*>(wizard.GetPage(index));
}

// Waits for the scan's rows and checks row `row`.
void CheckAccessPoint(CEzConfigWizardSelectAP& page, int row, int rows) {
    // Both conditions matter: a check can be set only once the list has its checkbox style, and a
    // scan still running could change the rows. A failed ASSERT leaves this function alone, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(sv::win::PumpUntil(
        [&] { return (page.m_list.GetExtendedStyle() & LVS_EX_CHECKBOXES) && !page.Scanning(); },
        kTestWaitMs));
    ASSERT_EQ(rows, page.m_list.GetItemCount());
    page.m_list.SetCheck(row, TRUE);
    sv::win::PumpPendingMessages();
    ASSERT_EQ(row, page.CheckedIndex());
}

// Polls the progress page until it finishes; the number of polls.
int PollUntilFinished(CEzConfigWizardProgress& page) {
    int polls = 0;
    // Calls the timer handler directly, so the count does not depend on real time. If the page is
    // still running at the bound, the 40 returned fails the callers' comparison instead of hanging
    // the test.
    while (page.Running() && polls < kPollLimit) {
        page.OnTimer(kEzProgressTimerId);
        ++polls;
    }
    return polls;
}

// Runs the whole wizard against the simulated station. The suite shares one state folder, settings
// file and scenario, while SetUp rebuilds process state, profiles and the host window before a
// test. RunWizard blocks in DoModal while the steps work inside it, and the steps copy what is to
// be checked later, such as the result text, into members or captured variables.
class EzConfigWizardTest : public AutoconfFixture {
protected:
    static void SetUpTestSuite() {
        s_stateFolder = sv::sim::UseOwnSimState("ez_config_wizard");
        s_settingsIni = TempSettingsIni("ez_config_wizard");
        // The scenario must be named before SetUp initialises the library. The folder macro is
        // joined to a drive letter here, so it has to be a path that carries none itself.
        SetEnvironmentVariableA("SV_SIM_SCENARIO",
                                (std::string("Z:") + SV_PAGES_SCENARIO_DIR "/ez_config_wizard.ini").c_str());
    }
    static void TearDownTestSuite() {
        // The library is stopped before its state folder is removed.
        SV_Stop();
        sv::sim::RemoveOwnSimState(s_stateFolder);
        s_profileRoot.Remove();
        DeleteFileA(s_settingsIni.c_str());
        // A null value deletes the variable, so suites run later in the same process do not
        // inherit this scenario.
        SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
    }

    void SetUp() override {
        // Old process state, simulator state and profiles are cleared before the station opens and
        // the library starts, so a test does not begin with a link or profile left by the one
        // before.
        ResetProcessState();
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        ASSERT_TRUE(s_profileRoot.Reset());
        ASSERT_NO_FATAL_FAILURE(OpenSimulatedStation());
        ASSERT_EQ(1, SV_Initialize(0));
        // No survey runs: the station view's end does not wait for one.
        g_surveyIdle.SetEvent();
        SetProfilePauseFunction([](int) {});
        SetDestination(s_settingsIni, "127.0.0.1");
        // From here time moves by the tests' own calls: waits are replaced and both tick periods
        // set to kNoRealTicksMs. The exact request and poll counts checked below depend on this.
        SetAutoconfWaitFunction(NoWait);
        SetAutoconfTickPeriod(kNoRealTicksMs);
        SetEzLinkWaitFunction(NoLinkWait);
        SetEzProgressTickPeriod(kNoRealTicksMs);
        SV_GetMacAddress(m_mac);

        // P1 is the default, so a run that stores nothing should end with "P1*,P2" and a link to
        // CafeFree. That name differs from the handed-out EzHome, so the two outcomes cannot be
        // confused.
        ProfileRecord seeded[2] = {OpenProfile("P1", "CafeFree"), OpenProfile("P2", "LanParty")};
        seeded[0].Flags.SetDefault(true);
        WriteProfileTable(seeded, 2);

        m_view = CreateStationViewHost(m_host, "ez config host");
        ASSERT_NE(nullptr, m_view);
        // The order fixes the indexes: Easy Config is page 2, activated below, and General is page
        // 0, where a successful run ends up.
        ASSERT_TRUE(m_view->AddPage(&m_view->m_generalPage, "General"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_profilePage, "Profile"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_ezConfigPage, "Easy Config"));
        ASSERT_TRUE(m_view->SetActivePage(2));
        // Cleared last, so that calls made during set-up do not enter the tests' counts.
        SvSim_ClearJournal();
    }

    void TearDown() override {
        // TearDown also runs after a failed SetUp, when the host window may not exist yet.
        if (m_host.m_hWnd)
            m_host.DestroyWindow();
        CloseSimulatedStation(kTestWaitMs);
        // The wait function and tick period outlive the fixture object, so they are put back for
        // tests that follow.
        SetEzLinkWaitFunction(nullptr);
        SetEzProgressTickPeriod(kRealTickMs);
        s_profileRoot.Close();
        AutoconfFixture::TearDown();
    }

    // Starts the wizard from the tab with `method` chosen; its result.
    INT_PTR RunWizard(int method, std::function<void(CEzConfigWizard&)> steps) {
        CWLanEzConfigPage& page = m_view->m_ezConfigPage;
        // The choice goes through the page's own handlers, which set the m_method passed to the
        // wizard below. Anything but push-button starts as a first-time question-answer run; the
        // question page settles the final method.
        if (method == kEzConfigPushButton)
            page.OnTouchButton();
        else
            page.OnQuestionAnswer();
        s_steps = std::move(steps);
        s_stepsRan = false;
        // Must be set before DoModal, which blocks until the wizard closes; the modal loop is what
        // delivers the tick.
        SetTimer(nullptr, 0, 10, RunSteps);
        CEzConfigWizard* ran = nullptr;
        // DoModal does not return -2, so this value would show that it had not run.
        INT_PTR result = -2;
        {
            CEzConfigWizard wizard(page.m_method, kWizardTitle);
            ran = &wizard;
            result = wizard.DoModal();
        }
        EXPECT_TRUE(s_stepsRan);
        EXPECT_NE(nullptr, ran);
        return result;
    }

    // Through the push-button choice to the progress page's end: the answering access point.
    void RunPushButtonToTheEnd(CEzConfigWizard& w) {
        auto& select = PageOf<CEzConfigWizardSelectAP>(w, 0);
        // Row 1 of two is the access point on channel 6, since the rows are sorted by channel and
        // row 0 is on 3.
        ASSERT_NO_FATAL_FAILURE(CheckAccessPoint(select, 1, 2));
        auto& progress = PageOf<CEzConfigWizardProgress>(w, 1);
        Press(w, ID_WIZNEXT);
        ASSERT_NO_FATAL_FAILURE(EndConfirmedExchange(progress));
        // The access point leaves its configuration network 200 ms after the confirm.
        ASSERT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() != kEzConfigPushButtonSsid; }, kTestWaitMs));
        // The wait above is needed for this exact count: ended polls made while still linked to
        // the push-button network do not count, so polling too early would take more of them.
        EXPECT_EQ(kEzProgressTicksAfterEnd + 1, PollUntilFinished(progress));
        m_resultText = ProgressText(progress);
        EXPECT_TRUE(Enabled(w, ID_WIZFINISH));
        EXPECT_FALSE(Enabled(w, ID_WIZNEXT));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(w, IDCANCEL)));
        Press(w, ID_WIZFINISH);
    }

    // A first-time question-answer run with the answers 1 "1234" and 2 `answer2` on the access point
    // of row `row`, to the progress page's end.
    void RunFirstTimeToTheEnd(const char* answer2, int row) {
        RunWizard(kEzConfigFirstQuestionAnswer, [&](CEzConfigWizard& w) {
            auto& qa = PageOf<CEzConfigWizardQA>(w, 0);
            // The tick keeps the method at kEzConfigFirstQuestionAnswer when Next is pressed. Left
            // clear, the same page changes it to kEzConfigQuestionAnswer and so looks for another
            // network name.
            qa.CheckDlgButton(IDC_EZ_FIRST_TIME, BST_CHECKED);
            qa.SetDlgItemText(IDC_EZ_ANSWER1, "1234");
            // Selections are list indexes, one less than the question number, so index 1 is
            // question 2.
            qa.m_question2.SetCurSel(1);
            qa.SetDlgItemText(IDC_EZ_ANSWER2, answer2);
            Press(w, ID_WIZNEXT);
            EXPECT_EQ(kEzConfigFirstQuestionAnswer, w.m_method);
            ASSERT_NO_FATAL_FAILURE(CheckAccessPoint(PageOf<CEzConfigWizardSelectAP>(w, 1), row, 1));
            Press(w, ID_WIZNEXT);
            auto& progress = PageOf<CEzConfigWizardProgress>(w, 2);
            ASSERT_NO_FATAL_FAILURE(EndConfirmedExchange(progress));
            EXPECT_EQ(kEzProgressTicksAfterEnd + 1, PollUntilFinished(progress));
            m_resultText = ProgressText(progress);
        });
    }

    // Waits for the exchange's confirm, then ticks out its last seconds. The adapter's address may
    // come only after the first attempt, which then sends nothing: the next one is ticked in.
    void EndConfirmedExchange(CEzConfigWizardProgress& progress) {
        // The page has no exchange object until it has started one, so the pointer is tested
        // before the state is read.
        auto confirmed = [&] {
            return progress.Autoconf() && progress.Autoconf()->Exchange().State() == kAutoconfConfirmed;
        };
        // Waits up to three times for 2 seconds, ticking in a new attempt after each wait that
        // fails. An exchange confirmed during the first wait gets no extra ticks, so its journal
        // shows a single request.
        for (int attempt = 0; attempt < kRequestAttempts && !sv::win::PumpUntil(confirmed, kRequestWaitMs);
             ++attempt)
            Tick(kAutoconfStartTicks);
        ASSERT_TRUE(confirmed()) << sv::sim::JournalText();
        Tick(kAutoconfConfirmedTicks);
    }

    void WaitForSave() {
        // The stored table is read after this, when the writer is no longer busy; reading earlier
        // could show the old profiles. The pump then handles messages that are still queued.
        ASSERT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kTestWaitMs));
        sv::win::PumpPendingMessages();
    }

    CWnd m_host;
    CWLanSetView* m_view = nullptr;
    std::string m_resultText;
    static std::string s_stateFolder;
    static std::string s_settingsIni;
    static OwnProfileRoot s_profileRoot;
};
std::string EzConfigWizardTest::s_stateFolder;
std::string EzConfigWizardTest::s_settingsIni;
OwnProfileRoot EzConfigWizardTest::s_profileRoot("ez_config_wizard");

TEST_F(EzConfigWizardTest, PushButtonRunStoresAndLinksTheHandedOutNetwork) {
    sv::win::MessageBoxInterceptor boxes;
    std::vector<std::string> rows;
    // Both start at the value that fails the checks below, so steps that stop early cannot pass by
    // default.
    bool nextBeforeCheck = true, firstUnchecked = false;
    const INT_PTR result = RunWizard(kEzConfigPushButton, [&](CEzConfigWizard& w) {
        EXPECT_EQ(2, w.GetPageCount());
        EXPECT_EQ("RQHPKOI_CWOQ_QMCBRT", std::string(w.m_configSsid.GetString()));
        auto& select = PageOf<CEzConfigWizardSelectAP>(w, 0);
        ASSERT_NO_FATAL_FAILURE(CheckAccessPoint(select, 0, 2));
        for (int row = 0; row < 2; ++row)
            rows.push_back(std::string(select.m_list.GetItemText(row, 0).GetString()) + " " +
                           select.m_list.GetItemText(row, 1).GetString() + " " +
                           select.m_list.GetItemText(row, 2).GetString());
        select.m_list.SetCheck(0, FALSE);
        sv::win::PumpPendingMessages();
        nextBeforeCheck = Enabled(w, ID_WIZNEXT);
        // Row 0 is checked again on purpose: RunPushButtonToTheEnd then checks row 1, and the list
        // must clear row 0 by itself.
        select.m_list.SetCheck(0, TRUE);
        RunPushButtonToTheEnd(w);
        firstUnchecked = !select.m_list.GetCheck(0);
    });
    EXPECT_EQ(static_cast<INT_PTR>(ID_WIZFINISH), result);
    EXPECT_EQ((std::vector<std::string>{"02:5A:B0:E0:00:04 3 50%", "02:5A:B0:E0:00:01 6 80%"}), rows)
        << "sorted by channel; the ad hoc cell is not listed";
    EXPECT_FALSE(nextBeforeCheck);
    EXPECT_TRUE(firstUnchecked) << "checking the second row unchecks the first";
    EXPECT_EQ("Successful. Please wait a moment to connect to AP.\n", m_resultText);
    EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
    // Comparing whole vectors checks number and size together: exactly one request and one confirm
    // were read.
    EXPECT_EQ(std::vector<size_t>{kEzConfigPushButtonRequestSize}, DatagramSizes(kRequestSeen));
    EXPECT_EQ(std::vector<size_t>{kEzConfigHeaderSize}, DatagramSizes(kConfirmSeen));

    WaitForSave();
    EXPECT_EQ("P1,P2,EasyConfig*", StoredNames());
    ProfileRecord stored{};
    ASSERT_TRUE(StoredRecord("EasyConfig", stored));
    EXPECT_STREQ("EzHome", stored.Ssid);
    // This is the value BuildEzConfigProfile gives, 0x0C0F, with 0x0200 added by the time the
    // record is stored.
    EXPECT_EQ(0x0E0Fu, stored.Flags.Bits);
    EXPECT_EQ(64, stored.PassphraseLength);
    EXPECT_EQ(std::string("A0A1A2A3A4A5A6A7A8A9AAABACADAEAFB0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF"),
              std::string(stored.Passphrase, 64));
    EXPECT_EQ(6, stored.Channel);
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "EzHome"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
    EXPECT_EQ(0, m_view->GetActiveIndex());
    // The journal is read after the link is up, so the search for the key also covers the calls
    // that made the connection.
    const std::string journal = sv::sim::JournalText();
    EXPECT_EQ(std::string::npos, journal.find("A0A1A2A3")) << "the key is never journaled";

    // A second run replaces the record.
    SvSim_ClearJournal();
    // The first run left the view on page 0, so the Easy Config page is activated again.
    m_view->SetActivePage(2);
    EXPECT_EQ(static_cast<INT_PTR>(ID_WIZFINISH),
              RunWizard(kEzConfigPushButton, [&](CEzConfigWizard& w) { RunPushButtonToTheEnd(w); }));
    WaitForSave();
    EXPECT_EQ("P1,P2,EasyConfig*", StoredNames());
}

TEST_F(EzConfigWizardTest, SilentQuestionAnswerAccessPointTimesOutAndThePreviousDefaultComesBack) {
    sv::win::MessageBoxInterceptor boxes;
    const INT_PTR result = RunWizard(kEzConfigFirstQuestionAnswer, [&](CEzConfigWizard& w) {
        ASSERT_EQ(3, w.GetPageCount());
        auto& qa = PageOf<CEzConfigWizardQA>(w, 0);
        EXPECT_TRUE(Enabled(w, ID_WIZNEXT));
        qa.m_question1.SetCurSel(0);
        qa.SetDlgItemText(IDC_EZ_ANSWER1, "1234");
        qa.m_question2.SetCurSel(1);
        qa.SetDlgItemText(IDC_EZ_ANSWER2, "Taiwan");
        Press(w, ID_WIZNEXT);
        EXPECT_EQ(kEzConfigQuestionAnswer, w.m_method);
        EXPECT_EQ("RQHPKOI_CWOQ_QMCBRT_QST", std::string(w.m_configSsid.GetString()));
        auto& select = PageOf<CEzConfigWizardSelectAP>(w, 1);
        ASSERT_NO_FATAL_FAILURE(CheckAccessPoint(select, 0, 1));
        EXPECT_TRUE(Enabled(w, ID_WIZBACK));
        Press(w, ID_WIZNEXT);
        auto& progress = PageOf<CEzConfigWizardProgress>(w, 2);
        // Each round waits for the next request before ticking, so no attempt is skipped. The two
        // ticks after requests 1 to 3 bring the next one; after the fourth they end the exchange,
        // which gives the four datagrams checked below.
        for (int sent = 1; sent <= 4; ++sent) {
            ASSERT_TRUE(sv::win::PumpUntil(
                [&] { return sv::sim::CountOf(sv::sim::JournalText(), kRequestSeen) >= sent; }, kTestWaitMs))
                << sent << "\n"
                << sv::sim::JournalText();
            Tick(2);
        }
        // No wait for the link to change is needed here, because ended polls count even while the
        // station is on the question-answer network.
        EXPECT_EQ(kEzProgressTicksAfterEnd + 1, PollUntilFinished(progress));
        m_resultText = ProgressText(progress);
    });
    // The steps press no closing button, so the result comes from RunSteps ending the dialog with
    // IDCANCEL.
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ("Time out.\n", m_resultText);
    EXPECT_EQ(std::vector<size_t>(4, kEzConfigDigestRequestSize), DatagramSizes(kRequestSeen));
    EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
    WaitForSave();
    EXPECT_EQ("P1*,P2", StoredNames());
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
}

TEST_F(EzConfigWizardTest, MismatchedAnswersShowTheAccessPointsStatus) {
    sv::win::MessageBoxInterceptor boxes;
    // The helper still waits for kAutoconfConfirmed with a wrong answer: that state means the
    // exchange was completed, not that the access point agreed. The refusal shows in the progress
    // text.
    RunFirstTimeToTheEnd("Japan", 0);
    EXPECT_EQ("The questions and answers are not matched to those of AP.\n", m_resultText);
    WaitForSave();
    EXPECT_EQ("P1*,P2", StoredNames());
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
}

TEST_F(EzConfigWizardTest, SuccessWithoutTheKeyElementStoresNothing) {
    sv::win::MessageBoxInterceptor boxes;
    // Brings a third access point into range, and must come before the wizard scans.
    ASSERT_EQ(1, SvSim_Control("range keyless in"));
    std::string checkedRow;
    RunWizard(kEzConfigPushButton, [&](CEzConfigWizard& w) {
        auto& select = PageOf<CEzConfigWizardSelectAP>(w, 0);
        // Sorted by channel: 3, 6, then the keyless access point on 8.
        ASSERT_NO_FATAL_FAILURE(CheckAccessPoint(select, 2, 3));
        checkedRow = select.m_list.GetItemText(2, 0).GetString();
        Press(w, ID_WIZNEXT);
        auto& progress = PageOf<CEzConfigWizardProgress>(w, 1);
        ASSERT_NO_FATAL_FAILURE(EndConfirmedExchange(progress));
        // The access point leaves its configuration network once confirmed, whatever it sent.
        ASSERT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() != kEzConfigPushButtonSsid; }, kTestWaitMs));
        EXPECT_EQ(kEzProgressTicksAfterEnd + 1, PollUntilFinished(progress));
        m_resultText = ProgressText(progress);
    });
    EXPECT_EQ("02:5A:B0:E0:00:07", checkedRow);
    EXPECT_EQ("No mandatory element.\n", m_resultText);
    EXPECT_EQ(std::vector<size_t>{kEzConfigPushButtonRequestSize}, DatagramSizes(kRequestSeen));
    // The confirm is sent even though the settings lack the key; what is held back is the storing
    // of a profile.
    EXPECT_EQ(std::vector<size_t>{kEzConfigHeaderSize}, DatagramSizes(kConfirmSeen));
    EXPECT_EQ(0u, boxes.Count()) << (boxes.Count() ? boxes.Boxes()[0].text : "");
    WaitForSave();
    EXPECT_EQ("P1*,P2", StoredNames());
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "linked: " << LinkedSsid();
}

TEST_F(EzConfigWizardTest, QuestionPageKeepsTheUserUntilTheAnswersPass) {
    struct Case {
        int question1; // list index
        const char* answer1;
        const char* answer2;
        const char* box; // null: the page is left
    };
    // The passing case must stay last, since it leaves the question page. {2, "abcd", "", ...}
    // gets past question 1 and so shows the message for question 2.
    const Case cases[] = {
        {0, "", "x", "Answer of Question 1 cannot be empty string."},
        {0, "12345", "x", "Too many digits for Question 1."},
        {1, "123", "x", "Answer of Question 1 should be 4 digits."},
        {2, "12345", "x", "Answer of Question 1 should be 4 digits."},
        {2, "abcd", "", "Answer of Question 2 cannot be empty string."},
        {0, "1", "x", nullptr},
    };
    sv::win::MessageBoxInterceptor boxes;
    RunWizard(kEzConfigFirstQuestionAnswer, [&](CEzConfigWizard& w) {
        auto& qa = PageOf<CEzConfigWizardQA>(w, 0);
        for (const Case& c : cases) {
            // The interceptor keeps boxes from earlier cases, so a case is judged by the growth of
            // the count and by the box at the old count's index.
            const size_t before = boxes.Count();
            qa.m_question1.SetCurSel(c.question1);
            qa.SetDlgItemText(IDC_EZ_ANSWER1, c.answer1);
            qa.SetDlgItemText(IDC_EZ_ANSWER2, c.answer2);
            Press(w, ID_WIZNEXT);
            if (c.box) {
                ASSERT_EQ(before + 1, boxes.Count()) << c.answer1;
                EXPECT_EQ(c.box, boxes.Boxes()[before].text);
                EXPECT_EQ(0, w.GetActiveIndex()) << c.answer1;
            } else {
                EXPECT_EQ(before, boxes.Count()) << c.answer1;
                EXPECT_EQ(1, w.GetActiveIndex());
            }
        }
        // Back to the questions (once a row is checked): they are reset.
        ASSERT_NO_FATAL_FAILURE(CheckAccessPoint(PageOf<CEzConfigWizardSelectAP>(w, 1), 0, 1));
        EXPECT_TRUE(Enabled(w, ID_WIZBACK));
        Press(w, ID_WIZBACK);
        EXPECT_EQ(0, w.GetActiveIndex());
        EXPECT_EQ(0, ::GetWindowTextLengthA(::GetDlgItem(qa, IDC_EZ_ANSWER1)));
        EXPECT_EQ(0, qa.m_question1.GetCurSel());
    });
}

TEST_F(EzConfigWizardTest, BackDuringTheExchangeEndsItAndARevisitStartsAnew) {
    sv::win::MessageBoxInterceptor boxes;
    // Used only to show that a first exchange existed; it is not dereferenced, because going back
    // ends that exchange.
    CAutoconf* first = nullptr;
    bool endedOnBack = false, secondStarted = false;
    RunWizard(kEzConfigPushButton, [&](CEzConfigWizard& w) {
        auto& select = PageOf<CEzConfigWizardSelectAP>(w, 0);
        auto& progress = PageOf<CEzConfigWizardProgress>(w, 1);
        ASSERT_NO_FATAL_FAILURE(CheckAccessPoint(select, 1, 2));
        Press(w, ID_WIZNEXT);
        ASSERT_TRUE(sv::win::PumpUntil([&] { return progress.Autoconf() != nullptr; }, kTestWaitMs));
        first = progress.Autoconf();
        // Back is pressed after a request has gone out, so the test stops an exchange that is
        // really under way.
        ASSERT_TRUE(sv::win::PumpUntil(
            [&] { return sv::sim::CountOf(sv::sim::JournalText(), kRequestSeen) >= 1; }, kTestWaitMs));
        // Back is enabled only after the end; the sheet still takes it from the program.
        ::EnableWindow(::GetDlgItem(w, ID_WIZBACK), TRUE);
        Press(w, ID_WIZBACK);
        // The page's pointer and the global one must both be cleared, or later ticks could still
        // reach the ended exchange.
        endedOnBack =
            progress.Autoconf() == nullptr && g_activeAutoconf.load() == nullptr && !progress.Running();
        EXPECT_EQ(0, w.GetActiveIndex());
        ASSERT_NO_FATAL_FAILURE(CheckAccessPoint(select, 1, 2));
        Press(w, ID_WIZNEXT);
        ASSERT_TRUE(sv::win::PumpUntil([&] { return progress.Autoconf() != nullptr && progress.Running(); },
                                       kTestWaitMs));
        secondStarted = progress.Autoconf()->Exchange().State() != kAutoconfIdle;
        Press(w, IDCANCEL);
    });
    EXPECT_NE(nullptr, first);
    EXPECT_TRUE(endedOnBack);
    EXPECT_TRUE(secondStarted);
    EXPECT_EQ(nullptr, g_activeAutoconf.load());
    EXPECT_TRUE(sv::win::PumpUntil([] { return LinkedSsid() == "CafeFree"; }, kTestWaitMs))
        << "cancel relinks the default: " << LinkedSsid();
}

TEST_F(EzConfigWizardTest, ProgramCloseEndsTheWizardWithoutALink) {
    sv::win::MessageBoxInterceptor boxes;
    const INT_PTR result = RunWizard(kEzConfigPushButton, [&](CEzConfigWizard& w) {
        ASSERT_NO_FATAL_FAILURE(CheckAccessPoint(PageOf<CEzConfigWizardSelectAP>(w, 0), 1, 2));
        Press(w, ID_WIZNEXT);
        auto& progress = PageOf<CEzConfigWizardProgress>(w, 1);
        ASSERT_TRUE(sv::win::PumpUntil([&] { return progress.Autoconf() != nullptr; }, kTestWaitMs));
        // Cleared just before the close, so an SV_SetSSID call found below can only come from
        // closing. A user's Cancel relinks the default profile, but a program close must not.
        SvSim_ClearJournal();
        CancelOpenEzConfigWizard();
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(nullptr, g_activeAutoconf.load());
    sv::win::PumpPendingMessages();
    EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "SV_SetSSID(")) << sv::sim::JournalText();
    CancelOpenEzConfigWizard(); // no wizard open: nothing
}

TEST_F(EzConfigWizardTest, NoMethodShowsItsBoxAndNoWizard) {
    sv::win::MessageBoxInterceptor boxes;
    CWLanEzConfigPage& page = m_view->m_ezConfigPage;
    // Zero stands for no method chosen, which makes OnStart show its box instead of opening the
    // wizard.
    page.m_method = 0;
    page.OnStart();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Not yet implement!\n", boxes.Boxes()[0].text);
    EXPECT_EQ(nullptr, FindWindowA(nullptr, kWizardTitle));
    // A forced refresh chooses the push-button method.
    page.UpdatePage(TRUE);
    EXPECT_EQ(kEzConfigPushButton, page.m_method);
    EXPECT_EQ(BST_CHECKED, page.IsDlgButtonChecked(IDC_EZ_TOUCH_BUTTON));
    page.OnQuestionAnswer();
    EXPECT_EQ(BST_UNCHECKED, page.IsDlgButtonChecked(IDC_EZ_TOUCH_BUTTON));
    EXPECT_EQ(kEzConfigFirstQuestionAnswer, page.m_method);
}

} // namespace
