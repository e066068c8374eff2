// The main frame driven in-process: views switched by id, menus and tab sets from the
// settings file's switches, the Virtual WiFi tab, the orderly shutdown on WM_UTILITY_CLOSE, and
// a profile removal's held-back save written at every way out and at the session's end.
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/tests/test_profiles.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/page_captions.h"
#include "current/engine/runtime/tests/own_utility_subkey.h"
#include "current/engine/shell/about_dlg.h"
#include "current/engine/shell/main_frame.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/switch_progress.h"
#include "current/engine/shell/svwlan_doc.h"
#include "current/engine/shell/svwlan_view.h"
#include "current/pages/profile_page_services.h"
#include "current/pages/tests/modal_script.h"
#include "current/pages/tests/stored_profiles.h"
#include "current/pages/wlan_ap_set_view.h"
#include "current/pages/wlan_mesh_set_view.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/res/skin_resource.h"
#include "fake_shell_driver.h"
#include "platform/mfc/single_doc_template.h"
#include "platform/mfc/win_app.h"

#include "brennicimg/brennic_ids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Shown as far as the window itself goes (the test's top-level window stays hidden).
bool Shown(const CWnd* window) {
    return (window->GetStyle() & WS_VISIBLE) != 0;
}

CWinApp g_testApp("shell tests");

std::vector<std::string> Tabs(CPropertyView* view) {
    std::vector<std::string> tabs;
    for (int index = 0; index < view->GetPageCount(); ++index) {
        char text[64] = {};
        TCITEMA item{TCIF_TEXT};
        item.pszText = text;
        item.cchTextMax = sizeof text;
        view->GetTabControl().GetItem(index, &item);
        tabs.push_back(text);
    }
    return tabs;
}

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        // Windows are found by title on the one desktop the tests share: this frame's is its own.
        g_programWindowTitle = "Shell frame test " + std::to_string(GetCurrentProcessId());
        ownValues.emplace("ShellFrameTest");
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        iniPath = std::string(temp) + "shell-frame-" + std::to_string(GetCurrentProcessId()) + ".ini";
        g_settingsIniPath = iniPath;
        // Windows 7 x64, station mode, the frame starting hidden.
        g_osCode = kOsCodeWindows7X64;
        g_opMode = kOpModeStation;
        g_frameStartsHidden = 1;
        LoadPageCaptions("");
    }
    void TearDown() override {
        if (g_testApp.m_pMainWnd)
            g_testApp.m_pMainWnd->DestroyWindow();
        g_testApp.m_pMainWnd = nullptr;
        templ.reset();
        g_adapterReady = 0;
        DeleteFileA(iniPath.c_str());
        ownValues.reset();
    }
    // Between the cases of a table: this case's frame goes, a fresh start for the next.
    void StartNextCase() {
        TearDown();
        SetUp();
    }
    void Settings(const std::string& uiConfig) {
        std::ofstream(iniPath) << "[UI Config]\n" << uiConfig;
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, iniPath.c_str());
    }
    CMainFrame* Open() {
        templ = std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RUNTIME_CLASS(CSvWLanDoc),
                                                     RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CSvWLanView));
        EXPECT_NE(templ->OpenDocumentFile(nullptr, FALSE), nullptr);
        auto* frame = dynamic_cast<CMainFrame*>(g_testApp.m_pMainWnd);
        // The adapter start chose the program folder's settings file for the chip: read the
        // test's own again.
        g_settingsIniPath = iniPath;
        if (frame)
            frame->ApplyUiConfig();
        // The adapter start leaves the station tabs to the poll's next page refresh: build them.
        if (frame && g_stationViewRebuildPending) {
            g_stationViewRebuildPending = 0;
            frame->UpdateStationView();
        }
        return frame;
    }
    std::vector<UINT> MenuCommands(CMainFrame* frame) {
        std::vector<UINT> ids;
        HMENU menu = GetMenu(frame->m_hWnd);
        for (int top = 0; top < GetMenuItemCount(menu); ++top) {
            HMENU sub = GetSubMenu(menu, top);
            if (!sub) {
                ids.push_back(GetMenuItemID(menu, top));
                continue;
            }
            for (int index = 0; index < GetMenuItemCount(sub); ++index)
                ids.push_back(GetMenuItemID(sub, index));
        }
        return ids;
    }
    FakeShellDriver driver;
    std::unique_ptr<CSingleDocTemplate> templ;
    std::optional<OwnUtilitySubkey> ownValues;
    std::string iniPath;
};

