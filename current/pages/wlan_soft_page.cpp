/*
 * Runs the connection sharing tab from two sides. Periodic calls pass through Refresh and Watch,
 * which decides whether to enumerate and then rebuilds the list. The user's path is OnSelect,
 * which turns a list row into a table index, and OnOK, which starts sharing from it. Both work on
 * IcsConnectionTable, IcsEntryCount and IcsChosenIndex. The globals g_icsListRefreshRequest and
 * g_refreshWhileHidden carry a wish for early work over to the next refresh.
 */
#include "current/pages/wlan_soft_page.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/runtime/svl_ics_library.h"
#include "current/pages/ics_connection_boxes.h"
#include "current/pages/ics_connection_rules.h"
#include "current/pages/ics_setup_starter.h"
#include "current/pages/page_texts.h"
#include "current/pages/page_wait.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"

#include <cstring>
#include <string>

namespace {

constexpr char kSection[] = "SoftApPage";
constexpr int kConnNameColumnWidth = 150;
constexpr int kDeviceNameColumnWidth = 350;
constexpr int kIconSize = 16;
constexpr COLORREF kIconMask = RGB(255, 255, 255);
// The pause before the one retry of a failed enumeration.
constexpr unsigned kEnumerationRetryMs = 1000;

const PageIniTextEntry kPageTexts[] = {
    {IDC_SOFT_ICS_LABEL, "MAIN", "SetICS", "Setting Internet Connection Sharing (ICS)"},
    {IDC_SOFT_PUBLIC_LABEL, kSection, "PublicNetwork", "Public Network"},
    {IDC_SOFT_SELECT, kSection, "Select", "Select"},
    {IDOK, kSection, "Apply", "Apply"},
};

// The event is signalled while no setup runs. The zero timeout makes this a poll that doesn't
// block the page.
bool SharingSetupRunning() {
    return WaitForSingleObject(g_icsSetupIdle.m_hObject, 0) != WAIT_OBJECT_0;
}

} // namespace

BEGIN_MESSAGE_MAP(WLanSoft, CPropertyViewPage)
ON_BN_CLICKED(IDC_SOFT_SELECT, OnSelect)
END_MESSAGE_MAP()

void WLanSoft::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SOFT_FIREWALL, m_firewall);
    DDX_Control(pDX, IDC_SOFT_ICS, m_shared);
    DDX_Control(pDX, IDC_SOFT_PUBLIC, m_public);
    DDX_Control(pDX, IDC_SOFT_LIST, m_list);
}

BOOL WLanSoft::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    SetPageIniTexts(m_hWnd, kPageTexts);
    // The icon constants serve as image indexes, so the list is created with room for
    // kIcsIconChosen + 1 images.
    m_images.Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK, kIcsIconChosen + 1, 0);
    if (HBITMAP strip =
            static_cast<HBITMAP>(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDB_ICS_ICONS),
                                              IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))) {
        // The image list copies the pixels, so the bitmap can be deleted straight after.
        m_images.Add(strip, kIconMask);
        ::DeleteObject(strip);
    }
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_list.InsertColumn(0, LanguageText(kSection, "ConnName", "ConnName").c_str(), LVCFMT_LEFT,
                        kConnNameColumnWidth);
    m_list.InsertColumn(1, LanguageText(kSection, "DeviceName", "Device Name").c_str(), LVCFMT_LEFT,
                        kDeviceNameColumnWidth);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    return TRUE;
}

BOOL WLanSoft::OnSetActive() {
    CPropertyViewPage::OnSetActive();
    // With no rows, no candidates or no choice there is nothing worth relisting. The request makes
    // Refresh drop its waiting counts, so Watch may enumerate on this very call.
    if (m_list.GetItemCount() == 0 || IcsCandidateCount <= 0 || IcsChosenIndex < 0) {
        g_icsListRefreshRequest = 1;
        Refresh();
    } else {
        RelistConnections();
    }
    return TRUE;
}

void WLanSoft::UpdatePage(BOOL force) {
    m_refreshes.Note(force);
    Refresh();
}

void WLanSoft::Refresh() {
    // Both gates in Watch open at once: a tick counter of 10 is no longer below
    // kIcsTicksWhileSetUp, and a countdown of 1 falls to 0 on its first decrement.
    // g_refreshWhileHidden is not cleared here, so it forces this again on each refresh until
    // Watch or Rebuild resets it.
    if (g_icsListRefreshRequest || g_refreshWhileHidden) {
        svl_ics::Check();
        g_icsListRefreshRequest = 0;
        m_tickCounter = kIcsTicksWhileSetUp;
        m_enumerationCountdown = 1;
    }
    // m_busy stops a nested refresh, or Apply, from starting a second pass while Watch is working.
    const bool mayRun = !m_busy && !SharingSetupRunning();
    if (m_hWnd)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), mayRun);
    if (mayRun) {
        m_busy = true;
        Watch();
    }
    if (IcsChosenIndex < 0)
        ClearChosenText();
    // Only the call that set m_busy clears it. A nested call has mayRun false and must leave the
    // outer call's flag standing.
    if (mayRun)
        m_busy = false;
}

