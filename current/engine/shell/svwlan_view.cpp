/*
 * Shows the wireless adapters as a tree and turns the chosen one into the running adapter.
 * OnInitialUpdate loads the icons, fills the tree and starts the poll timer; OnDblclk settles on
 * an item, and StartSelectedAdapter sets up the driver, the operating mode and the skinned window
 * for it. Tree items are thrown away on each rebuild, so m_adapterText, the started adapter's
 * text, is what finds it again. g_adapterReady and g_selectedAdapterUnusable carry the outcome to
 * the rest of the program. Several waits dispatch messages, so after them the tree may be rebuilt
 * or the view gone.
 */
#include "current/engine/shell/svwlan_view.h"

#include "current/engine/core/chip_detect.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/link_status_texts.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/program_folder.h"
#include "current/engine/runtime/program_messages.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/pages/network_property.h"
#include "current/engine/shell/mode_switch_workers.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/skin/brennic_page_link_info_dlg.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/res/skin_resource.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_loop.h"
#include "svllib/devscanlib.h"
#include "svllib/svllib.h"

#include <wtsapi32.h>

#include <cstdlib>
#include <cstring>
#include <memory>

IMPLEMENT_DYNCREATE(CSvWLanView, CTreeView)

BEGIN_MESSAGE_MAP(CSvWLanView, CTreeView)
ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblclk)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_MESSAGE(WM_TRAY_NOTIFY, OnTrayNotify)
ON_COMMAND(ID_REFRESH, OnRefresh)
ON_COMMAND(ID_TRAY_HIDE, OnHideCommand)
ON_COMMAND(ID_TRAY_ABOUT, OnAbout)
ON_COMMAND(ID_TRAY_CONFIG, OnConfig)
ON_COMMAND(ID_TRAY_SV_SET_WIZARD, OnSvSetWizard)
ON_COMMAND(ID_TRAY_SET_SSID, OnSetSsid)
ON_COMMAND(ID_TRAY_SET_ICS, OnSetIcs)
ON_COMMAND(ID_TRAY_QUIT, OnQuit)
END_MESSAGE_MAP()

namespace {

// Process-wide values that only this file uses.
Flag g_linkStateGone{0};
Flag g_wepKeyMismatch{0};
// Lives between calls of GetLinkStatusText, which hands it to ComposeLinkStatus and stores the new
// value back.
std::atomic<int> g_deviceCheckCountdown{0};
Flag g_secondChip{0}; // the chip shares the second driver branch

} // namespace

// The frame handles the removal on its own thread; another thread posts it there.
static void ReportAdapterRemoved() {
    CWinApp* app = AfxGetApp();
    CWnd* frame = app ? app->m_pMainWnd : nullptr;
    AdapterViewHost* host = AsAdapterViewHost(frame);
    // Without a main window there is nobody to tell, and the report is dropped.
    if (!host || !frame->m_hWnd)
        return;
    if (::GetWindowThreadProcessId(frame->m_hWnd, nullptr) == ::GetCurrentThreadId())
        host->OnAdapterRemoved();
    else
        ::PostMessageA(frame->m_hWnd, WM_ADAPTER_REMOVED_SEEN, 0, 0);
}

bool GetLinkStatusText(char* statusText, char* typeText, char* ssidText, unsigned char bssid[6]) {
    // ComposeLinkStatus works on this local copy of the shared flags. Only the five it may change
    // are written back below; the ready, radio and key flags are input alone.
    LinkStatusFlags flags;
    flags.adapterReady = g_adapterReady;
    flags.hwRadioOff = g_hwRadioOff;
    flags.swRadioOff = g_swRadioOff;
    flags.wepKeyMismatch = g_wepKeyMismatch;
    flags.linkStateBusy = g_linkStateBusy;
    flags.linkStateGone = g_linkStateGone;
    flags.adapterUnplugged = g_adapterUnplugged;
    flags.linkDirty = g_linkDirty;
    flags.deviceCheckCountdown = g_deviceCheckCountdown;
    // The callback sets the global mark before it reports, because on the frame's own thread the
    // report runs at once and may clear the mark again. Reading it back into the copy keeps the
    // write-back below from undoing that.
    bool linked = ComposeLinkStatus(CurrentShellDriver(), SharedLinkStatusTexts(), flags, statusText,
                                    typeText, ssidText, bssid, [&flags] {
                                        g_adapterUnplugged = 1;
                                        ReportAdapterRemoved();
                                        // The removal may have started the adapter again.
                                        flags.adapterUnplugged = g_adapterUnplugged;
                                    });
    g_linkStateBusy = flags.linkStateBusy;
    g_linkStateGone = flags.linkStateGone;
    g_adapterUnplugged = flags.adapterUnplugged;
    g_linkDirty = flags.linkDirty;
    g_deviceCheckCountdown = flags.deviceCheckCountdown;
    return linked;
}