TEST_F(MainFrameTest, ViewsAreSwitchedByIdAndOnlyTheShownOneHasThePaneId) {
    driver.adapter = false;
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    for (int index = 0; index < kViewCount; ++index)
        EXPECT_EQ(frame->m_viewIds[index], index + 1);
    EXPECT_NE(dynamic_cast<CSvWLanView*>(frame->GetView(kTreeView)), nullptr);
    EXPECT_NE(dynamic_cast<CWLanSetView*>(frame->GetView(kStationView)), nullptr);
    EXPECT_EQ(frame->GetView(7), nullptr);
    int rightPane = frame->m_splitter.IdFromRowCol(0, 1);
    EXPECT_EQ(frame->GetView(kNoAdapterView)->GetDlgCtrlID(), rightPane);
    frame->ShowView(kApView);
    EXPECT_EQ(frame->GetView(kApView)->GetDlgCtrlID(), rightPane);
    EXPECT_TRUE(Shown(frame->GetView(kApView)));
    EXPECT_EQ(frame->GetView(kNoAdapterView)->GetDlgCtrlID(), 0);
    EXPECT_FALSE(Shown(frame->GetView(kNoAdapterView)));
    frame->m_splitter.ShowView(42); // never added: nothing changes
    EXPECT_TRUE(Shown(frame->GetView(kApView)));
    EXPECT_EQ(frame->m_splitter.AddView(0, 1, RUNTIME_CLASS(CView), nullptr), -1);
    EXPECT_TRUE(Shown(frame->GetView(kApView)));
    int width = 0;
    int minimum = -1;
    frame->m_splitter.GetColumnInfo(0, width, minimum);
    EXPECT_EQ(minimum, 0);
    // Every view got its initial update, the hidden ones too.
    EXPECT_EQ(frame->GetWindowTextLength(), static_cast<int>(g_programWindowTitle.size()));
}

// "More" alternately shows the frame at the screen's top-left corner and hides it again.
TEST_F(MainFrameTest, SkinnedWindowsMoreTogglesTheFrame) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(g_pMainUIDlg, nullptr);
    ASSERT_FALSE(Shown(frame));
    HWND more = GetDlgItem(g_pMainUIDlg->m_hWnd, IDC_MAIN_UI_MORE);
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(IsWindowVisible(more)) << "hidden until the profile editor shows it";
    RECT before = {};
    GetWindowRect(frame->m_hWnd, &before);
    for (int click = 0; click < 4; ++click) {
        g_pMainUIDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MAIN_UI_MORE, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(more));
        const bool shows = click % 2 == 0;
        EXPECT_EQ(frame->m_showAllowed, shows ? 1 : 0) << click;
        EXPECT_EQ(Shown(frame), shows) << click;
        if (!shows)
            continue;
        RECT at = {};
        GetWindowRect(frame->m_hWnd, &at);
        EXPECT_EQ(at.left, 0) << click;
        EXPECT_EQ(at.top, 0) << click;
        EXPECT_EQ(at.right - at.left, before.right - before.left) << "the size stays";
        EXPECT_EQ(at.bottom - at.top, before.bottom - before.top) << "the size stays";
    }
}

TEST_F(MainFrameTest, AdapterNotReadyLeavesFirstAndLastMenuItems) {
    driver.adapter = false;
    Settings("SV_SET_ENABLE=1\n");
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    HMENU menu = GetMenu(frame->m_hWnd);
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    EXPECT_EQ(GetMenuItemID(menu, 1), static_cast<UINT>(ID_APP_ABOUT));
    EXPECT_EQ(GetMenuItemID(GetSubMenu(menu, 0), 0), static_cast<UINT>(ID_REFRESH));
}

