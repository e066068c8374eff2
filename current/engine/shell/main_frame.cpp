/*
 * Builds the main window and keeps its menu, command bar and views in step with the settings and
 * the adapter. The constructor sets the file paths, OnCreate makes the command bar and applies the
 * feature switches, and ApplyUiConfig can run again later to rebuild the menu from them. An
 * ordinary close only hides the frame; the program ends through OnMyClose, which saves, stops the
 * workers, removes the pages, stops the driver and then destroys the window. Waits on the way
 * handle messages, so handlers can be entered again while one is still running.
 */
#include "current/engine/shell/main_frame.h"

#include "current/engine/core/ui_feature_flags.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/program_folder.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/engine/shell/ez_setup_driver.h"
#include "current/engine/shell/no_adapter_view.h"
#include "current/engine/shell/mode_switch_workers.h"
#include "current/engine/shell/progress_dig.h"
#include "current/engine/shell/worker_frame.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/svwlan_view.h"
#include "current/pages/ez_config_wizard.h"
#include "current/pages/property_view.h"
#include "current/pages/wlan_general_mesh_page.h"
#include "current/pages/wlan_ap_set_view.h"
#include "current/pages/wlan_mesh_set_view.h"
#include "current/pages/wlan_set_view.h"
#include "current/pages/wps_open_session.h"
#include "current/skin/brennic_page_adapter_dlg.h"
#include "current/skin/brennic_page_datarate_dlg.h"
#include "current/skin/brennic_page_link_info_dlg.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/skin_language_table.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/win_app.h"

#include <dbt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_WM_PAINT()
ON_MESSAGE(WM_DEVICECHANGE, OnDeviceChange)
ON_MESSAGE(WM_ADAPTER_REMOVED_SEEN, OnAdapterRemovedSeen)
ON_MESSAGE(WM_POWERBROADCAST, OnPowerBroadcastMessage)
ON_MESSAGE(WM_UTILITY_CLOSE, OnMyClose)
ON_MESSAGE(WM_QUERYENDSESSION, OnQueryEndSession)
ON_MESSAGE(WM_ENDSESSION, OnEndSession)
ON_WM_DESTROY()
ON_MESSAGE(WM_UTILITY_SHOW, OnShowMainWindow)
ON_MESSAGE(WM_UPDATE_AP_VIEW, OnUpdateApView)
ON_MESSAGE(WM_UPDATE_STATION_VIEW, OnUpdateStationView)
ON_MESSAGE(WM_UPDATE_MESH_VIEW, OnUpdateMeshView)
ON_MESSAGE(WM_RELINK_DEFAULT, OnRelinkDefault)
ON_MESSAGE(WM_UNCHECK_TRAY_ICON, OnUncheckTrayIcon)
ON_MESSAGE(WM_TOGGLE_CLASSIC_FRAME, OnToggleClassicFrame)
ON_COMMAND(IDC_CLOSE_FRAME, OnClose)
ON_COMMAND(IDC_SHOW_TRAY_ICON, OnShowTrayIcon)
ON_COMMAND(IDC_ZERO_CONFIG, OnZeroConfig)
ON_COMMAND(ID_MODE_STATION, OnStationMode)
ON_COMMAND(ID_MODE_ACCESS_POINT, OnAccessPointMode)
ON_COMMAND(ID_SV_SET, OnSvSetWizard)
ON_COMMAND(ID_MODE_AP_WDS, OnApWdsMode)
ON_COMMAND_RANGE(ID_MODE_MESH_MP, ID_MODE_MESH_MPP, OnMeshMode)
ON_UPDATE_COMMAND_UI(ID_MODE_ACCESS_POINT, OnUpdateAccessPoint)
ON_COMMAND(IDC_RADIO_OFF, OnRadioOff)
ON_COMMAND(IDC_DISABLE_ADAPTER, OnDisableAdapter)
ON_MESSAGE(WM_WORKER_SHOW_PROGRESS, OnWorkerShowProgress)
ON_MESSAGE(WM_WORKER_FINISH_PROGRESS, OnWorkerFinishProgress)
ON_MESSAGE(WM_WORKER_UPDATE_COMMAND_BAR, OnWorkerUpdateCommandBar)
END_MESSAGE_MAP()