HICON g_listIcons[kStatusIconCount];
HICON g_appIcon = nullptr;
OrvEnumInterfaceFn g_pfnOrvEnumInterface = nullptr;
OrvSelectInterfaceFn g_pfnOrvSelectInterface = nullptr;
FARPROC g_pfnOrvInitCertList = nullptr;

namespace {

// The position here is the slot in g_listIcons, so both must keep the same order and length. The
// signal icon fills slots 1 to 6.
constexpr int kListIconResources[kStatusIconCount] = {
    IDI_TREE_ADAPTER, IDI_TRAY_SIGNAL, IDI_TRAY_SIGNAL, IDI_TRAY_SIGNAL,
    IDI_TRAY_SIGNAL,  IDI_TRAY_SIGNAL, IDI_TRAY_SIGNAL, IDI_TRAY_DISCONNECTED,
    IDI_TRAY_AP,      IDI_STATUS_185,  IDI_TRAY_MESH};
// The four image indexes below are positions in this table; a new entry in the middle would shift
// them.
constexpr int kTreeIconResources[] = {IDI_TREE_ROOT, IDI_TREE_ADAPTER, IDI_TREE_OVERLAY, IDI_TREE_STARTED};
constexpr int kRootImage = 0;
constexpr int kAdapterImage = 1;
constexpr int kRemovedOverlay = 2;
constexpr int kStartedImage = 3;
constexpr int kIconSize = 16;
constexpr int kRootTextMax = 200;
// Item data of -1 marks an entry without a device, as the root is. HasDeviceIndex tests for it.
constexpr LPARAM kNoDeviceIndex = -1;
constexpr DWORD kStopBeforeStartMs = 3000;
constexpr DWORD kBusyStepMs = 500;
// Ten steps of 500 ms: a double-click waits at most about 5 seconds for a start already in
// progress.
constexpr int kBusySteps = 10;
constexpr DWORD kSurveyIdleGraceMs = 100;
constexpr DWORD kSwitchWorkersEndWaitMs = 10000;
constexpr DWORD kRegistryTextSize = 100;
constexpr char kAppIconFile[] = "T914-V3.ico";

std::string s_orvMediaLibraryName = "OrvMedia.dll";
DWORD s_surveyStopWaitMs = kSurveyStopWaitMs;

AdapterViewHost* MainHost() {
    return AsAdapterViewHost(AfxGetMainWnd());
}

std::string ReadRegistryText(const char* name) {
    // The buffer starts zeroed, so a read that writes nothing gives an empty text. Callers take
    // that as "not set".
    char buffer[kRegistryTextSize] = {};
    DWORD size = sizeof buffer;
    ReadUtilityRegValue(kUtilityRegKey, name, buffer, &size);
    return buffer;
}

// The skinned Link Info page looks for the Native Wifi interface of the adapter this view started.
std::string SelectedAdapterText() {
    AdapterViewHost* host = MainHost();
    auto* view = host ? dynamic_cast<CSvWLanView*>(host->GetView(kTreeView)) : nullptr;
    return view ? view->m_adapterText : std::string();
}

HICON LoadSmallIcon(int resourceId) {
    // LR_SHARED leaves the icon to the system, so these handles must not be destroyed.
    return static_cast<HICON>(LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(resourceId), IMAGE_ICON,
                                         kIconSize, kIconSize, LR_SHARED));
}

} // namespace

HICON StatusIcon(int resourceId) {
    // The first slot with the id wins: for the signal icon that is slot 1. An unknown id gives
    // null, and so does a known one before OnInitialUpdate has loaded the icons.
    for (int slot = 0; slot < kStatusIconCount; ++slot) {
        if (kListIconResources[slot] == resourceId)
            return g_listIcons[slot];
    }
    return nullptr;
}