TEST_F(MainFrameTest, SwitchesShapeTheMenu) {
    struct Case {
        const char* settings;
        std::vector<UINT> commands;
    } cases[] = {
        {"", {ID_REFRESH, ID_MODE_STATION, ID_MODE_ACCESS_POINT, ID_APP_ABOUT}},
        {"AP_Mode_ENABLE=0\nSV_SET_ENABLE=1\n", {ID_REFRESH, ID_SV_SET, ID_APP_ABOUT}},
        {"WDS_AP_Mode_ENABLE=1\nMesh_MP_Mode_ENABLE=1\nSV_SET_ENABLE=1\n",
         {ID_REFRESH, ID_MODE_STATION, ID_MODE_ACCESS_POINT, ID_MODE_AP_WDS, ID_MODE_MESH_MP,
          ID_MODE_MESH_MAP, ID_MODE_MESH_MPP, ID_SV_SET, ID_APP_ABOUT}},
    };
    for (const Case& c : cases) {
        Settings(c.settings);
        CMainFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(MenuCommands(frame), c.commands) << c.settings;
        HMENU menu = GetMenu(frame->m_hWnd);
        if (c.commands[1] == ID_MODE_STATION) // station mode: its item carries the check mark
            EXPECT_EQ(GetMenuState(menu, ID_MODE_STATION, MF_BYCOMMAND) & MF_CHECKED,
                      static_cast<UINT>(MF_CHECKED));
        StartNextCase();
    }
}

TEST_F(MainFrameTest, StationTabsFollowTheSwitches) {
    struct Case {
        int osCode;
        const char* settings;
        std::vector<std::string> tabs;
    } cases[] = {
        {kOsCodeWindows7X64,
         "",
         {"General", "Profile", "Available Network", "Advanced", "Status", "Statistics",
          "Wi-Fi Protect Setup", "NetworkProperty"}},
        {kOsCodeWindowsXp,
         "EzConfigPage_SHOW=1\nSimpleConfigPage_SHOW=1\nDbgWnd_SHOW=1\n",
         {"General", "Profile", "Available Network", "Advanced", "Status", "Statistics", "Easy Config",
          "Simple Config", "Wi-Fi Protect Setup", "6410 Debug Window", "NetworkProperty"}},
        {kOsCodeWindows7X64,
         "EzConfigPage_SHOW=1\n",
         {"General", "Profile", "Available Network", "Advanced", "Status", "Statistics",
          "Wi-Fi Protect Setup", "NetworkProperty"}},
    };
    for (const Case& c : cases) {
        g_osCode = c.osCode;
        Settings(c.settings);
        CMainFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        auto* station = dynamic_cast<CPropertyView*>(frame->GetView(kStationView));
        EXPECT_EQ(Tabs(station), c.tabs) << c.settings;
        EXPECT_TRUE(Shown(station));
        EXPECT_EQ(station->GetActiveIndex(), 0);
        StartNextCase();
    }
}

TEST_F(MainFrameTest, VirtualWifiTabComesAndGoesBeforeNetworkProperty) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    auto* station = dynamic_cast<CWLanSetView*>(frame->GetView(kStationView));
    size_t before = Tabs(station).size();
    g_vwifiEnabled = 1;
    frame->UpdateVirtualWifiTab();
    std::vector<std::string> tabs = Tabs(station);
    ASSERT_EQ(tabs.size(), before + 1);
    EXPECT_EQ(tabs[tabs.size() - 2], "Virtual WiFi");
    EXPECT_EQ(tabs.back(), "NetworkProperty");
    EXPECT_EQ(station->GetActiveIndex(), static_cast<int>(tabs.size()) - 2);
    g_vwifiEnabled = 0;
    frame->UpdateVirtualWifiTab();
    EXPECT_EQ(Tabs(station).size(), before);
    EXPECT_EQ(Tabs(station).back(), "NetworkProperty");
    EXPECT_EQ(station->GetActiveIndex(), 0);
}