namespace {

// Process-wide values that only this file uses.
Flag g_frameClosing{0};
// Feature switches no other file reads.
Flag g_wdsApModeEnabled{0}, g_meshModeEnabled{0}, g_zeroConfigShown{1};

constexpr int kFrameWidth = 700;
constexpr int kFrameHeight = 640;
// The frame is created at this position in both directions, so it does not appear on the screen
// while it is being built.
constexpr int kOffScreen = -1000;

std::string ReadText(const std::string& file, const char* section, const char* key, const char* defaultText) {
    return ReadIniText(file, section, key, defaultText);
}

// A missing value gives an empty text, which the callers have to tell apart from "0".
std::string ReadRegistryText(const char* name) {
    char buffer[100] = {};
    DWORD size = sizeof buffer;
    ReadUtilityRegValue(kUtilityRegKey, name, buffer, &size);
    return buffer;
}

// "Empty or a number other than 0" reads as on.
bool RegistrySwitchOn(const char* name) {
    // A missing value is on, "0" is off, and so is text without a leading number such as "abc",
    // because atoi gives 0 for it.
    std::string text = ReadRegistryText(name);
    return text.empty() || std::atoi(text.c_str()) != 0;
}

std::string LoadResourceText(UINT id, const char* fallback) {
    CString text;
    return text.LoadString(id) ? std::string(static_cast<const char*>(text)) : std::string(fallback);
}

void ShowItem(HWND dialog, int id, bool show) {
    // Bars without this control are passed over.
    if (HWND item = ::GetDlgItem(dialog, id))
        ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
}

} // namespace

CMainFrame::CMainFrame() {
    SignalAllIdleEvents();
    std::string folder = GetProgramFolder();
    // The names are appended directly, so the folder text has to end with its separator. Both
    // paths must be set before OnCreate, which reads the texts.
    g_appSettingsIniPath = folder + "AppSettings.ini";
    g_stringIniPath = folder + "String.ini";
    // Reading and writing back copies a value found only in the main key into the folder's subkey,
    // when that subkey exists. A missing value is written as an empty text.
    WriteUtilityRegValue(kUtilityRegKey, "WZC", ReadRegistryText("WZC").c_str());
    g_apProfileName = "Access Point Mode";
    if (IsWindows7OrLater(g_osCode))
        g_hostedNetworkProfileName = "HOSTED_NETWORK_PROFILE";
    // Only the exact text "0" switches this off. ApplyUiConfig later passes the result on as the
    // previous state.
    if (ReadText(g_settingsIniPath, g_uiConfigSection.c_str(), "Link_ANY_ENABLE", "") == "0")
        g_linkAnyEnabled = 0;
}

CMainFrame::~CMainFrame() {
    // The window handle and the starter are withdrawn first, so neither points at this frame while
    // the rest is taken down.
    SetWorkerFrameWindow(nullptr);
    SetMeshSwitchStarter(nullptr);
    if (g_progressDlg) {
        // The box is owned by the frame and its window may already be gone; the object still has
        // to be deleted.
        if (g_progressDlg->m_hWnd && ::IsWindow(g_progressDlg->m_hWnd))
            g_progressDlg->DestroyWindow();
        delete g_progressDlg;
        g_progressDlg = nullptr;
    }
    if (m_deviceNotify)
        UnregisterDeviceNotification(m_deviceNotify);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (g_uiType == 1) {
        cs.cx = 0;
        cs.cy = 0;
        // Only the minimised bit of the requested style survives; the window has no size in this
        // mode.
        cs.style = WS_DLGFRAME | (cs.style & WS_MINIMIZE);
    } else {
        // Without this bit the framework does not add a document name to the title, by which other
        // programs find the window.
        cs.style &= ~FWS_ADDTOTITLE;
        cs.cx = kFrameWidth;
        cs.cy = kFrameHeight;
        // The rectangle is left, top, width and height. On a 1024 x 768 screen it starts at (162,
        // 64), while the window itself is still created off the screen.
        g_frameRect = {(GetSystemMetrics(SM_CXSCREEN) - kFrameWidth) / 2,
                       (GetSystemMetrics(SM_CYSCREEN) - kFrameHeight) / 2, kFrameWidth, kFrameHeight};
    }
    cs.x = kOffScreen;
    cs.y = kOffScreen;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // Returning -1 here or below makes the window creation fail.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_commandBar.Create(this, IDD_COMMAND_BAR, CBRS_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY,
                             IDD_COMMAND_BAR))
        return -1;
    bool trayIcon = RegistrySwitchOn("ShowIcon");
    m_commandBar.CheckDlgButton(IDC_SHOW_TRAY_ICON, trayIcon ? BST_CHECKED : BST_UNCHECKED);
    // The choice is written back as "1" or "0", so a missing value is stored as "1" at the first
    // start.
    WriteUtilityRegValue(kUtilityRegKey, "ShowIcon", trayIcon ? "1" : "0");
    g_trayIconWanted = trayIcon;
    bool radioOff = RegistrySwitchOn("RadioOff");
    m_commandBar.CheckDlgButton(IDC_RADIO_OFF, radioOff ? BST_CHECKED : BST_UNCHECKED);
    WriteUtilityRegValue(kUtilityRegKey, "RadioOff", radioOff ? "1" : "0");
    SetCommandBarTexts();
    if (g_frameStartsHidden) {
        // The size comes from the remembered rectangle, but the position stays off the screen.
        MoveWindow(kOffScreen, kOffScreen, g_frameRect.width, g_frameRect.height);
        ShowWindow(SW_HIDE);
    }
    // The title, the menu and the boxes are changed here, so the window and its command bar have
    // to exist by now.
    ApplyUiConfig();
    m_deviceNotifyRegistered = RegisterDeviceNotifications(m_hWnd, &m_deviceNotify) != 0;
    CreateProgressBox();
    // The workers learn the window only after their progress box has been created.
    SetWorkerFrameWindow(m_hWnd);
    // The mesh tab's Config saves the mesh profile, then switches to mesh operation.
    SetMeshSwitchStarter([] { StartSwitchToMeshWorker(); });
    return 0;
}