void WLanSoft::Watch() {
    if (!CurrentShellDriver().ApGetIsApMode() || g_wdsApMode || !g_adapterReady)
        return;
    // With sharing active, ten calls raise the counter from 0 to 10 and the next ten run the
    // countdown from 10 to 0, so the twentieth enumerates. Without sharing this gate is skipped
    // and the tenth call does.
    if (g_apIcsActive && !g_refreshWhileHidden && m_tickCounter < kIcsTicksWhileSetUp) {
        ++m_tickCounter;
        return;
    }
    // This case returns before the countdown, so it starts the setup without enumerating or
    // rebuilding the list.
    if (g_uiType == 1) {
        StartBoundIcsSetup("");
        g_refreshWhileHidden = 0;
        return;
    }
    if (--m_enumerationCountdown > 0)
        return;
    // Enumerate overwrites both counts, so the old ones are kept here for the comparison below.
    const int entriesBefore = IcsEntryCount;
    const int candidatesBefore = IcsCandidateCount;
    const bool listed = Enumerate();
    m_tickCounter = 0;
    m_enumerationCountdown = kIcsEnumerationCountdown;
    // After a failure the two flags make the next refresh reset the counters and enumerate again,
    // instead of waiting for the countdown of ten just set.
    if (!listed) {
        g_icsListRefreshRequest = 1;
        g_refreshWhileHidden = 1;
        return;
    }
    // The list is left alone only while sharing is active, nothing is pending and both counts are
    // unchanged. While sharing is inactive, each successful enumeration leads to a rebuild.
    if (IcsEntryCount == entriesBefore && IcsCandidateCount == candidatesBefore && !g_refreshWhileHidden &&
        g_apIcsActive)
        return;
    Rebuild();
}

bool WLanSoft::Enumerate() {
    // The driver fills a local array, so a failed call can't leave the shared table half written.
    IcsConnectionEntry listed[kIcsTableEntries] = {};
    int count = 0;
    const std::string nicName = g_nicName.Get();
    bool ok = CurrentShellDriver().EnumIcsConnections(nicName.c_str(), listed, &count);
    if (!ok) {
        PageWait(kEnumerationRetryMs);
        ok = CurrentShellDriver().EnumIcsConnections(nicName.c_str(), listed, &count);
    }
    if (!ok)
        return false;
    count = CopyIcsTable(listed, count, IcsConnectionTable);
    // The counts always describe the table: the tray's sharing dialog and the wizard read both.
    IcsEntryCount = count;
    IcsCandidateCount = CountIcsCandidates(IcsConnectionTable, count);
    // A shorter table can leave the choice past its end: with three records, index 3 becomes -1
    // while index 2 stays.
    if (IcsChosenIndex >= count)
        IcsChosenIndex = -1;
    return true;
}

// Drops the old choice, looks for the default public connection among the new records and, if that
// can't be used, lets ChooseIcsConnection pick one and starts sharing from it.
void WLanSoft::Rebuild() {
    IcsChosenIndex = -1;
    if (m_hWnd) {
        m_list.DeleteAllItems();
        m_shared.SetCheck(BST_UNCHECKED);
        m_firewall.SetCheck(BST_UNCHECKED);
    }
    // Only publicName is replaced; the rest of the pair is written back as it was read.
    IcsSharingPair pair = IcsState();
    std::memset(pair.publicName, 0, sizeof pair.publicName);
    svl_ics::GetDefaultPublic(pair.publicName, sizeof pair.publicName);
    // The name is read as a C string below, so its end is forced even if the call filled the whole
    // buffer.
    pair.publicName[sizeof pair.publicName - 1] = '\0';
    SetIcsState(pair);
    const std::string defaultPublic = pair.publicName;
    for (int index = 0; index < IcsEntryCount; ++index) {
        const IcsConnectionEntry& entry = IcsConnectionTable[index];
        if (!IsIcsDisplayed(entry, g_adapterDescription))
            continue;
        int icon = IcsIconOf(entry, false);
        if (!defaultPublic.empty() && IcsConnectionName(entry) == defaultPublic) {
            if (g_apIcsActive && IsIcsConnected(entry)) {
                icon = kIcsIconChosen;
                ShowChosen(index);
            } else {
                // The default connection exists but sharing is inactive or the connection is down.
                // The flag sends control to the automatic choice after the loop.
                g_refreshWhileHidden = 1;
                icon = IsIcsConnected(entry) ? kIcsIconConnected : kIcsIconNotConnected;
            }
        }
        InsertRow(index, icon);
    }
    // The flag is cleared before choosing, so one request gives one attempt. If no record
    // qualifies, nothing is started.
    if (g_refreshWhileHidden && IcsChosenIndex < 0) {
        g_refreshWhileHidden = 0;
        const int choice = ChooseIcsConnection(IcsConnectionTable, IcsEntryCount, g_adapterDescription);
        if (choice >= 0) {
            ShowChosen(choice);
            StartBoundIcsSetup(IcsConnectionTable[choice].ConnectionName);
        }
    }
    // When no choice stands this returns before clearing the list, and the rows inserted above
    // stay.
    RelistConnections();
}