void SetSurveyStopWait(DWORD ms) {
    // Zero brings back the default wait.
    s_surveyStopWaitMs = ms ? ms : kSurveyStopWaitMs;
}

void SetOrvMediaLibraryName(const char* name) {
    // Null brings back the default name. The name is read when LoadOrvMedia runs, so a change
    // after that does not affect a library already loaded.
    s_orvMediaLibraryName = name ? name : "OrvMedia.dll";
}

// The zeroed 4096 bytes are what g_pfnOrvEnumInterface is given to work with in
// StartSelectedAdapter; the destructor frees them.
CSvWLanView::CSvWLanView() : m_interfaceBuffer(new char[4096]()) {
    LoadTrayTexts();
    SetAdapterTextReader(SelectedAdapterText);
}

CSvWLanView::~CSvWLanView() {
    // The program may end from inside a modal dialog of the skinned window: the handler that
    // runs it still returns through the object, which is then left to the process's end.
    if (m_pMainUIDlg && !m_pMainUIDlg->HasModalDialogs())
        delete m_pMainUIDlg;
    delete[] m_interfaceBuffer;
}

void CSvWLanView::OnInitialUpdate() {
    CTreeView::OnInitialUpdate();

    if (!g_appIcon) { // kept for the life of the process
        std::string iconPath = GetProgramFolder() + kAppIconFile;
        g_appIcon = static_cast<HICON>(
            LoadImageA(nullptr, iconPath.c_str(), IMAGE_ICON, kIconSize, kIconSize, LR_LOADFROMFILE));
    }
    // Without a usable icon file beside the program, the icon built into it is taken.
    if (!g_appIcon)
        g_appIcon = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME));
    if (CWnd* mainWnd = AfxGetMainWnd())
        mainWnd->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(g_appIcon));
    for (int slot = 0; slot < kStatusIconCount; ++slot)
        g_listIcons[slot] = LoadSmallIcon(kListIconResources[slot]);
    CreateTreeImages();

    // The frame shows the no-adapter view until an adapter has been started.
    SetCardSelected(FALSE);
    ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_TRACKSELECT);

    WTSRegisterSessionNotification(m_hWnd, NOTIFY_FOR_ALL_SESSIONS);
    DWORD sessionId = 0;
    // -1 stands for a session that could not be determined.
    g_startSessionId =
        ProcessIdToSessionId(GetCurrentProcessId(), &sessionId) ? static_cast<int>(sessionId) : -1;

    g_vwifiEnabled = 0;
    g_softApRunning = 0;
    if (UpdateTree() > 0) {
        SelectStartedAdapter();
        CheckDeviceChange();
    }
    // The timer starts last, so the first poll finds the icons and the tree in place.
    SetTimer(kPollTimerId, kPollPeriodMs);
}

void CSvWLanView::CreateTreeImages() {
    // The list is filled only once; later calls just attach it to the tree again.
    if (!m_treeImages.GetSafeHandle()) {
        m_treeImages.Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK, 0, 4);
        for (int resourceId : kTreeIconResources)
            m_treeImages.Add(LoadSmallIcon(resourceId));
        // The third image is also registered as overlay 2, so it can be drawn over an adapter's
        // own picture.
        m_treeImages.SetOverlayImage(kRemovedOverlay, kRemovedOverlay);
    }
    GetTreeCtrl().SetImageList(&m_treeImages, TVSIL_NORMAL);
}

void CSvWLanView::OnDraw(CDC*) {}

bool CSvWLanView::HasDeviceIndex(HTREEITEM item) const {
    return item && static_cast<LPARAM>(GetTreeCtrl().GetItemData(item)) != kNoDeviceIndex;
}

bool CSvWLanView::IsRemovedOrDisabled(HTREEITEM item) const {
    return (GetTreeCtrl().GetItemState(item, TVIS_OVERLAYMASK) & kDevScanRemovedState) != 0;
}

void CSvWLanView::TakeNicName(HTREEITEM item) {
    auto record = std::make_unique<DeviceInfoRecord>();
    std::memset(record.get(), 0, sizeof *record);
    int deviceIndex = static_cast<int>(GetTreeCtrl().GetItemData(item));
    // When the device is unknown, g_nicName keeps its former value.
    if (!CurrentShellDriver().GetDeviceInfo(deviceIndex, record.get()))
        return;
    static_assert(sizeof record->DeviceNicGuid == kNicNameSize);
    g_nicName.Set(record->DeviceNicGuid);
}

