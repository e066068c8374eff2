// For the skinned pages' Wine tests: the simulated world with the first adapter open, a station
// view with the classic pages the skinned ones drive, the skin library as resource module, and a
// host window standing in for the skinned main window with its page host, in which the page
// under test is made as the main window makes it.
#pragma once

#include "current/engine/core/operating_mode.h"
#include "current/engine/core/os_version_code.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/svllib_profile_driver.h"
#include "current/engine/profiles/tests/own_profile_root.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/tests/own_utility_subkey.h"
#include "current/pages/profile_page_services.h"
#include "current/pages/site_survey_done_target.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/survey_page_windows.h"
#include "current/skin/tab_serial_dialog.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_loop.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_test_adapter.h"
#include "svllib/svllib.h"

#include "brennicimg/brennic_ids.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace sv::skin_tests {

constexpr RECT kFrame = {158, 116, 751, 434};
constexpr DWORD kTestWaitMs = 20000;

// Stores a full table: kMaxProfiles open infrastructure profiles "P0", "P1" ... of that SSID.
inline void WriteFullProfileTable(const char* ssid) {
    std::vector<ProfileRecord> full(kMaxProfiles);
    for (int i = 0; i < kMaxProfiles; ++i) {
        std::snprintf(full[i].ProfileName, sizeof full[i].ProfileName, "P%d", i);
        std::snprintf(full[i].Ssid, sizeof full[i].Ssid, "%s", ssid);
        full[i].Flags.SetInfrastructure(true);
    }
    WriteProfileTable(full.data(), kMaxProfiles);
}

inline HMODULE SkinLibrary() {
    static HMODULE library = LoadLibraryA("BrennicIMG.dll");
    return library;
}

inline bool InstantWait(HANDLE stop, unsigned) {
    return stop && WaitForSingleObject(stop, 0) == WAIT_OBJECT_0;
}
inline void NoPause(int) {}

// The text of a control, as the window shows it.
inline std::string ControlText(CWnd* page, int id) {
    char text[256] = {};
    ::GetDlgItemTextA(page->m_hWnd, id, text, sizeof text);
    return text;
}

inline const std::string& Slot(int slot) {
    return g_SkinLanguageTable.Text(slot);
}

class SkinPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_stateFolder = sv::sim::UseOwnSimState("skin_pages");
        LoadSkinSecurityNames();
    }
    static void TearDownTestSuite() {
        sv::sim::RemoveOwnSimState(s_stateFolder);
        s_profileRoot.Remove();
    }

    void SetUp() override {
        ResetProcessState();
        m_ownValues.emplace("skin_pages");
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        ASSERT_NE(nullptr, SkinLibrary()) << "BrennicIMG.dll, error " << GetLastError();
        g_hSkinLibrary = SkinLibrary();
        g_surveyIdle.SetEvent();
        ASSERT_TRUE(sv::sim::OpenFirstAdapter());
        g_adapterReady = 1;
        ASSERT_TRUE(s_profileRoot.Reset());
        SetProfileDriver(&SvlLibProfileDriver());
        g_osCode = kOsCodeWindows7X64;
        g_opMode = kOpModeStation;
        g_linkAnyEnabled = 1;
        SetLinkWaitFunction(InstantWait);
        g_linkThreadIdle.SetEvent();
        SetProfilePauseFunction(NoPause);

        ASSERT_TRUE(m_station.CreateEx(0, nullptr, "station view host", WS_OVERLAPPEDWINDOW, 0, 0, 900, 600,
                                       nullptr, nullptr));
        m_view = new CWLanSetView;
        RECT rect{0, 0, 850, 550};
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, &m_station, 1));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_generalPage, "General"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_profilePage, "Profile"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_availableNetworkPage, "Available Network"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_advancedPage, "Advanced"));
        ASSERT_TRUE(m_view->AddPage(&m_view->m_networkProperty, "NetworkProperty"));
        // Each tab makes its window when first shown; the Available Network tab surveys then.
        ASSERT_TRUE(m_view->SetActivePage(&m_view->m_advancedPage));
        ASSERT_TRUE(m_view->SetActivePage(&m_view->m_networkProperty));
        ASSERT_TRUE(m_view->SetActivePage(&m_view->m_profilePage));
        ASSERT_TRUE(m_view->SetActivePage(&m_view->m_availableNetworkPage));
        WaitForSurvey();
        ASSERT_TRUE(m_view->SetActivePage(&m_view->m_generalPage));

        ASSERT_TRUE(m_window.CreateEx(0, nullptr, "skinned window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                      766, 499, nullptr, nullptr));
        m_host.SetOwner(&m_window);
        m_host.SetFrameRect(kFrame.left, kFrame.top, kFrame.right, kFrame.bottom);
        m_main = new CBrennicPageMainUIDlg(&m_window);
        g_pMainUIDlg = m_main;
        g_pTabSerialDialog = &m_host;
    }

    void TearDown() override {
        StopLinkProfileThread();
        m_host.DestroyPages();
        ClearSurveyPageWindows();
        g_pTabSerialDialog = nullptr;
        delete m_main;
        g_pMainUIDlg = nullptr;
        if (m_window.m_hWnd)
            m_window.DestroyWindow();
        if (m_station.m_hWnd)
            m_station.DestroyWindow();
        sv::win::PumpPendingMessages();
        SetLinkWaitFunction(nullptr);
        SetProfilePauseFunction(nullptr);
        g_hSkinLibrary = nullptr;
        m_ownValues.reset();
    }

    // Makes a page from its class and template with the skin library as resource module, as
    // the skinned main window does.
    template <class Page> Page* AddPage(UINT templateId) {
        CWnd* page = nullptr;
        HINSTANCE previous = AfxGetResourceHandle();
        AfxSetResourceHandle(SkinLibrary());
        const BOOL added = m_host.AddPage(&page, templateId, RUNTIME_CLASS(Page));
        AfxSetResourceHandle(previous);
        EXPECT_TRUE(added);
        return static_cast<Page*>(page);
    }

    static void WaitForSurvey() {
        ASSERT_EQ(sv::win::WaitResult::Signaled,
                  sv::win::WaitWithMessages(g_surveyIdle.m_hObject, kTestWaitMs));
        sv::win::PumpPendingMessages();
    }

    // The classic pages these pages drive write the program's values (the wireless mode ...).
    std::optional<OwnUtilitySubkey> m_ownValues;
    CWnd m_station;
    CWLanSetView* m_view = nullptr;
    CWnd m_window;
    CTabSerialDialog m_host;
    CBrennicPageMainUIDlg* m_main = nullptr;
    static std::string s_stateFolder;
    static OwnProfileRoot s_profileRoot;
};

inline std::string SkinPagesTest::s_stateFolder;
inline OwnProfileRoot SkinPagesTest::s_profileRoot("skin_pages");

// A step run from inside a modal loop: a thread timer calls it once the loop runs.
using ModalStep = void (*)();
inline ModalStep s_modalStep = nullptr;
inline void CALLBACK RunModalStep(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (ModalStep step = s_modalStep) {
        s_modalStep = nullptr;
        step();
    }
}
inline void RunInsideNextModalLoop(ModalStep step) {
    s_modalStep = step;
    SetTimer(nullptr, 0, 10, RunModalStep);
}

} // namespace sv::skin_tests