// The workers' progress box: made once, modeless and hidden, owned by the frame.
void CMainFrame::CreateProgressBox() {
    if (g_progressDlg)
        return;
    g_progressDlg = new CProgressDig;
    g_progressDlg->m_owner = this;
    // A failed creation leaves the pointer null, so a later call may try again and the destructor
    // has nothing to delete.
    if (!g_progressDlg->Create(IDD_PROGRESS, this)) {
        delete g_progressDlg;
        g_progressDlg = nullptr;
    }
}

void CMainFrame::SetCommandBarTexts() {
    const std::string& file = g_stringIniPath;
    const char* section = "COMMAND_DIALOG";
    HWND bar = m_commandBar.m_hWnd;
    ::SetDlgItemTextA(bar, IDC_SHOW_TRAY_ICON_TEXT,
                      ReadText(file, section, "SHOW_TRAY_ICON", "Show Tray Icon").c_str());
    // One box serves two purposes: Zero Configuration before Windows 7, the software access point
    // from Windows 7 on.
    std::string zeroConfig = !IsWindows7OrLater(g_osCode)
                                 ? ReadText(file, section, "ZERO_CONFIG", "Windows Zero Config")
                                 : ReadText(file, section, "SoftAP_Enable", "SoftAP Enable");
    ::SetDlgItemTextA(bar, IDC_ZERO_CONFIG_TEXT, zeroConfig.c_str());
    std::string radioOff = ReadText(file, section, "RADIO_OFF", "Radio Off");
    ::SetDlgItemTextA(bar, IDC_RADIO_OFF_TEXT, radioOff.c_str());
    ::SetDlgItemTextA(bar, IDC_RADIO_HW_OFF_TEXT, radioOff.c_str());
    ::SetDlgItemTextA(bar, IDC_DISABLE_ADAPTER_TEXT,
                      ReadText(file, section, "Disable_device", "Disable Adapter").c_str());
    ::SetDlgItemTextA(bar, IDC_CLOSE_FRAME, ReadText(file, section, "CLOSE", "Close").c_str());
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    // One row with two columns: the tree on the left, the adapter views sharing the right pane.
    if (!m_splitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    // The order has to match FrameView, because the index is used for both. The context may
    // replace the class of the tree view only.
    CRuntimeClass* classes[kViewCount] = {pContext && pContext->m_pNewViewClass ? pContext->m_pNewViewClass
                                                                                : RUNTIME_CLASS(CSvWLanView),
                                          RUNTIME_CLASS(CNoAdapterView), RUNTIME_CLASS(CWLanSetView),
                                          RUNTIME_CLASS(CWLanAPSetView), RUNTIME_CLASS(CWLanMeshSetView)};
    // AddView gives back the splitter's own id; GetView and ShowView translate a FrameView index
    // through this table.
    for (int index = 0; index < kViewCount; ++index)
        m_viewIds[index] = m_splitter.AddView(0, index == kTreeView ? 0 : 1, classes[index], pContext);
    m_splitter.ShowView(m_viewIds[kNoAdapterView]);
    m_splitter.SetColumnInfo(0, 140, 0);
    return TRUE;
}

// The base class already offers a command to the active view. The tree gets its turn afterwards,
// and only when it is not that active view, so that it is not asked twice.
BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWnd* tree = GetView(kTreeView);
    return tree && tree != GetActiveView() && tree->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CWnd* CMainFrame::GetView(int index) const {
    // An index outside the table gives null, which the casts at the callers turn into "no view".
    if (index < 0 || index >= kViewCount)
        return nullptr;
    return m_splitter.GetView(m_viewIds[index]);
}

void CMainFrame::ShowView(int index) {
    if (index >= 0 && index < kViewCount)
        m_splitter.ShowView(m_viewIds[index]);
}

// The handle is written even when the registration fails; it is then null, and the destructor
// skips it.
int RegisterDeviceNotifications(HWND hWnd, HDEVNOTIFY* handle) {
    // GUID_NDIS_LAN_CLASS
    static const GUID kNdisLanClass = {
        0xAD498944, 0x762F, 0x11D0, {0x8D, 0xCB, 0x00, 0xC0, 0x4F, 0xC3, 0x35, 0x8C}};
    DEV_BROADCAST_DEVICEINTERFACE_A filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = kNdisLanClass;
    HDEVNOTIFY notify = RegisterDeviceNotificationA(hWnd, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    if (handle)
        *handle = notify;
    return notify ? 1 : 0;
}

// True when the Zero Configuration key can't be opened for writing. The question only arises with
// a ready adapter on XP or an earlier system that g_isXpOrLater covers; otherwise the answer is
// false.
bool IsLimitedWzcUser() {
    if (!IsXpOrEarlier(g_osCode) || !g_isXpOrLater || !g_adapterReady)
        return false;
    const char* path = "Software\\Microsoft\\WZCSVC\\Parameters\\Interfaces";
    // Both registry views are tried, and one that opens is enough. A key that exists in neither
    // also gives true.
    for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ | KEY_WRITE | view, &key) == ERROR_SUCCESS) {
            RegCloseKey(key);
            return false;
        }
    }
    return true;
}