int CSvWLanView::UpdateTree() {
    WriteLog(">>**CSvWLanView::UpdateTree**");
    CTreeCtrl& tree = GetTreeCtrl();
    tree.DeleteAllItems();
    // The old handle died with the items. The loop below finds the started adapter again by its
    // text.
    m_startedItem = nullptr;
    IniFileReader strings;
    strings.SetFileName(g_stringIniPath.c_str());
    std::string rootText =
        std::string(strings.ReadString("MAIN", "MyComputer", "MyComputer")).substr(0, kRootTextMax);
    HTREEITEM root =
        tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, rootText.c_str(),
                        kStartedImage, kStartedImage, 0, 0, kNoDeviceIndex, TVI_ROOT, TVI_LAST);

    int count = CurrentShellDriver().ShowDevices(m_hWnd, root);
    WriteLogNameValue("nAdapterCount", count);
    // An empty scan switches the frame to the no-adapter view and leaves a mark that the adapter
    // was missing.
    if (count == 0) {
        SetCardSelected(FALSE);
        g_selectedAdapterUnusable = 1;
        g_adapterWasMissing = 1;
    }

    tree.Expand(root, TVE_EXPAND);
    tree.SetItemImage(root, kRootImage, kRootImage);
    int children = 0;
    for (HTREEITEM item = tree.GetChildItem(root); item; item = tree.GetNextSiblingItem(item)) {
        ++children;
        // An empty m_adapterText means nothing has been started yet, so no item is taken for the
        // started one.
        if (!m_adapterText.empty() && std::string(tree.GetItemText(item)) == m_adapterText) {
            tree.SetItemImage(item, kStartedImage, kStartedImage);
            m_startedItem = item;
        } else if (item != m_startedItem) {
            tree.SetItemImage(item, kAdapterImage, kAdapterImage);
        }
    }
    // A single adapter gets the started picture even if it is not running. Only the picture
    // changes; m_startedItem stays as the loop left it.
    if (children == 1) {
        HTREEITEM only = tree.GetChildItem(root);
        tree.SetItemImage(only, kStartedImage, kStartedImage);
    }
    uint8_t previous = g_adapterInTree;
    g_adapterInTree = children > 0 ? 1 : 0;

    if (HTREEITEM caret = tree.GetSelectedItem())
        g_selectedAdapterUnusable = IsRemovedOrDisabled(caret) ? 1 : 0;
    // The frame's layout is applied again only when the tree turns from empty to filled or back:
    // going from one adapter to none counts, from two to one does not.
    if (g_adapterInTree != previous) {
        if (AdapterViewHost* frame = MainHost())
            frame->ApplyUiConfig();
    }
    WriteLog("<<**CSvWLanView::UpdateTree**");
    return count;
}

// Returns FALSE when no item bears the started adapter's text; the selection and
// g_selectedAdapterUnusable then stay as they were.
BOOL CSvWLanView::SelectStartedAdapter() {
    CTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM root = tree.GetRootItem();
    for (HTREEITEM item = root ? tree.GetChildItem(root) : nullptr; item;
         item = tree.GetNextSiblingItem(item)) {
        if (std::string(tree.GetItemText(item)) == m_adapterText) {
            tree.SelectItem(item);
            g_selectedAdapterUnusable = IsRemovedOrDisabled(item) ? 1 : 0;
            return TRUE;
        }
    }
    return FALSE;
}

// Takes the first adapter that is neither removed nor disabled. If there is none, it takes the
// first one with a device index and marks it unusable: with A disabled and B usable it selects B,
// with both disabled it selects A. True therefore means only that something is selected;
// g_selectedAdapterUnusable says whether it can be started.
bool CSvWLanView::SelectUsableAdapter() {
    CTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM root = tree.GetRootItem();
    HTREEITEM first = root ? tree.GetChildItem(root) : nullptr;
    tree.SelectItem(first);
    HTREEITEM usable = nullptr;
    for (HTREEITEM item = first; item && !usable; item = tree.GetNextSiblingItem(item)) {
        if (HasDeviceIndex(item) && !IsRemovedOrDisabled(item))
            usable = item;
    }
    if (usable) {
        tree.SelectItem(usable);
        g_selectedAdapterUnusable = 0;
    } else {
        g_selectedAdapterUnusable = 1;
        for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
            if (HasDeviceIndex(item)) {
                tree.SelectItem(item);
                // The GUID of the unusable adapter is kept, so g_nicName names the item now
                // selected.
                TakeNicName(item);
                break;
            }
        }
    }
    HTREEITEM caret = tree.GetSelectedItem();
    if (!caret) {
        tree.SelectItem(first);
        g_selectedAdapterUnusable = 1;
        return false;
    }
    m_lastClickedText = m_candidateText = std::string(tree.GetItemText(caret));
    return true;
}

