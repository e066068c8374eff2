/*
 * Shows the station profile table in a list and turns button clicks, timer ticks and calls from
 * other windows into operations on m_ops. Such an operation reaches back through the page's
 * ProfileTableView overrides to redraw the rows, move the selection or start and stop the save
 * timer. The writer's saved message refreshes the list at once, or after the running operation
 * when one holds an OperationScope. The busy flags and the save countdown are globals, so a
 * refresh, a delayed save and the window's end must each look at them before touching the table.
 */
#include "current/pages/wlan_profile_page.h"

#include "common/wipe_on_exit.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/program_messages.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/page_texts.h"
#include "current/pages/profile_list_rows.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"

#include <string>

namespace {

constexpr int kNameColumnWidth = 115;
constexpr int kSsidColumnWidth = 160;
// The list's right edge stays this far from the page's right edge, the buttons' this far.
constexpr int kListRightMargin = 250;
constexpr int kButtonRightMargin = 5;
constexpr int kListIconSize = 16;
constexpr int kListIconGrow = 3;

// The buttons OnSize keeps at the page's right edge; a button left out of this array stays where
// the dialog template put it.
const UINT kButtons[] = {IDC_PROFILE_ADD, IDC_PROFILE_REMOVE, IDC_PROFILE_EDIT, IDC_PROFILE_DUPLICATE,
                         IDC_PROFILE_SET_DEFAULT};

const PageText kPageTexts[] = {
    {IDC_PROFILE_LIST_TITLE, "AvailableProfile", "Available Profile(s)"},
    {IDC_PROFILE_ADD, "ADD", "Add"},
    {IDC_PROFILE_REMOVE, "REMOVE", "Remove"},
    {IDC_PROFILE_EDIT, "EDIT", "Edit"},
    {IDC_PROFILE_DUPLICATE, "DUPLICATE", "Duplicate"},
    {IDC_PROFILE_SET_DEFAULT, "SET_DEFAULT", "Set Default"},
};

constexpr char kSection[] = "WLanProfilePage";

std::string PageString(const char* key, const char* defaultText) {
    return LanguageText(kSection, key, defaultText);
}

} // namespace

BEGIN_MESSAGE_MAP(CWLanProfilePage, CPropertyViewPage)
ON_BN_CLICKED(IDC_PROFILE_ADD, OnAdd)
ON_BN_CLICKED(IDC_PROFILE_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_PROFILE_EDIT, OnEdit)
ON_BN_CLICKED(IDC_PROFILE_DUPLICATE, OnDuplicate)
ON_BN_CLICKED(IDC_PROFILE_SET_DEFAULT, OnSetDefault)
ON_NOTIFY(NM_DBLCLK, IDC_PROFILE_LIST, OnListDblClk)
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_MESSAGE(WM_PROFILE_SAVED, OnProfileSaved)
END_MESSAGE_MAP()

CWLanProfilePage::CWLanProfilePage()
    : CPropertyViewPage(IDD_WLAN_PROFILE_PAGE), m_store(*this), m_answers(*this, m_imageList),
      m_ops({m_store, m_linker, m_answers, m_clock, *this, g_profileWriterBusy, g_profileSaveCountdown}) {}

CWLanProfilePage::~CWLanProfilePage() = default;

// Scopes nest: an operation that redraws through ShowTable enters UpdateProfileContent, which
// opens its own, so the depth runs 1, 2, 1, 0 and only the last step can release a deferred
// refresh.
CWLanProfilePage::OperationScope::OperationScope(CWLanProfilePage& page) : m_page(page) {
    ++m_page.m_operationDepth;
}

CWLanProfilePage::OperationScope::~OperationScope() {
    // Several saved messages during one operation leave one flag and so one refresh. It is posted
    // rather than called, so it runs from the message loop after the handler that owned the scope
    // has returned. Without a window the refresh is dropped.
    if (--m_page.m_operationDepth == 0 && m_page.m_refreshDeferred) {
        m_page.m_refreshDeferred = false;
        if (m_page.m_hWnd)
            m_page.PostMessage(WM_PROFILE_SAVED, 0, 0);
    }
}

