// For the WPS windows' Wine tests: the simulated station opened and the station set view with its
// profile page on a host window (the view the credential goes to), two stored open profiles
// ("P1" default, on CafeFree), and helpers that read the stored profiles back. Each test program
// names its own simulated state and profile root.
#pragma once

#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/tests/own_profile_root.h"
#include "current/engine/profiles/tests/test_profiles.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/tests/simulated_station.h"
#include "current/pages/wlan_set_view.h"
#include "platform/win/message_loop.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

constexpr DWORD kWpsTestWaitMs = 20000;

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

// The stored names in order, the default one marked "*".
inline std::string StoredNames() {
    static ProfileRecord table[kMaxProfiles];
    const int count = LoadProfileTable(table);
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::string(table[i].ProfileName) + (table[i].Flags.IsDefault() ? "*" : "");
    return text;
}

// The journal's calls of the named functions in order, with their arguments, without results.
inline std::vector<std::string> JournalCallsOf(std::initializer_list<const char*> names) {
    std::vector<std::string> calls;
    std::istringstream lines(sv::sim::JournalText());
    std::string line;
    while (std::getline(lines, line))
        for (const char* name : names)
            if (line.rfind(std::string(name) + "(", 0) == 0)
                calls.push_back(line.substr(0, line.find(" = ")));
    return calls;
}

template <const char* kName> class WpsPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_stateFolder() = sv::sim::UseOwnSimState(kName); }
    static void TearDownTestSuite() {
        sv::sim::RemoveOwnSimState(s_stateFolder());
        s_profileRoot().Remove();
    }

    void SetUp() override {
        ResetProcessState();
        sv::sim::ForgetSimState(s_stateFolder());
        SvSim_Reset();
        ASSERT_TRUE(s_profileRoot().Reset());
        ASSERT_NO_FATAL_FAILURE(OpenSimulatedStation());
        ASSERT_EQ(1, SvSim_Control("link-delay 0"));
        SetProfilePauseFunction([](int) {});
        ProfileRecord seeded[2] = {OpenProfile("P1", "CafeFree"), OpenProfile("P2", "LanParty")};
        seeded[0].Flags.SetDefault(true);
        WriteProfileTable(seeded, 2);
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "wps test host", WS_OVERLAPPEDWINDOW, 0, 0, 700, 500, nullptr,
                                    nullptr));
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
        EXPECT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kWpsTestWaitMs));
        sv::win::PumpPendingMessages();
        SetLinkWaitFunction(nullptr);
        SetProfilePauseFunction(nullptr);
        SetProfileDriver(nullptr);
        SetProfileStoreRoot(HKEY_LOCAL_MACHINE);
        s_profileRoot().Close();
    }

    void WaitForSave() {
        ASSERT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, kWpsTestWaitMs));
        sv::win::PumpPendingMessages();
    }

    static std::string& s_stateFolder() {
        static std::string folder;
        return folder;
    }
    static OwnProfileRoot& s_profileRoot() {
        static OwnProfileRoot root(kName);
        return root;
    }

    CWnd m_host;
    CWLanSetView* m_view = nullptr;
};