void CSvWLanView::OnDblclk(NMHDR*, LRESULT* pResult) {
    WriteLog(">>**CSvWLanView::OnDblclk**");
    CTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM caret = tree.GetSelectedItem();
    m_lastClickedText = m_candidateText = caret ? std::string(tree.GetItemText(caret)) : std::string();

    for (int step = 0; step < kBusySteps && g_adapterStartBusy; ++step) {
        // False means the view ended during the wait, so no member may be touched from here on.
        if (!WaitKeepingView(kBusyStepMs))
            return;
    }
    g_adapterStartBusy = 1;

    // The wait dispatched messages: a device check may have rebuilt the tree meanwhile.
    caret = tree.GetSelectedItem();
    // The root or an empty selection does not end the request; a usable adapter is looked for in
    // its place. If none can be selected, only the command bar is updated.
    if (!caret || !HasDeviceIndex(caret)) {
        if (SelectUsableAdapter())
            caret = tree.GetSelectedItem();
        else
            caret = nullptr;
    }
    if (caret && !StartSelectedAdapter(caret)) {
        g_adapterStartBusy = 0; // the view ended during a wait of the start
        return;
    }

    if (AdapterViewHost* frame = MainHost())
        frame->UpdateCommandBar(true);
    g_adapterStartBusy = 0;
    // The method tolerates a null result, so it can also be called without a notification.
    if (pResult)
        *pResult = 0;
    WriteLog("<<**CSvWLanView::OnDblclk**");
}

