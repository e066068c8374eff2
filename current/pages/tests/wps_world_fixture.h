// For the WPS windows' Wine tests: the simulated station with a set view holding the General and
// Profile tabs, two stored profiles (P1, the default, on CafeFree, and P2), and readers of the
// library's journal and the stored profiles. Each test program names its own state folder.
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
#include "current/pages/wps_session_dialog.h"
#include "current/pages/wlan_set_view.h"
#include "platform/win/message_loop.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "sim/svllib/sim_link_state.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace wps_test {

using sv::sim::LinkedSsid;
using Calls = std::vector<std::string>;

constexpr DWORD kTestWaitMs = 20000;

// The journal's WPS calls in order, without their arguments (but with the method).
inline Calls WpsCalls() {
    static const char* const kNames[] = {
        "SV_Debug_Methodflag", "SV_GetPIN_WS2", "SV_WSC_Connect", "SV_Check_Session_Overlap",
        "SV_WS2_stop",         "SV_WS2_init",   "SV_WPS",         "SV_VERIFY_PIN",
        "SV_WPSAPSurvey"};
    Calls calls;
    std::istringstream lines(sv::sim::JournalText());
    std::string line;
    while (std::getline(lines, line)) {
        for (const char* name : kNames) {
            if (line.rfind(std::string(name) + "(", 0) != 0)
                continue;
            calls.push_back(std::string(name) == "SV_Debug_Methodflag" ? line.substr(0, line.find(')') + 1)
                                                                       : name);
        }
    }
    return calls;
}

// The stored record named `name`.
inline bool StoredRecord(const char* name, ProfileRecord& out) {
    static ProfileRecord table[kMaxProfiles];
    const int count = LoadProfileTable(table);
    for (int i = 0; i < count; ++i) {
        if (std::string(table[i].ProfileName) == name) {
            out = table[i];
            return true;
        }
    }
    return false;
}

// The stored names in order, the default marked with "*".
inline std::string StoredNames() {
    static ProfileRecord table[kMaxProfiles];
    const int count = LoadProfileTable(table);
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::string(table[i].ProfileName) + (table[i].Flags.IsDefault() ? "*" : "");
    return text;
}

inline std::string ItemText(HWND dialog, int id) {
    char text[128] = {};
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

// The test program's own folder of simulated state and profile root.
const char* StateName();

class WpsWorldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_stateFolder = sv::sim::UseOwnSimState(StateName()); }
    static void TearDownTestSuite() {
        sv::sim::RemoveOwnSimState(s_stateFolder);
        ProfileRoot().Remove();
    }
    static OwnProfileRoot& ProfileRoot() {
        static OwnProfileRoot root(StateName());
        return root;
    }

    void SetUp() override {
        ResetProcessState();
        sv::sim::ForgetSimState(s_stateFolder);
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

        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "wps dialog host", WS_OVERLAPPEDWINDOW, 0, 0, 700, 500,
                                    nullptr, nullptr));
        m_view = new CWLanSetView;
        RECT rect{0, 0, 650, 450};
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, &m_host, 1));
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
    static inline std::string s_stateFolder;
};

} // namespace wps_test