void CMainFrame::ApplyUiConfig() {
    std::memset(g_windowTitle, 0, sizeof g_windowTitle);
    // A title longer than the buffer is cut and still terminated.
    std::snprintf(g_windowTitle, sizeof g_windowTitle, "%s", g_programWindowTitle.c_str());
    // The value first: a program that finds the window by its title reads the value next.
    WriteUtilityRegValue(kUtilityRegKey, "SvWLanTitle", g_windowTitle);
    SetWindowText(g_windowTitle);

    UiFeatureFlags previous;
    // The present state goes in as the previous one, so the "0" found by the constructor is known
    // to the reader.
    previous.linkAnyEnabled = g_linkAnyEnabled;
    UiConfigSource source;
    std::string programSettings = GetProgramFolder() + "6405.ini";
    source.settings = [](const char* key) {
        return ReadText(g_settingsIniPath, g_uiConfigSection.c_str(), key, "");
    };
    // The text is captured by reference, which holds because the source does not leave this
    // function.
    source.programFolderSettings = [&](const char* key) {
        return ReadText(programSettings, g_uiConfigSection.c_str(), key, "");
    };
    source.apModeDefault = LoadResourceText(IDS_AP_MODE_DEFAULT, "1");
    source.ezConfigDefault = LoadResourceText(IDS_EZCONFIG_DEFAULT, "0");
    source.osCode = g_osCode;
    UiFeatureFlags flags = ReadUiFeatureFlags(source, previous);
    g_apModeEnabled = flags.apModeEnabled;
    g_wdsApModeEnabled = flags.wdsApModeEnabled;
    g_macFilterPageShown = flags.macFilterPageShown;
    g_svSetEnabled = flags.svSetEnabled;
    g_linkAnyEnabled = flags.linkAnyEnabled;
    g_ezConfigPageShown = flags.ezConfigPageShown;
    g_simpleConfigPageShown = flags.simpleConfigPageShown;
    g_wpsPageShown = flags.wpsPageShown;
    g_advancedPageShown = flags.advancedPageShown;
    g_debugPageShown = flags.debugPageShown;
    g_wlanModeTo90 = flags.wlanModeTo90;
    g_meshModeEnabled = flags.meshModeEnabled;
    g_icsPageShown = flags.icsPageShown;
    g_zeroConfigShown = flags.zeroConfigShown;
    g_wmmShown = flags.wmmShown;
    g_txPowerShown = flags.txPowerShown;
    g_vwifiShown = flags.vwifiShown;

    // Any text counts, even "0"; only a missing or empty value is off.
    g_enableAsterisked = !ReadText(g_stringIniPath, "WLan Utility", "EnableAsterisked", "").empty();
    g_trayCaption = g_SkinLanguageTable.Text(SkinLanguageTable::kTitle);
    // The menu and the box are rebuilt last, since they read the switches set above.
    RebuildMenu();
    ShowDisableAdapterBox();
}

void CMainFrame::ShowDisableAdapterBox() {
    // Before the command bar exists there is nothing to show or hide.
    if (!m_commandBar.m_hWnd)
        return;
    bool show = g_adapterInTree && !IsLimitedWzcUser();
    ShowItem(m_commandBar.m_hWnd, IDC_DISABLE_ADAPTER, show);
    ShowItem(m_commandBar.m_hWnd, IDC_DISABLE_ADAPTER_TEXT, show);
}