// Returns false only when the view ended during one of the waits; the caller must then leave the
// view's tree alone. A refused or failed start returns true and shows in
// g_selectedAdapterUnusable.
bool CSvWLanView::StartSelectedAdapter(HTREEITEM item) {
    CTreeCtrl& tree = GetTreeCtrl();
    AdapterViewHost* frame = MainHost();
    if (IsRemovedOrDisabled(item)) {
        TakeNicName(item);
        // DisabledeviceNicThread reads this value back, so it must name the adapter chosen last,
        // even one that cannot be started.
        WriteUtilityRegValue(kUtilityRegKey, "NicGuid", g_nicName.Get().c_str());
        g_selectedAdapterUnusable = 1;
        WriteLog("**OnDblclk removed or disabled");
        return true;
    }
    if (!HasDeviceIndex(item))
        return true;

    g_selectedAdapterUnusable = 0;
    auto list = std::make_unique<AdapterList>();
    // Zeroed so that a query which fills nothing leaves a count of 0; the search below then finds
    // no adapter.
    std::memset(list.get(), 0, sizeof *list);
    ShellDriver& driver = CurrentShellDriver();
    driver.GetAdapterList(list.get());
    // At most one adapter should carry the started picture, so the former one gives it up first.
    if (m_startedItem && m_startedItem != item)
        tree.SetItemImage(m_startedItem, kAdapterImage, kAdapterImage);
    tree.SetItemImage(item, kStartedImage, kStartedImage);
    m_startedItem = item;
    m_lastClickedText = m_candidateText = std::string(tree.GetItemText(item));
    TakeNicName(item);
    WriteUtilityRegValue(kUtilityRegKey, "NicGuid", g_nicName.Get().c_str());
    if (IsRemovedOrDisabled(item)) {
        g_selectedAdapterUnusable = 1;
        SetCardSelected(FALSE);
        if (frame)
            frame->UpdateCommandBar(true);
        return true;
    }

    int found = -1;
    // The count is capped at the size of the arrays, so the search cannot run past them.
    int listed =
        static_cast<int>(list->AdapterNumber < kSvMaxAdapters ? list->AdapterNumber : kSvMaxAdapters);
    const std::string nicName = g_nicName.Get();
    // The tree's device index and the driver's adapter index are different numberings. The NIC
    // GUID is what links them, and found is the driver's index.
    for (int index = 0; index < listed && found < 0; ++index) {
        // The extra byte ends a GUID that fills its whole field without a terminator.
        char guid[kSvAdapterGuidSize + 1] = {};
        std::memcpy(guid, list->AdapterNicGuid[index], kSvAdapterGuidSize);
        if (nicName == guid)
            found = index;
    }
    if (found < 0 || list->AdapterDisabled[found]) {
        g_selectedAdapterUnusable = 1;
        WriteLog("**OnDblclk removed or disabled");
        return true;
    }

    // The default adapter must not change under a running site survey. A short wait of 100 ms
    // without messages comes first; only if the survey is still busy does the longer wait begin,
    // which keeps the window alive.
    HANDLE surveyIdle = g_surveyIdle.m_hObject;
    if (WaitForSingleObject(surveyIdle, kSurveyIdleGraceMs) != WAIT_OBJECT_0) {
        // The window handle is copied beforehand, because the messages dispatched in the wait may
        // destroy this object. IsWindow then asks about the copy and not about a member.
        HWND self = m_hWnd;
        sv::win::WaitResult ended = sv::win::WaitWithMessages(surveyIdle, s_surveyStopWaitMs);
        if (!::IsWindow(self))
            return false;
        if (ended != sv::win::WaitResult::Signaled) {
            WriteLog("**OnDblclk site survey still running");
            g_selectedAdapterUnusable = 1;
            return true;
        }
    }

    WriteLogNameValue("**OnDblclk::SV_SetDefaultAdapterIndex(n)", found);
    driver.SetDefaultAdapterIndex(found);
    g_adapterDescription.assign(
        list->AdapterDescription[found],
        strnlen(list->AdapterDescription[found], sizeof list->AdapterDescription[found]));
    char driverName[kSvAdapterDriverNameSize + 1] = {};
    std::memcpy(driverName, list->AdapterDriverName[found], kSvAdapterDriverNameSize);
    // DetectChip also switches g_settingsIniPath to the chip's file, so it has to run before
    // ApplyUiConfig.
    g_chipCode = DetectChip(driverName);
    if (frame)
        frame->ApplyUiConfig();

    if (g_adapterReady) {
        // The ready mark is cleared before the wait, so code that checks it can let go of the old
        // adapter during these 3 seconds. Only then is the driver stopped.
        g_adapterReady = 0;
        if (!WaitKeepingView(kStopBeforeStartMs))
            return false;
        driver.Stop();
    }

    g_forceRelink = 1;
    WriteLog("**OnDblclk::SV_Initialize Start");
    if (!driver.Initialize()) {
        WriteLog("**OnDblclk Initialize failed");
        g_selectedAdapterUnusable = 1;
        // The refresh rebuilds the tree and, as no adapter is ready, allows one more start
        // attempt. The item handle is invalid afterwards, so the method returns right away.
        OnRefresh();
        return true;
    }
    WriteLog("**OnDblclk::SV_Initialize success");
    char driverPath[kDriverPathSize] = {};
    driver.GetDriverPath(driverPath);
    g_driverPath.Set(driverPath);
    g_selectedAdapterUnusable = 0;
    g_applyUiConfigPending = 1;
    ArbitrateZeroConfig();

    // Set only after the driver has started, so a failed start never becomes the adapter that
    // UpdateTree marks as started.
    m_adapterText = m_candidateText;
    g_adapterReady = 1;
    // An adapter the driver reported gone while it stayed listed is back: the poll and the tray
    // take it up again. A suspend keeps its mark until the resume work.
    if (!g_suspended)
        g_adapterUnplugged = 0;
    g_advancedPagesLoaded = 0;

    if (!g_pfnOrvEnumInterface) {
        LoadOrvMedia();
        // Both entry points are needed. If the library or one of them is missing, the adapter
        // starts without this step.
        if (m_orvMedia && g_pfnOrvEnumInterface && g_pfnOrvSelectInterface) {
            g_pfnOrvEnumInterface(m_interfaceBuffer);
            g_pfnOrvSelectInterface(m_adapterText.c_str(), m_hWnd);
        }
    }
    ApplyStartupMode();
    ShowSkinMainDialog();
    return true;
}