TEST_F(MainFrameTest, AccessPointAndMeshTabSets) {
    Settings("MACfilterPage_SHOW=1\n");
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    auto* ap = dynamic_cast<CWLanAPSetView*>(frame->GetView(kApView));
    frame->OnUpdateApView();
    EXPECT_EQ(Tabs(ap), (std::vector<std::string>{"General", "Advanced", "Statistics", "ICS", "MAC Filter"}));
    EXPECT_TRUE(Shown(ap));
    g_wdsApMode = 1;
    frame->OnUpdateApView();
    EXPECT_EQ(Tabs(ap), (std::vector<std::string>{"General", "Advanced", "Statistics", "WDS", "MAC Filter"}));

    auto* mesh = dynamic_cast<CWLanMeshSetView*>(frame->GetView(kMeshView));
    g_meshMode = kMeshModeMap;
    frame->OnUpdateMeshView();
    EXPECT_EQ(Tabs(mesh), (std::vector<std::string>{"General", "Available Network", "MAC Filter"}));
    EXPECT_EQ(mesh->GetPage(0), &mesh->m_mapGeneralPage);
    EXPECT_EQ(mesh->GetActiveIndex(), 0);
    g_meshMode = kMeshModeMp;
    frame->OnUpdateMeshView();
    EXPECT_EQ(mesh->GetPage(0), &mesh->m_generalPage);

    g_adapterReady = 0;
    frame->OnUpdateApView();
    EXPECT_EQ(ap->GetPageCount(), 0);
}

TEST_F(MainFrameTest, BelowVistaTheZeroConfigBoxShowsWhetherZeroConfigOwnsTheAdapter) {
    struct Case {
        int osCode;
        bool xpOrLater, wzcOwns;
        UINT box;
    } cases[] = {
        {kOsCodeWindowsXp, true, true, BST_CHECKED},
        {kOsCodeWindowsXp, true, false, BST_UNCHECKED},
        {kOsCodeWindowsX64, true, true, BST_CHECKED},
        {kOsCodeWindows2000, false, true, BST_UNCHECKED}, // before XP the box is left alone
    };
    for (const Case& c : cases) {
        g_osCode = c.osCode;
        CMainFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        g_isXpOrLater = c.xpOrLater;
        g_wzcOwnsAdapter = c.wzcOwns;
        frame->m_commandBar.CheckDlgButton(IDC_ZERO_CONFIG, BST_UNCHECKED);
        frame->RefreshAdapterState(false);
        EXPECT_EQ(frame->m_commandBar.IsDlgButtonChecked(IDC_ZERO_CONFIG), c.box) << c.osCode;
        StartNextCase();
    }
}

TEST_F(MainFrameTest, AModeSwitchsRebuildFinishesTheProgressAndShowsTheFrameWhereItWas) {
    for (bool startsHidden : {false, true}) {
        CMainFrame* frame = Open();
        ASSERT_NE(frame, nullptr);
        frame->ShowWindow(SW_HIDE);
        frame->MoveWindow(30, 40, 700, 500);
        g_frameStartsHidden = startsHidden ? 1 : 0;
        g_progressTotal = 72; // a 36-second progress on its tenth tick
        g_progressTick = 10;
        g_meshActive = 1;
        g_meshViewRebuildPending = 1;
        frame->RefreshAdapterState(false);
        EXPECT_EQ(g_meshViewRebuildPending, 0);
        EXPECT_EQ(g_progressFinishing, 1);
        EXPECT_EQ(g_progressTick, 41);
        EXPECT_EQ(Shown(frame), !startsHidden);
        RECT rect{};
        frame->GetWindowRect(&rect);
        EXPECT_EQ(rect.left, 30);
        EXPECT_EQ(rect.top, 40);
        EXPECT_EQ(rect.right - rect.left, 700);
        EXPECT_EQ(rect.bottom - rect.top, 500);
        StartNextCase();
    }
    // Without a progress box the counters stay.
    g_progressTick = 10;
    FinishProgress();
    EXPECT_EQ(g_progressTick, 10);
    EXPECT_EQ(g_progressFinishing, 0);
}

TEST_F(MainFrameTest, TheAccessPointRebuildHandsTheSharingBackToTheIcsPage) {
    // An earlier frame's end posted WM_QUIT, which would end every pumping wait at once.
    MSG quit{};
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    g_apIcsActive = 1;
    g_refreshWhileHidden = 0;
    g_apViewRebuildPending = 1;
    frame->RefreshAdapterState(false);
    EXPECT_TRUE(StopLinkProfileThread());
    EXPECT_EQ(g_apViewRebuildPending, 0);
    EXPECT_EQ(g_apIcsActive, 0);
    EXPECT_EQ(g_refreshWhileHidden, 1);
    auto* ap = dynamic_cast<CWLanAPSetView*>(frame->GetView(kApView));
    EXPECT_EQ(Tabs(ap).front(), "General");
}