void CMainFrame::RebuildMenu() {
    // A fresh copy is loaded each time, because items deleted below could not be brought back in
    // the old menu.
    HMENU menu = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
    if (!menu)
        return;
    const std::string& texts = g_stringIniPath;
    const char* section = "MAINMEMU";
    // An id that is no longer in the menu makes ModifyMenuA fail without effect, so texts may be
    // set after the Mode popup was deleted.
    auto setText = [&](UINT id, const char* key, const char* defaultText, const char* suffix = "") {
        std::string text = ReadText(texts, section, key, defaultText) + suffix;
        ::ModifyMenuA(menu, id, MF_BYCOMMAND | MF_STRING, id, text.c_str());
    };
    auto remove = [&](UINT id) { ::DeleteMenu(menu, id, MF_BYCOMMAND); };
    auto renamePopup = [&](int position, const char* key, const char* defaultText) {
        std::string text = ReadText(texts, section, key, defaultText);
        // The same popup is handed back, so only its caption changes.
        HMENU popup = ::GetSubMenu(menu, position);
        ::ModifyMenuA(menu, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP | MF_STRING,
                      reinterpret_cast<UINT_PTR>(popup), text.c_str());
    };

    renamePopup(0, "Refresh", "Refresh(&R)");
    // From here on, position 1 is no longer the Mode popup when it was deleted; the later steps
    // therefore go by command id.
    if (!g_apModeEnabled || !g_adapterReady)
        ::DeleteMenu(menu, 1, MF_BYPOSITION); // the Mode popup with everything in it
    else
        renamePopup(1, "Mode", "Mode(&M)");
    setText(ID_REFRESH, "Refresh", "Refresh");
    setText(ID_APP_ABOUT, "About", "About(&A)");
    setText(ID_MODE_STATION, "Station", "Station");
    if (g_apModeEnabled)
        setText(ID_MODE_ACCESS_POINT, "AccessPoint", "Access Point");
    else
        remove(ID_MODE_ACCESS_POINT);
    if (g_meshModeEnabled) {
        setText(ID_MODE_MESH_MP, "Mesh_Mode", "Mesh Mode", "(MP)");
        setText(ID_MODE_MESH_MAP, "Mesh_Mode", "Mesh Mode", "(MAP)");
        setText(ID_MODE_MESH_MPP, "Mesh_Mode", "Mesh Mode", "(MPP)");
    } else {
        remove(ID_MODE_MESH_MP);
        remove(ID_MODE_MESH_MAP);
        remove(ID_MODE_MESH_MPP);
    }
    if (g_wdsApModeEnabled)
        setText(ID_MODE_AP_WDS, "AccessPoint", "Access Point", "(WDS)");
    else
        remove(ID_MODE_AP_WDS);
    if (g_svSetEnabled && g_adapterReady)
        setText(ID_SV_SET, "SV-Set", "SV-Set");
    else
        remove(ID_SV_SET);

    // GetMenuState gives -1 for an item that is not there. That has the checked bit set, so a
    // deleted item reads as checked and the branches below leave it alone.
    auto checked = [&](UINT id) { return (::GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; };
    auto check = [&](UINT id, bool on) {
        ::CheckMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    };
    if (!g_adapterReady || g_adapterUnplugged) {
        // Only the first and the last item stay.
        while (::GetMenuItemCount(menu) > 2)
            ::DeleteMenu(menu, 1, MF_BYPOSITION);
    } else if (IsAccessPointMode(g_opMode)) {
        // The two access point items exclude each other: checking one clears the other.
        if (g_wdsApMode) {
            if (!checked(ID_MODE_AP_WDS)) {
                check(ID_MODE_AP_WDS, true);
                check(ID_MODE_ACCESS_POINT, false);
            }
        } else if (!checked(ID_MODE_ACCESS_POINT)) {
            check(ID_MODE_ACCESS_POINT, true);
            check(ID_MODE_AP_WDS, false);
        }
        // With g_uiType 3 the item of the other mode is taken out instead of being unchecked, so
        // the menu offers no switch.
        if (g_uiType == 3) {
            remove(ID_MODE_STATION);
        } else {
            for (UINT id : {ID_MODE_STATION, ID_MODE_MESH_MP, ID_MODE_MESH_MAP, ID_MODE_MESH_MPP})
                check(id, false);
        }
    } else if (!checked(ID_MODE_STATION)) {
        check(ID_MODE_STATION, true);
        if (g_uiType == 3) {
            remove(ID_MODE_ACCESS_POINT);
            remove(ID_MODE_AP_WDS);
        } else {
            for (UINT id :
                 {ID_MODE_ACCESS_POINT, ID_MODE_AP_WDS, ID_MODE_MESH_MP, ID_MODE_MESH_MAP, ID_MODE_MESH_MPP})
                check(id, false);
        }
    }
    HMENU old = ::GetMenu(m_hWnd);
    ::SetMenu(m_hWnd, menu);
    // SetMenu does not free the menu it replaces. It is destroyed only after the new one is
    // attached, so the window does not hold a dead handle.
    if (old)
        ::DestroyMenu(old);
    // The framework goes back to this default menu by itself, so it must not keep the destroyed
    // one.
    m_hMenuDefault = menu;
    ::DrawMenuBar(m_hWnd);
}

void CMainFrame::UpdateCommandBar(bool show) {
    // Only the change from hidden to shown counts, which is why g_commandBarShown is written at
    // the very end. A second call with true does not set the flag again.
    if (show && (g_uiType == 1 || g_uiType == 2) && show != static_cast<bool>(g_commandBarShown))
        g_firstLinkPending = 1;
    HWND bar = m_commandBar.m_hWnd;
    if (bar) {
        ShellDriver& driver = CurrentShellDriver();
        if (g_adapterReady) {
            // A radio switched off by hardware can't be switched on here: the usual box gives way
            // to a checked one that is disabled.
            if (g_hwRadioOff) {
                ShowItem(bar, IDC_RADIO_OFF, false);
                ShowItem(bar, IDC_RADIO_OFF_TEXT, false);
                ShowItem(bar, IDC_RADIO_HW_OFF, show);
                ShowItem(bar, IDC_RADIO_HW_OFF_TEXT, show);
                ::CheckDlgButton(bar, IDC_RADIO_HW_OFF, BST_CHECKED);
                ::EnableWindow(::GetDlgItem(bar, IDC_RADIO_HW_OFF), FALSE);
                g_forceRelink = 1;
            } else {
                ShowItem(bar, IDC_RADIO_HW_OFF, false);
                ShowItem(bar, IDC_RADIO_HW_OFF_TEXT, false);
                ShowItem(bar, IDC_RADIO_OFF, show);
                ShowItem(bar, IDC_RADIO_OFF_TEXT, show);
            }
        } else {
            // Without a ready adapter all four radio controls are hidden, whatever show says.
            for (int id : {IDC_RADIO_OFF, IDC_RADIO_OFF_TEXT, IDC_RADIO_HW_OFF, IDC_RADIO_HW_OFF_TEXT})
                ShowItem(bar, id, false);
        }
        HWND disable = ::GetDlgItem(bar, IDC_DISABLE_ADAPTER);
        // While a change of the adapter is under way, the box is locked and its mark is left as it
        // was.
        if (g_disableAdapterBusy) {
            ::EnableWindow(disable, FALSE);
        } else {
            ::EnableWindow(disable, TRUE);
            ::CheckDlgButton(bar, IDC_DISABLE_ADAPTER,
                             g_selectedAdapterUnusable ? BST_CHECKED : BST_UNCHECKED);
        }
        bool zeroConfig;
        // The box follows the software access point switch only on Windows 7 or later with an
        // adapter that is usable, not busy and not switched off by hardware. All other cases are
        // decided by the Zero Configuration conditions.
        if (IsWindows7OrLater(g_osCode) && !g_disableAdapterBusy && !g_hwRadioOff &&
            !g_selectedAdapterUnusable)
            zeroConfig = g_vwifiShown && !g_classicApMode;
        else
            zeroConfig = g_isXpOrLater && g_adapterReady && !IsLimitedWzcUser() &&
                         driver.ZeroConfigService() && g_zeroConfigShown;
        // Before Windows 7, access point mode hides the box even when the test above allowed it.
        if (!IsWindows7OrLater(g_osCode) && g_adapterReady && driver.ApGetIsApMode())
            zeroConfig = false;
        ShowItem(bar, IDC_ZERO_CONFIG, zeroConfig);
        ShowItem(bar, IDC_ZERO_CONFIG_TEXT, zeroConfig);
        if (g_isXpOrLater && IsXpOrEarlier(g_osCode) && g_adapterReady) {
            // The driver is asked for the owner only while the service runs; otherwise the flag is
            // false.
            g_wzcOwnsAdapter = driver.ZeroConfigService() ? driver.IsXpConfig() : false;
            // In access point mode the box is shown unchecked, though the flag keeps the driver's
            // answer.
            bool apMode = driver.ApGetIsApMode();
            ::CheckDlgButton(bar, IDC_ZERO_CONFIG, !apMode && g_wzcOwnsAdapter ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    g_commandBarShown = show;
}

void CMainFrame::RememberFrameRect() {
    RECT rect{};
    GetWindowRect(&rect);
    // The rectangle holds width and height, not right and bottom: 100 to 800 is stored as 100 and
    // 700.
    g_frameRect = {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void CMainFrame::OnSize(UINT nType, int cx, int cy) {
    CFrameWnd::OnSize(nType, cx, cy);
    // A frame that starts hidden lies off the screen, and remembering that place would lose the
    // centred one.
    if (!g_frameStartsHidden)
        RememberFrameRect();
    // Size messages can arrive before the command bar is made. The button keeps to the right edge:
    // at a width of 700 it spans 610 to 685.
    if (HWND close = m_commandBar.m_hWnd ? ::GetDlgItem(m_commandBar.m_hWnd, IDC_CLOSE_FRAME) : nullptr)
        ::MoveWindow(close, cx - 90, 4, 75, 25, TRUE);
}

// Hides the window and nothing more; the caption's close and the Close button both end here.
// OnMyClose also uses it to take the frame off the screen.
void CMainFrame::OnClose() {
    RememberFrameRect();
    ShowWindow(SW_HIDE);
}

void CMainFrame::OnPaint() {
    // The paint object is needed even though nothing is drawn: it validates the window, which
    // would otherwise be sent WM_PAINT again and again.
    CPaintDC dc(this);
    // A frame shown by other means than OnToggleClassicFrame hides itself at its first paint.
    if (!m_showAllowed)
        ShowWindow(SW_HIDE);
}

LRESULT CMainFrame::OnShowMainWindow(WPARAM, LPARAM) {
    // The skinned window is brought to the front here; the classic frame stays as it is.
    if (g_pMainUIDlg && g_pMainUIDlg->IsWindow()) {
        g_pMainUIDlg->ShowWindow(SW_SHOW);
        g_pMainUIDlg->SetForegroundWindow();
    }
    return 0;
}

LRESULT CMainFrame::OnRelinkDefault(WPARAM, LPARAM) {
    if (g_adapterReady)
        UILinkDefaultProfile();
    return 0;
}

LRESULT CMainFrame::OnUncheckTrayIcon(WPARAM, LPARAM) {
    // Only the mark changes; the stored choice and g_trayIconWanted are left to others.
    m_commandBar.CheckDlgButton(IDC_SHOW_TRAY_ICON, BST_UNCHECKED);
    return 0;
}

// The skinned window's "More": hides a shown frame, or lets it be seen at the screen's corner.
LRESULT CMainFrame::OnToggleClassicFrame(WPARAM, LPARAM) {
    if (IsWindowVisible()) {
        m_showAllowed = 0;
        ShowWindow(SW_HIDE);
        return 0;
    }
    // The flag has to be set before the window is shown, or OnPaint would hide it again.
    m_showAllowed = 1;
    ShowWindow(SW_SHOWNORMAL);
    // The size arguments are ignored because of SWP_NOSIZE; only the position becomes (0, 0).
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return 0;
}

void CMainFrame::OnShowTrayIcon() {
    bool on = m_commandBar.IsDlgButtonChecked(IDC_SHOW_TRAY_ICON) == BST_CHECKED;
    g_trayIconWanted = on;
    WriteUtilityRegValue(kUtilityRegKey, "ShowIcon", on ? "1" : "0");
}

void CMainFrame::OnZeroConfig() {
    bool checked = m_commandBar.IsDlgButtonChecked(IDC_ZERO_CONFIG) == BST_CHECKED;
    // On XP or earlier the choice is stored at once. On Windows 7 or later the switches are read
    // again, and a system between the two ignores the click.
    if (IsXpOrEarlier(g_osCode)) {
        g_wzcOwnsAdapter = checked;
        WriteUtilityRegValue(kUtilityRegKey, "WZC", checked ? "1" : "0");
    } else if (IsWindows7OrLater(g_osCode)) {
        g_vwifiEnabled = checked;
        ApplyUiConfig();
    }
}

void CMainFrame::OnSvSetWizard() {
    // Nothing of the frame is touched after the wizard: a close during a step destroys it.
    RunEzSetupWizard(*this);
}

void CMainFrame::OnUpdateAccessPoint(CCmdUI* pCmdUI) {
    // The item is disabled only when a ready adapter lacks access point support; without a ready
    // adapter the driver is not asked.
    pCmdUI->Enable(!(g_adapterReady && !CurrentShellDriver().ApIsSupported()));
}

int CMainFrame::OnPowerBroadcast(int eventType, int data) {
    if (auto* view = dynamic_cast<CSvWLanView*>(GetView(kTreeView)))
        view->OnPowerBroadcast(eventType, data);
    // The message is granted even when there is no tree view to pass it to.
    return 1;
}

LRESULT CMainFrame::OnPowerBroadcastMessage(WPARAM wParam, LPARAM lParam) {
    return OnPowerBroadcast(static_cast<int>(wParam), static_cast<int>(lParam));
}

void CMainFrame::CloseSkinnedDialogs() {
    CBrennicPageMainUIDlg* skinned = g_pMainUIDlg;
    // Both a missing object and one whose window is already gone end here, so a repeated close
    // does no harm.
    if (!skinned || !skinned->IsWindow())
        return;
    // Modal dialogs of the skinned window are ended, not the process: the orderly shutdown
    // below still stops the adapter and lets a profile save finish.
    skinned->EndModalDialogs();
    skinned->DestroyWindow();
}

// Ends the program in a fixed order: open dialogs, the hold for running waits, saving, workers,
// pages, driver, window. Each step relies on the one before, since workers may use the pages and
// pages the driver.
LRESULT CMainFrame::OnMyClose(WPARAM, LPARAM) {
    // An open modal profile editor ends first: its loop returns once this message is handled.
    CancelOpenPropertyEditor();
    // So does a WPS dialog, whose session stops first, and the EasyConfig wizard, which links
    // nothing on its way out.
    AbortOpenWpsSession();
    CancelOpenEzConfigWizard();
    // The handler whose wait let this message in still runs on the frame and its views: the
    // close waits until that wait is over, or they would go on with deleted objects.
    if (!g_frameClosing && HoldCloseUntilWaitsEnd())
        return 0;
    CloseSkinnedDialogs();
    // A second close still shuts the skinned dialogs but does not begin the shutdown again.
    if (g_frameClosing)
        return 0;
    // Set before the waits below, which handle messages and can let another close message in.
    g_frameClosing = 1;
    WriteLog(">>**CMainFrame::OnMyClose**");
    // The profile page still exists here; after RemoveAllPages it could no longer be asked to
    // save.
    SavePendingProfiles();
    OnClose();
    if (!IsAccessPointMode(g_opMode))
        TerminateLinkWorker();
    std::string wizardTitle = ReadText(g_stringIniPath, "PopupMEMU", "SV-Set", "SV-Set");
    // The wizard is found by its title and the message is posted, so this handler does not wait
    // for its answer.
    if (HWND wizard = ::FindWindowA(nullptr, wizardTitle.c_str())) {
        WriteLog(">> Exit SV-Set");
        ::PostMessageA(wizard, WM_CLOSE, 0, 0);
        WriteLog("<< Exit SV-Set");
    }
    WriteLog(">> Wait all thread to terminate");
    WaitForWorkersIdle();
    WriteLog("<< Wait all thread to terminate");
    WriteLog(">> Delete All Page");
    RemoveAllPages();
    WriteLog("<< Delete All Page");
    // One more second of message handling lets messages already posted be dealt with before the
    // driver stops.
    WaitPumping(1000);
    if (g_adapterReady) {
        WriteLog(">> SV_Stop");
        // Cleared ahead of Stop, so that handlers testing it, such as OnRelinkDefault, no longer
        // start work on the driver.
        g_adapterReady = 0;
        CurrentShellDriver().Stop();
        WriteLog("<< SV_Stop");
    }
    g_frameClosing = 0;
    WriteLog("<<**CMainFrame::OnMyClose**");
    // The frame object may be deleted along with its window, so no member is touched after this
    // call.
    DestroyWindow();
    return 0;
}

void CMainFrame::SavePendingProfiles() {
    // Several closing paths call this in turn, so it has to bear being repeated; without a station
    // view it does nothing.
    if (auto* station = dynamic_cast<CWLanSetView*>(GetView(kStationView)))
        station->m_profilePage.SavePendingNow();
}

// Windows ends the process soon after the session's end without destroying its windows: what
// the profile page still holds back is written while the question is asked, and again (when
// something came in between) once the end is certain.
LRESULT CMainFrame::OnQueryEndSession(WPARAM, LPARAM) {
    WriteLog("CMainFrame::OnQueryEndSession");
    SavePendingProfiles();
    // TRUE agrees to the end of the session; the utility does not hold it up.
    return TRUE;
}

LRESULT CMainFrame::OnEndSession(WPARAM ending, LPARAM) {
    // The value is 0 when the session goes on after all, and then nothing needs saving.
    if (ending) {
        WriteLog("CMainFrame::OnEndSession");
        SavePendingProfiles();
    }
    return 0;
}

// Also when the frame goes without the orderly close: its views and pages are still there.
void CMainFrame::OnDestroy() {
    // Saving comes ahead of the base class, while the child windows have not yet been destroyed.
    SavePendingProfiles();
    CFrameWnd::OnDestroy();
}