void CSvWLanView::ArbitrateZeroConfig() {
    if (!IsWindows2000ToXp(g_osCode))
        return;
    ShellDriver& driver = CurrentShellDriver();
    // Takes the adapter away from the Windows service and clears the ownership mark; used both for
    // a missing setting and for one that does not apply.
    auto handBack = [&] {
        driver.EnableZeroConfig(false);
        g_wzcOwnsAdapter = 0;
        WriteLog("SV_EnableZeroConfig(false)");
    };
    if (!g_isXpOrLater || !driver.ZeroConfigService()) {
        g_wzcOwnsAdapter = 0;
        return;
    }
    std::string wzc = ReadRegistryText("WZC");
    if (wzc.empty()) {
        handBack();
        return;
    }
    g_wzcOwnsAdapter = driver.IsXpConfig() ? 1 : 0;
    // Windows keeps the adapter only when three things hold: the stored value is 1, the UI type is
    // 0 and the mode is not an access point. A stored 1 in access-point mode still ends in
    // handBack.
    if (std::atoi(wzc.c_str()) == 1 && g_uiType == 0 && !IsAccessPointMode(g_opMode)) {
        driver.EnableZeroConfig(true);
        g_wzcOwnsAdapter = 1;
        WriteLog("SV_EnableZeroConfig(true)");
    } else {
        handBack();
    }
}

int CSvWLanView::DetectChip(const char* driverName) {
    ChipDetection found = DetectChipFromDriverName(
        driverName ? driverName : "", GetProgramFolder(), [](const std::string& path) {
            DWORD attributes = GetFileAttributesA(path.c_str());
            // A folder with the name of a settings file does not count as that file.
            return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
        });
    g_secondChip = found.secondChip ? 1 : 0;
    g_settingsIniPath = found.settingsFile;
    return found.chipCode;
}

int CSvWLanView::LoadOrvMedia() {
    m_orvMedia = LoadLibraryA(s_orvMediaLibraryName.c_str());
    if (m_orvMedia) {
        g_pfnOrvInitCertList = GetProcAddress(m_orvMedia, "OrvInitCertList");
        CNetworkProperty::SetCertificateListFunction(
            reinterpret_cast<CNetworkProperty::CertificateListFunction>(
                reinterpret_cast<void*>(g_pfnOrvInitCertList)));
        g_pfnOrvSelectInterface = reinterpret_cast<OrvSelectInterfaceFn>(
            reinterpret_cast<void*>(GetProcAddress(m_orvMedia, "OrvSelectInterface")));
        g_pfnOrvEnumInterface = reinterpret_cast<OrvEnumInterfaceFn>(
            reinterpret_cast<void*>(GetProcAddress(m_orvMedia, "OrvEnumInterface")));
    }
    // Also called when loading failed, then with a null module. The return value is always 1, so a
    // caller has to look at m_orvMedia and the function pointers.
    BindOrvMediaLink(m_orvMedia);
    return 1;
}

void CSvWLanView::ApplyStartupMode() {
    // Refreshing is paused while the mode is being settled. The last branch, which starts no
    // worker, lifts the pause itself.
    g_refreshPaused = 1;
    g_meshActive = 0;
    ShellDriver& driver = CurrentShellDriver();
    int mode = kOpModeStation;
    bool macPicksAccessPoint = false;
    if (g_uiType == 3) {
        char mac[kSvMacTextSize] = {};
        driver.GetMacAddressString(mac);
        size_t length = std::strlen(mac);
        std::string lastByte = length >= 2 ? std::string(mac + length - 2) : std::string();
        // The last two characters are read as a hex byte and its lowest bit decides: "3F" is 63,
        // odd, and gives an access point; "3E" is 62 and gives a station. Text shorter than two
        // characters reads as 0, a station.
        long value = std::strtol(lastByte.c_str(), nullptr, 16);
        macPicksAccessPoint = (value & 1) != 0;
        mode = macPicksAccessPoint ? kOpModeAccessPoint : kOpModeStation;
        g_wdsApMode = 0;
    } else {
        // "2" means access point with WDS, "1" the classic access point, and anything else, an
        // empty value included, a station.
        std::string apType = ReadRegistryText("nAPtype");
        if (apType == "2") {
            g_wdsApMode = 1;
            g_classicApMode = 0;
            mode = kOpModeAccessPointWds;
        } else if (apType == "1") {
            g_wdsApMode = 0;
            g_classicApMode = 1;
            mode = kOpModeAccessPoint;
        } else {
            g_wdsApMode = 0;
            g_classicApMode = 0;
        }
    }
    g_opMode = mode;
    g_stationViewRebuildPending = 0;
    g_apViewRebuildPending = 0;
    g_meshViewRebuildPending = 0;

    // UI type 1 goes to access-point mode whatever the registry says. Otherwise an adapter still
    // in access-point mode is switched back when a station is wanted, and one already in station
    // mode needs only its pages rebuilt.
    if (g_uiType == 1 || macPicksAccessPoint || IsAccessPointMode(mode)) {
        StartSwitchToApWorker();
    } else if (driver.ApGetIsApMode()) {
        StartSwitchToStationWorker();
    } else {
        g_stationViewRebuildPending = 1;
        RefreshPages(TRUE);
        g_refreshPaused = 0;
    }
}