void CWLanProfilePage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROFILE_LIST, m_list);
}

BOOL CWLanProfilePage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    g_profileWriterThread = nullptr;
    g_profileWriterBusy = 0;
    g_profileSaveCountdown = kSaveCountdownIdle;

    // The image list is built once and kept if the dialog is initialized again. The icons' order
    // sets their indexes, 0 to 2, so the default mark must stay third for the overlay below.
    // LR_SHARED leaves the icons to the system, and the image list holds copies, so nothing is
    // destroyed here.
    if (!m_imageList.GetSafeHandle()) {
        m_imageList.Create(kListIconSize, kListIconSize, ILC_COLOR24 | ILC_MASK, 3, kListIconGrow);
        for (UINT icon : {IDI_PROFILE_AD_HOC, IDI_PROFILE_INFRASTRUCTURE, IDI_PROFILE_DEFAULT_MARK})
            m_imageList.Add(
                static_cast<HICON>(LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(icon), IMAGE_ICON,
                                              kListIconSize, kListIconSize, LR_SHARED)));
        m_imageList.SetOverlayImage(2, kProfileOverlayDefault);
    }
    m_list.SetImageList(&m_imageList, LVSIL_SMALL);
    m_list.InsertColumn(0, PageString("ProfileName", "Profile Name").c_str(), LVCFMT_LEFT, kNameColumnWidth);
    m_list.InsertColumn(1, PageString("SSID", "SSID").c_str(), LVCFMT_LEFT, kSsidColumnWidth);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    SetPageTexts(*this, kSection, kPageTexts);
    return TRUE;
}

BOOL CWLanProfilePage::OnSetActive() {
    CPropertyViewPage::OnSetActive();
    // TRUE reloads the table from the registry and replaces the one in memory. That must wait
    // until no save is running or counting down, or a change not yet written would vanish from the
    // table.
    if (g_adapterReady && !g_profileWriterBusy && g_profileSaveCountdown > kSaveCountdownIdleAbove)
        UpdateProfileContent(TRUE, FALSE);
    return TRUE;
}

// Saves while the window still exists. The base call then sends WM_DESTROY, so OnDestroy asks
// m_ops once more.
BOOL CWLanProfilePage::DestroyWindow() {
    WriteLog("CWLanProfilePage::DestroyWindow()");
    SavePendingNow();
    return CPropertyViewPage::DestroyWindow();
}

void CWLanProfilePage::SavePendingNow() {
    // The timer stops first because the wait below pumps messages, and a tick dispatched there
    // could start the delayed save in the middle of this one.
    if (m_hWnd)
        KillTimer(kProfileSaveTimerId);
    WaitPumpingWhileSet(g_profileWriterBusy, kProfileBusyWaitMs);
    if (g_profileSaveCountdown <= kSaveCountdownArmed)
        WriteLogOwnerNameValue("WriteProfile>>>", "ProfileCount", m_ops.Count());
    m_ops.SavePendingNow();
}

void CWLanProfilePage::OnDestroy() {
    // Also when the page goes with its parent (the program ends) rather than by DestroyWindow:
    // the Windows profile of a removed record is already gone, so its record must go too.
    m_ops.SavePendingNow();
    CPropertyViewPage::OnDestroy();
}

// Operations can pump messages while they wait, so this message can arrive inside one. Refreshing
// then could reload the table under the operation's feet; the flag leaves it to the outermost
// scope. Otherwise OnSetActive does the refresh, under its own conditions.
LRESULT CWLanProfilePage::OnProfileSaved(WPARAM, LPARAM) {
    if (m_operationDepth > 0) {
        m_refreshDeferred = true;
        return 0;
    }
    OnSetActive();
    return 0;
}