TEST_F(MainFrameTest, QuitMessageEndsOpenSkinnedDialogsAndStopsTheAdapter) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(g_pMainUIDlg, nullptr);
    CDialog about(IDD_ABOUTBOX);
    ASSERT_TRUE(about.Create(IDD_ABOUTBOX, nullptr));
    about.ShowWindow(SW_SHOW);
    g_pMainUIDlg->m_pAboutDlg = &about;
    frame->SendMessage(WM_UTILITY_CLOSE);
    EXPECT_FALSE(Shown(&about));
    EXPECT_EQ(driver.stops, 1);
    EXPECT_EQ(g_adapterReady, 0);
    EXPECT_EQ(g_testApp.m_pMainWnd, nullptr); // the frame is gone and the loop was told to end
    MSG quit{};
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The program's About box owned by the skinned window, as the skinned window runs it: when its
// modal loop is running, a second start's "/Q" (WM_UTILITY_CLOSE) is posted to the frame.
class AboutBoxClosedFromItsLoop : public CAboutDlg {
public:
    AboutBoxClosedFromItsLoop(CWnd* owner, const FakeShellDriver& driver) : m_driver(driver) {
        m_pParentWnd = owner;
    }
    BOOL OnInitDialog() override {
        CAboutDlg::OnInitDialog();
        SetTimer(kCloseTimer, 0);
        return TRUE;
    }
    bool closePostedFromTheLoop = false;
    int stopsWhenDestroyed = -1;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER && wParam == kCloseTimer) {
            KillTimer(kCloseTimer);
            closePostedFromTheLoop = ContinueModal() && IsWindowVisible();
            AfxGetMainWnd()->PostMessage(WM_UTILITY_CLOSE, 0, 0);
            return 0;
        }
        if (message == WM_DESTROY)
            stopsWhenDestroyed = m_driver.stops;
        return CAboutDlg::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT_PTR kCloseTimer = 1;
    const FakeShellDriver& m_driver;
};