void WLanSoft::RelistConnections() {
    // Enumerate comes first in the condition, so the table is brought up to date even when there
    // is no choice or no window.
    if (!Enumerate() || !ChosenValid() || !m_hWnd)
        return;
    m_list.DeleteAllItems();
    int chosenRow = -1;
    for (int index = 0; index < IcsEntryCount; ++index) {
        const IcsConnectionEntry& entry = IcsConnectionTable[index];
        if (!IsIcsDisplayed(entry, g_adapterDescription))
            continue;
        const bool chosen = index == IcsChosenIndex;
        // Records that aren't displayed get no row, so row and index can differ. If record 1 of
        // three is skipped, record 2 lands in row 1. The item count before the insertion is the
        // row about to be used.
        if (chosen)
            chosenRow = m_list.GetItemCount();
        InsertRow(index, IcsIconOf(entry, chosen));
    }
    ShowChosen(IcsChosenIndex);
    m_list.SetSelectionMark(chosenRow);
}

void WLanSoft::InsertRow(int index, int icon) {
    if (!m_hWnd)
        return;
    const IcsConnectionEntry& entry = IcsConnectionTable[index];
    const int row = m_list.InsertItem(m_list.GetItemCount(), IcsConnectionName(entry).c_str(), icon);
    m_list.SetItemText(row, 1, IcsDeviceName(entry).c_str());
}

void WLanSoft::ShowChosen(int index) {
    // The index is stored even without a window. It must be a valid table index, since the record
    // is read right after.
    IcsChosenIndex = index;
    if (!m_hWnd)
        return;
    const IcsConnectionEntry& entry = IcsConnectionTable[index];
    m_public.SetWindowText((IcsConnectionName(entry) + " " + IcsDeviceName(entry)).c_str());
    m_public.EnableWindow(TRUE);
}

void WLanSoft::ClearChosenText() {
    if (!m_hWnd)
        return;
    m_public.SetWindowText("");
    // The disabled field also tells OnOK that no usable choice was made.
    m_public.EnableWindow(FALSE);
}

void WLanSoft::OnSelect() {
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) {
        ShowNoConnectionSelectedBox(m_hWnd);
        IcsChosenIndex = -1;
        m_shared.SetCheck(BST_UNCHECKED);
        return;
    }
    m_shared.SetCheck(BST_CHECKED);
    // The row number stands only until a name matches. The search ignores case and takes the first
    // match, which allows for records that have no row.
    IcsChosenIndex = row;
    const std::string rowName = m_list.GetItemText(row, 0).GetString();
    for (int index = 0; index < IcsEntryCount; ++index)
        if (_stricmp(IcsConnectionName(IcsConnectionTable[index]).c_str(), rowName.c_str()) == 0) {
            IcsChosenIndex = index;
            break;
        }
    if (!ChosenValid()) {
        IcsChosenIndex = -1;
        ClearChosenText();
        return;
    }
    const IcsConnectionEntry& entry = IcsConnectionTable[IcsChosenIndex];
    // Cancelling leaves the sharing box checked, but ClearChosenText disables the public field,
    // and that keeps OnOK from starting the setup.
    if (!IsIcsConnected(entry) &&
        AskDisconnectedConnectionBox(m_hWnd, IcsDeviceName(entry).c_str(), MB_ICONINFORMATION) == IDCANCEL) {
        IcsChosenIndex = -1;
        ClearChosenText();
        return;
    }
    ShowChosen(IcsChosenIndex);
}

void WLanSoft::OnOK() {
    HWND apply = ::GetDlgItem(m_hWnd, IDOK);
    if (m_busy || SharingSetupRunning()) {
        ::EnableWindow(apply, FALSE);
        // An enumeration or an earlier setup is still running, so Apply stays disabled until a
        // later refresh finds both finished.
        return;
    }
    ::EnableWindow(apply, TRUE);
    OnSelect();
    // OnSelect returns no result, so its outcome is read from what it leaves behind: the check
    // box, the enabled field and the index.
    if (m_shared.GetCheck() == BST_CHECKED && m_public.IsWindowEnabled() && IcsEntryCount > 0 &&
        ChosenValid()) {
        ::EnableWindow(apply, FALSE);
        StartBoundIcsSetup(IcsConnectionTable[IcsChosenIndex].ConnectionName);
    }
    RelistConnections();
}