void CWLanProfilePage::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kProfileSaveTimerId) {
        Default();
        return;
    }
    OperationScope scope(*this);
    m_ops.SaveTimerTick();
}

// Gives -1 both when nothing is selected and when the list has no window yet; the button handlers
// hand that value on to m_ops.
int CWLanProfilePage::SelectedRow() const {
    return m_list.m_hWnd ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CWLanProfilePage::SelectRow(int index) {
    if (!m_list.m_hWnd)
        return;
    m_list.SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetSelectionMark(index);
    m_list.EnsureVisible(index, FALSE);
}

void CWLanProfilePage::ActivateGeneralTab() {
    if (g_pStationSetView)
        g_pStationSetView->SetActivePage(0);
}

// Called again while the timer runs, it restarts the interval, since the id is the same.
void CWLanProfilePage::StartSaveTimer() {
    // Without a window there is no tick to wait for: save at once.
    if (!m_hWnd || !SetTimer(kProfileSaveTimerId, kProfileSaveTimerMs))
        m_ops.SavePendingNow();
}

void CWLanProfilePage::StopSaveTimer() {
    if (m_hWnd)
        KillTimer(kProfileSaveTimerId);
}

void CWLanProfilePage::OnAdd() {
    if (g_profileWriterBusy || !g_pStationSetView)
        return;
    // A new profile starts zeroed except for infrastructure mode and channel 1. The editor page
    // gets the address of this local, which is valid only until the handler returns.
    ProfileRecord record = {};
    record.Flags.SetInfrastructure(true);
    record.Channel = 1;
    g_editorHideAsterisk = false;
    g_pStationSetView->m_networkProperty.LoadProfile(&record, FALSE, TRUE, TRUE);
    g_pStationSetView->SetActivePage(&g_pStationSetView->m_networkProperty);
}

void CWLanProfilePage::OnEdit() {
    const int selected = SelectedRow();
    // The row number is used directly as the table index, so it is checked against the table's
    // count and not only for -1; the list may briefly show more rows than there are records.
    if (selected < 0 || selected >= m_ops.Count() || !g_pStationSetView)
        return;
    const ProfileRecord record = m_ops.Records()[selected];
    g_pStationSetView->m_networkProperty.LoadProfile(&record, FALSE, TRUE, TRUE);
    g_pStationSetView->SetActivePage(&g_pStationSetView->m_networkProperty);
}

void CWLanProfilePage::OnRemove() {
    OperationScope scope(*this);
    m_ops.Remove(SelectedRow());
}

void CWLanProfilePage::OnDuplicate() {
    OperationScope scope(*this);
    m_ops.Duplicate(SelectedRow());
}

void CWLanProfilePage::OnSetDefault() {
    OperationScope scope(*this);
    m_ops.SetDefault(SelectedRow());
}

// Acts on the selected row, not on the row named in the notification.
void CWLanProfilePage::OnListDblClk(NMHDR*, LRESULT* pResult) {
    OnSetDefault();
    *pResult = 0;
}

void CWLanProfilePage::OnSize(UINT nType, int cx, int cy) {
    CPropertyViewPage::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before DoDataExchange has attached the list, and then there is nothing to
    // lay out.
    if (!m_list.m_hWnd)
        return;
    RECT list;
    m_list.GetWindowRect(&list);
    ScreenToClient(&list);
    // With cx 600 the list's right edge lands at 350 and both columns become 175 wide. With cx 470
    // it lands at 220, and half of that, 110, is below kNameColumnWidth, so the columns keep their
    // widths. Tops and heights stay as they were.
    const int right = cx - kListRightMargin;
    m_list.MoveWindow(list.left, list.top, right - list.left, list.bottom - list.top);
    if (right / 2 >= kNameColumnWidth) {
        m_list.SetColumnWidth(0, right / 2);
        m_list.SetColumnWidth(1, right / 2);
    }
    for (UINT id : kButtons) {
        CWnd* button = GetDlgItem(id);
        if (!button || !button->m_hWnd)
            continue;
        RECT rect;
        button->GetWindowRect(&rect);
        ScreenToClient(&rect);
        const int width = rect.right - rect.left;
        // With cx 600 a button 75 wide gets its left edge at 520 and ends 5 short of the page's
        // edge.
        button->MoveWindow(cx - kButtonRightMargin - width, rect.top, width, rect.bottom - rect.top);
    }
}

void CWLanProfilePage::AddPendingProfile() {
    OperationScope scope(*this);
    // Declared after the scope, so it is destroyed first: the pending record is wiped before the
    // scope can post a deferred refresh, and on every way out of the operation.
    WipeOnExit wipePending(m_pendingRecord);
    m_ops.AddPending(m_pendingRecord);
}

bool CWLanProfilePage::RemoveProfileByName(const CString& name) {
    return m_ops.RemoveByName(name.GetString());
}

bool CWLanProfilePage::AddAndConnectProfile(const char* name) {
    OperationScope scope(*this);
    WipeOnExit wipePending(m_pendingRecord);
    return m_ops.AddAndConnect(m_pendingRecord, name);
}

void CWLanProfilePage::ConnectProfileByName(const CString& name) {
    OperationScope scope(*this);
    m_ops.ConnectByName(name.GetString());
}

void CWLanProfilePage::ConnectProfileAt(int index) {
    OperationScope scope(*this);
    m_ops.ConnectAt(index);
}

int CWLanProfilePage::GetDefaultIndex() const {
    return m_ops.DefaultIndex();
}

void CWLanProfilePage::ConnectDefaultProfile() {
    OperationScope scope(*this);
    if (m_list.m_hWnd)
        m_list.SetFocus();
    m_ops.ConnectDefault();
}

namespace {

// The security comes from the global survey selection while the SSID comes as an argument, so
// callers must have set g_selectedSurveyEntry to the same network before they count or connect
// matching profiles.
SurveyedSecurity SelectedSurveySecurity() {
    return {g_selectedSurveyEntry.KeyMgmtBits, g_selectedSurveyEntry.CipherBits,
            g_selectedSurveyEntry.Privacy != 0};
}

} // namespace

int CWLanProfilePage::CountMatchingProfiles(const char* ssid, BOOL infrastructure, int* firstIndex) {
    return m_ops.CountMatching(ssid, infrastructure != FALSE, SelectedSurveySecurity(), firstIndex);
}

void CWLanProfilePage::ConnectMatchingProfile(const char* ssid, BOOL infrastructure) {
    OperationScope scope(*this);
    m_ops.ConnectMatching(ssid, infrastructure != FALSE, SelectedSurveySecurity());
}

bool CWLanProfilePage::AddProfileWithEditor(ProfileRecord* record, BOOL ssidEditable) {
    OperationScope scope(*this);
    return m_ops.AddWithEditor(record, ssidEditable != FALSE);
}

bool CWLanProfilePage::AddOrOverwriteProfile(const ProfileRecord* record) {
    OperationScope scope(*this);
    return m_ops.AddOrOverwrite(*record);
}

void CWLanProfilePage::AddWizardProfile(const ProfileRecord* record) {
    OperationScope scope(*this);
    m_ops.AddWizard(*record);
}

bool CWLanProfilePage::AddReplacingProfile(const ProfileRecord* record) {
    OperationScope scope(*this);
    return m_ops.AddReplacingByName(*record);
}

// The :: picks the free function of the same name; the plain name would find this three-argument
// member and not compile. g_pSecurityNames must be set by then.
void CWLanProfilePage::SecurityTextOfFlags(CString& authentication, CString& cipher,
                                           const ProfileFlags& flags) {
    ::SecurityTextOfFlags(authentication, cipher, flags, *g_pSecurityNames);
}

void CWLanProfilePage::UpdateProfileContent(BOOL bNewOpen, BOOL bKeepState) {
    if (!m_list.m_hWnd || !::IsWindow(m_list.m_hWnd))
        return;
    OperationScope scope(*this);
    // The wait pumps messages, so the list is read only after it, and the busy flag covers the
    // whole rebuild.
    WaitPumpingWhileSet(g_profileListBusy, kProfileBusyWaitMs);
    g_profileListBusy = 1;
    WriteLog("<Update Profile Content> [");
    WriteLogNameValue("bNewOpen", bNewOpen);
    WriteLogNameValue("bKeepState", bKeepState);
    // Selection and row count are taken before DeleteAllItems, which would lose both; the plan for
    // the new rows is made from these old values.
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    const int rowsBefore = m_list.GetItemCount();
    if (!bKeepState)
        m_list.DeleteAllItems();
    if (bNewOpen)
        m_ops.Reload();
    FillListRows(rowsBefore, selected, bKeepState != FALSE);
    g_profileListBusy = 0;
    WriteLog("] <Update Profile Content> ");
}

void CWLanProfilePage::FillListRows(int rowsBefore, int selected, bool keepState) {
    // The plan says how many rows are set in place, how many go from the end and which is selected
    // again. With overwriteRows 3 and deleteFromEnd 2 over five old rows and three records, rows 0
    // to 2 are rewritten and the last two deleted.
    const ProfileListPlan plan = PlanProfileList(rowsBefore, selected, m_ops.Count(), keepState);
    m_list.SetHotItem(-1);
    for (int i = 0; i < m_ops.Count(); ++i) {
        const ClassicProfileRow row = ClassicRowOf(m_ops.Records()[i]);
        LVITEMA item{};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
        item.iItem = i;
        // The list control copies the text during the call, so the pointer need only live as long
        // as this row.
        item.pszText = const_cast<char*>(row.name.c_str());
        item.iImage = row.image;
        item.state = row.isDefault ? INDEXTOOVERLAYMASK(kProfileOverlayDefault) : 0;
        // The mask names more bits than item.state sets, so an overwritten row loses its old
        // selection, focus, cut and drop marks, and its default overlay if it is no longer the
        // default. The selection comes back at the end through plan.reselect.
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED | LVIS_OVERLAYMASK | LVIS_CUT | LVIS_DROPHILITED;
        if (i < plan.overwriteRows)
            m_list.SetItem(&item);
        else
            m_list.InsertItem(&item);
        if (row.isDefault)
            m_list.SetHotItem(i);
        m_list.SetItemText(i, 1, row.ssid.c_str());
    }
    RebuildSkinRows();
    // Deleting from the end leaves the indexes of the rows just filled unchanged.
    for (int i = 0; i < plan.deleteFromEnd; ++i)
        m_list.DeleteItem(m_list.GetItemCount() - 1);
    if (plan.reselect >= 0)
        SelectRow(plan.reselect);
}

// Refreshes only the skinned rows. Unlike UpdateProfileContent it does not need the classic list's
// window, so it also works before this page was ever opened.
void CWLanProfilePage::FillSkinProfileList(BOOL bReload) {
    OperationScope scope(*this);
    if (bReload)
        m_ops.Reload();
    RebuildSkinRows();
}

void CWLanProfilePage::RebuildSkinRows() {
    // The skinned dialog or its profile page may not exist; the table is then left as it is and
    // nothing is drawn.
    if (!g_pMainUIDlg || !::IsWindow(g_pMainUIDlg->m_hWnd) || !g_pMainUIDlg->m_pProfilePage)
        return;
    CBrennicPageProfileDlg* page = g_pMainUIDlg->m_pProfilePage;
    page->m_profileRows =
        BuildProfileRows(m_ops.Records(), m_ops.Count(), *g_pSecurityNames,
                         g_SkinLanguageTable.Text(SkinLanguageTable::kPlaceholderProfileName),
                         g_SkinLanguageTable.Text(SkinLanguageTable::kPlaceholderSsid));
    page->RedrawProfileList();
}