TEST_F(MainFrameTest, QuitMessageInTheModalLoopOfASkinnedDialogEndsItThenShutsDownInOrder) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(g_pMainUIDlg, nullptr);
    AboutBoxClosedFromItsLoop about(g_pMainUIDlg, driver);
    g_pMainUIDlg->m_pAboutDlg = &about;
    INT_PTR result = about.DoModal();
    EXPECT_TRUE(about.closePostedFromTheLoop);
    EXPECT_EQ(result, IDCANCEL) << "ended by the close";
    EXPECT_EQ(about.stopsWhenDestroyed, 0) << "the box goes before the adapter stops";
    EXPECT_EQ(about.m_hWnd, nullptr);
    EXPECT_EQ(driver.stops, 1);
    EXPECT_EQ(g_adapterReady, 0);
    EXPECT_EQ(g_testApp.m_pMainWnd, nullptr); // the frame is gone and the loop was told to end
    MSG quit{};
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// The quit message arrives in the modal loop of a WPS dialog the Adapter page's radio opened: the
// dialog ends, the adapter stops and the frame goes; the radio's handler then returns through
// the page object, which the skinned window left alive, with its member cleared.
TEST_F(MainFrameTest, QuitMessageWhileAWpsDialogRunsEndsItThenShutsDownInOrder) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(g_pMainUIDlg, nullptr);
    CBrennicPageAdapterDlg* adapter = g_pMainUIDlg->m_pAdapterPage;
    ASSERT_NE(adapter, nullptr);
    bool memberSet = false;
    int stopsWhileOpen = -1;
    {
        ModalScript script;
        script.On<CBrennicPageWpsPBCDlg>("quit", [&](CBrennicPageWpsPBCDlg& dialog) {
            memberSet = adapter->m_pWpsPbcDlg == &dialog;
            stopsWhileOpen = driver.stops;
            AfxGetMainWnd()->PostMessage(WM_UTILITY_CLOSE, 0, 0);
        });
        HWND radio = ::GetDlgItem(adapter->m_hWnd, IDC_ADAPTER_WPS_PBC);
        adapter->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ADAPTER_WPS_PBC, BN_CLICKED),
                             reinterpret_cast<LPARAM>(radio));
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(script.Aborted()) << "ended by the close, not by the script";
    }
    EXPECT_TRUE(memberSet);
    EXPECT_EQ(stopsWhileOpen, 0);
    EXPECT_EQ(adapter->m_pWpsPbcDlg, nullptr);
    EXPECT_FALSE(g_pMainUIDlg && g_pMainUIDlg->IsWindow()) << "the skinned window is gone";
    EXPECT_EQ(driver.stops, 1);
    EXPECT_EQ(g_adapterReady, 0);
    EXPECT_EQ(g_testApp.m_pMainWnd, nullptr); // the frame is gone and the loop was told to end
    MSG quit{};
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// A removal's save waits three seconds. Windows ends the process soon after the session's end
// without destroying its windows, and the program has other ways out: each writes the held-back
// save, so the removed profile does not come back on the next start.
TEST_F(MainFrameTest, AHeldBackProfileSaveIsWrittenAtEveryWayOutAndAtTheSessionsEnd) {
    struct Case {
        const char* exit;
        std::function<LRESULT(CMainFrame&)> run;
        LRESULT result;
        bool saved;
    } cases[] = {
        {"WM_QUERYENDSESSION",
         [](CMainFrame& f) { return f.SendMessage(WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF); }, TRUE, true},
        {"WM_ENDSESSION ending",
         [](CMainFrame& f) { return f.SendMessage(WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF); }, 0, true},
        // The end was called off: the countdown goes on.
        {"WM_ENDSESSION called off",
         [](CMainFrame& f) { return f.SendMessage(WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF); }, 0, false},
        // Tray Exit, a second start's "/Q" and the quit after a lost adapter.
        {"WM_UTILITY_CLOSE", [](CMainFrame& f) { return f.SendMessage(WM_UTILITY_CLOSE); }, 0, true},
        {"DestroyWindow", [](CMainFrame& f) { return LRESULT(f.DestroyWindow()); }, TRUE, true},
    };
    // The pause before a change of the table is not spent.
    struct InstantPauses {
        InstantPauses() {
            SetProfilePauseFunction([](int) {});
        }
        ~InstantPauses() { SetProfilePauseFunction(nullptr); }
    } instantPauses;
    for (const Case& c : cases) {
        // An earlier frame's end posted WM_QUIT, which would end every pumping wait at once.
        MSG quit{};
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        CMainFrame* frame = Open();
        ASSERT_NE(frame, nullptr) << c.exit;
        auto* station = dynamic_cast<CWLanSetView*>(frame->GetView(kStationView));
        ASSERT_NE(station, nullptr) << c.exit;
        ProfileRecord seeded[2] = {OpenProfile("P1", "CafeFree"), OpenProfile("P2", "CafeFree")};
        seeded[0].Flags.SetDefault(true);
        WriteProfileTable(seeded, 2);
        CWLanProfilePage& page = station->m_profilePage;
        page.UpdateProfileContent(TRUE, FALSE);
        ASSERT_EQ(page.List().GetItemCount(), 2) << c.exit;
        page.List().SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        page.OnRemove();
        ASSERT_EQ(page.Count(), 1) << c.exit;
        // Held back: the countdown runs (the first tick is 100 ms away) and the store is unchanged.
        ASSERT_LE(g_profileSaveCountdown.load(), kSaveCountdownArmed) << c.exit;
        ASSERT_EQ(StoredNames(), "P1*,P2") << c.exit;

        EXPECT_EQ(c.run(*frame), c.result) << c.exit;
        EXPECT_EQ(StoredNames(), c.saved ? "P1*" : "P1*,P2") << c.exit;
        if (c.saved) {
            EXPECT_EQ(g_profileSaveCountdown.load(), kSaveCountdownIdle) << c.exit;
        } else {
            EXPECT_LE(g_profileSaveCountdown.load(), kSaveCountdownArmed) << c.exit;
        }
        StartNextCase();
    }
}

} // namespace
