// For the WPS windows' Wine tests: the simulated station with a set view holding the General and
// Profile tabs, two stored profiles (P1, the default, on CafeFree, and P2), readers of the
// library's journal, and helpers that run the session dialogs. Each test program names its own
// folder of simulated state and profile root: WpsWorldTest<kStateName>.
#pragma once

#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/svllib_profile_driver.h"
#include "current/engine/profiles/tests/own_profile_root.h"
#include "current/engine/profiles/tests/test_profiles.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/tests/modal_script.h"
#include "current/pages/tests/simulated_station.h"
#include "current/pages/tests/station_view_host.h"
#include "current/pages/tests/stored_profiles.h"
#include "current/pages/wlan_normal_sc_page.h"
#include "current/pages/wlan_nsc_pbc_page.h"
#include "current/pages/wlan_set_view.h"
#include "current/pages/wps_session_dialog.h"
#include "platform/win/message_loop.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "sim/svllib/sim_link_state.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace wps_test {

using sv::sim::LinkedSsid;
using Calls = std::vector<std::string>;

constexpr DWORD kTestWaitMs = 20000;

// The journal's calls of the named functions in order, with their arguments, without results.
inline Calls JournalCallsOf(std::initializer_list<const char*> names) {
    Calls calls;
    std::istringstream lines(sv::sim::JournalText());
    std::string line;
    while (std::getline(lines, line))
        for (const char* name : names)
            if (line.rfind(std::string(name) + "(", 0) == 0)
                calls.push_back(line.substr(0, line.find(" = ")));
    return calls;
}

// The journal's WPS calls in order, without their arguments (but with the method).
inline Calls WpsCalls() {
    constexpr char kMethodFlag[] = "SV_Debug_Methodflag";
    Calls calls = JournalCallsOf({kMethodFlag, "SV_GetPIN_WS2", "SV_WSC_Connect", "SV_Check_Session_Overlap",
                                  "SV_WS2_stop", "SV_WS2_init", "SV_WPS", "SV_VERIFY_PIN", "SV_WPSAPSurvey"});
    for (std::string& call : calls)
        call = call.rfind(kMethodFlag, 0) == 0 ? call.substr(0, call.find(')') + 1)
                                               : call.substr(0, call.find('('));
    return calls;
}

inline std::string ItemText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

constexpr int kPollLimit = 10;

// Runs `steps` once inside the modal loop of `dialog`, with the dialog's own timers off.
template <class Dialog, class Steps> inline INT_PTR RunDialog(Dialog& dialog, Steps steps) {
    dialog.m_runTimers = false;
    ModalScript script;
    script.On<Dialog>("steps", steps);
    return dialog.DoModal();
}

// Polls until the dialog ends (or the limit).
inline void PollUntilEnded(CWpsSessionDialog& dialog) {
    for (int i = 0; i < kPollLimit && !dialog.Session().Ended(); ++i)
        dialog.OnTimer(kWpsTimerPoll);
}

// Start tick, then the polls.
inline void StartAndPoll(CWpsSessionDialog& dialog) {
    dialog.OnTimer(kWpsTimerStart);
    PollUntilEnded(dialog);
}

// Presses the adapter's WPS button and has the WPS tab check it: true when the push-button
// dialog opened (it is cancelled at once).
inline bool HardwarePressOpensThePushButtonDialog(CWLanNormalSCPage& wpsTab) {
    bool opened = false;
    EXPECT_EQ(1, SvSim_Control("wps-button"));
    ModalScript script;
    script.On<CWLanNSC_PBCPage>("push-button dialog", [&](CWLanNSC_PBCPage& pbc) {
        opened = true;
        pbc.m_runTimers = false;
        pbc.OnCancel();
    });
    wpsTab.CheckHardwarePushButton();
    return opened;
}

// `kStateName` names the test program's own folder of simulated state and its profile root.
template <const char* kStateName> class WpsWorldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StateFolder() = sv::sim::UseOwnSimState(kStateName); }
    static void TearDownTestSuite() {
        sv::sim::RemoveOwnSimState(StateFolder());
        ProfileRoot().Remove();
    }
    static std::string& StateFolder() {
        static std::string folder;
        return folder;
    }
    static OwnProfileRoot& ProfileRoot() {
        static OwnProfileRoot root(kStateName);
        return root;
    }

    void SetUp() override {
        ResetProcessState();
        sv::sim::ForgetSimState(StateFolder());
        SvSim_Reset();
        ASSERT_TRUE(ProfileRoot().Reset());
        ASSERT_NO_FATAL_FAILURE(OpenSimulatedStation());
        // No worker runs, as at the program's start: the pages' ends have nothing to wait for.
        SignalAllIdleEvents();
        ASSERT_EQ(1, SvSim_Control("link-delay 0"));
        SetProfilePauseFunction([](int) {});

        ProfileRecord seeded[2] = {OpenProfile("P1", "CafeFree"), OpenProfile("P2", "LanParty")};
        seeded[0].Flags.SetDefault(true);
        WriteProfileTable(seeded, 2);

        m_view = CreateStationViewHost(m_host, "wps test host");
        ASSERT_NE(nullptr, m_view);
        ASSERT_TRUE(m_view->AddPage(&m_view->m_generalPage, "General"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_profilePage, "Profile"));
        ASSERT_TRUE(m_view->SetActivePage(1));
        SvSim_ClearJournal();
    }

    void TearDown() override {
        if (m_host.m_hWnd)
            m_host.DestroyWindow();
        EXPECT_TRUE(StopLinkProfileThread());
        EXPECT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kTestWaitMs));
        sv::win::PumpPendingMessages();
        SetLinkWaitFunction(nullptr);
        SetProfilePauseFunction(nullptr);
        SetProfileDriver(nullptr);
        SetProfileStoreRoot(HKEY_LOCAL_MACHINE);
        ProfileRoot().Close();
    }

    void WaitForSave() {
        ASSERT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kTestWaitMs));
        sv::win::PumpPendingMessages();
    }

    CWnd m_host;
    CWLanSetView* m_view = nullptr;
};

} // namespace wps_test