int CSvWLanView::ShowSkinMainDialog() {
    // An object whose window is gone is released and built anew. If it still has modal dialogs it
    // cannot be released yet, and the call gives up with 0.
    if (m_pMainUIDlg && !m_pMainUIDlg->IsWindow() && !ReleaseSkinMainDialog())
        return 0;
    if (!m_pMainUIDlg) {
        m_pMainUIDlg = new (std::nothrow) CBrennicPageMainUIDlg(this);
        if (!m_pMainUIDlg)
            return 0;
        m_pMainUIDlg->Create(IDD_MAIN_UI, this);
    }
    m_pMainUIDlg->ShowWindow(SW_SHOW);
    return 1;
}

bool CSvWLanView::ReleaseSkinMainDialog() {
    if (!m_pMainUIDlg)
        return true;
    // A handler that runs a modal dialog still returns through the object, so deleting it now
    // would pull it away from under that handler. The dialogs are told to end, and false asks the
    // caller to try again later.
    if (m_pMainUIDlg->HasModalDialogs()) {
        m_pMainUIDlg->EndModalDialogs();
        return false;
    }
    if (m_pMainUIDlg->IsWindow())
        m_pMainUIDlg->DestroyWindow();
    delete m_pMainUIDlg;
    m_pMainUIDlg = nullptr;
    return true;
}

void CSvWLanView::SetCardSelected(BOOL selected) {
    WriteLog(">>**CSvWLanView::SetCardSelected**");
    WriteLogNameValue("bSelected", selected);
    AdapterViewHost* frame = MainHost();
    if (frame)
        frame->UpdateCommandBar(selected != FALSE);
    // A selected card is not enough: the adapter must also be ready. Otherwise the no-adapter view
    // appears and a new link is requested for later.
    if (selected && g_adapterReady) {
        m_cardInApMode = CurrentShellDriver().ApGetIsApMode();
        if (frame)
            frame->ShowView(m_cardInApMode ? kApView : kStationView);
    } else {
        if (frame)
            frame->ShowView(kNoAdapterView);
        g_forceRelink = 1;
    }
}

// Only clears the marks; the driver itself is not stopped here.
void CSvWLanView::CloseAdapterSelected() {
    WriteLog(">>**CSvWLanView::CloseAdapterSelected**");
    if (g_adapterReady) {
        g_adapterReady = 0;
        g_forceRelink = 1;
    }
    WriteLog("<<**CSvWLanView::CloseAdapterSelected**");
}

void CSvWLanView::OnRefresh() {
    UpdateTree();
    SelectStartedAdapter();
    // With no adapter running, a refresh allows one start attempt.
    if (!g_adapterReady)
        g_initRetryBudget = 1;
}

void CSvWLanView::OnDestroy() {
    CTreeView::OnDestroy();
    KillTimer(kPollTimerId);
    CloseAdapterSelected();
    RemoveTrayIcon();
    if (g_isXpOrLater)
        WTSUnRegisterSessionNotification(m_hWnd);
    // Only the window goes here; the destructor deletes the object, provided no modal dialog is
    // still running in it.
    if (m_pMainUIDlg && m_pMainUIDlg->IsWindow())
        m_pMainUIDlg->DestroyWindow();
    // A mode switch the start began ends by itself within moments; the program does not end
    // under it.
    JoinModeSwitchWorkers(kSwitchWorkersEndWaitMs);
}
