/*
 * Presents the stored profiles as a list and turns each button into a call on the classic profile
 * page. The classic page writes m_profileRows from outside through the main window's pointer to
 * this page; OnGetCellInfo then serves the cells from that vector. A list line and a vector
 * element share one index, so sorting reorders the vector and redraws, and SelectedRow can index
 * it directly. Apply, Edit and Delete first find the row's entry in the classic list by name and
 * stop when there is none. Add and Edit then hand over to the editor page through the page stack.
 */
#include "current/skin/brennic_page_profile_dlg.h"

#include "common/profile_record.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/profile_list_rules.h"
#include "current/skin/quick_list_cell_info.h"
#include "current/skin/quick_list_messages.h"
#include "current/skin/security_type_text.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_list_rows.h"
#include "current/skin/skin_list_sorts.h"
#include "current/skin/skin_page_setup.h"
#include "current/skin/skin_page_styles.h"
#include "current/skin/skin_warning.h"
#include "current/skin/tab_serial_dialog.h"

#include "brennicimg/brennic_ids.h"

int g_profilePageFirstInit = 1;

namespace {

constexpr int kSlotListTitle = 81;    // IDS_LAB_PROLIST_PAGE
constexpr int kSlotDetailsTitle = 82; // IDS_LAB_PROINFO_PAGE

constexpr SkinTextStyle kDetailsTitleStyle = {"Arial", -12, 800, RGB(152, 152, 152)};
constexpr SkinTextStyle kDetailValueStyle = {"Tahoma", -11, 300, RGB(0, 0, 0)};
constexpr COLORREF kDetailBackground = RGB(250, 250, 250);

constexpr int kDetailCount = 5;
constexpr int kFirstLabel = 2;
// Each value sits five places after its label: kFirstValue is 2 + 5 = 7, so kRate (4) lands on
// m_texts[11], the last of the twelve.
constexpr int kFirstValue = kFirstLabel + kDetailCount;
// The order must match both the label and the value entries of kProfileTexts, because ShowDetails
// adds the enumerator to kFirstValue.
enum Detail { kSsid, kSecurity, kNetworkType, kChannel, kRate };

// The position in this table is the index in m_texts: titles at 0 and 1, labels from 2, values
// from 7. The values name no language slot because ShowDetails sets their text.
const SkinTextBinding kProfileTexts[] = {
    {IDC_PROFLIST_TITLE, &kSkinTitleStyle, kSlotListTitle},
    {IDC_PROFLIST_TITLE2, &kDetailsTitleStyle, kSlotDetailsTitle},
    {IDC_PROFLIST_LABEL_SSID, &kSkinLabelStyle, 20},
    {IDC_PROFLIST_LABEL_SECURITY, &kSkinLabelStyle, 17},
    {IDC_PROFLIST_LABEL_NETTYPE, &kSkinLabelStyle, 7},
    {IDC_PROFLIST_LABEL_CHANNEL, &kSkinLabelStyle, 9},
    {IDC_PROFLIST_LABEL_RATE, &kSkinLabelStyle, 10},
    {IDC_PROFLIST_VALUE_SSID, &kDetailValueStyle, kNoSkinSlot},
    {IDC_PROFLIST_VALUE_SECURITY, &kDetailValueStyle, kNoSkinSlot},
    {IDC_PROFLIST_VALUE_NETTYPE, &kDetailValueStyle, kNoSkinSlot},
    {IDC_PROFLIST_VALUE_CHANNEL, &kDetailValueStyle, kNoSkinSlot},
    {IDC_PROFLIST_VALUE_RATE, &kDetailValueStyle, kNoSkinSlot},
};

// The position is the column number that OnGetCellInfo switches on: 0 picture, 1 name, 2 SSID.
const SkinListColumn kColumns[] = {{"", 0.17}, {"Profile Name", 0.38}, {"SSID", 0.38}};
constexpr int kColumnCount = 3;
constexpr int kListImageGrowth = 24;

std::string Text(const CString& text) {
    return text.GetString();
}

const std::string& DefaultText() {
    return g_SkinLanguageTable.Text(SkinLanguageTable::kPlaceholderProfileName);
}
const std::string& AnyText() {
    return g_SkinLanguageTable.Text(SkinLanguageTable::kPlaceholderSsid);
}

// Null as long as there is no classic view, so callers test the result before using it.
CWLanProfilePage* ClassicProfilePage() {
    return g_pStationSetView ? &g_pStationSetView->m_profilePage : nullptr;
}

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageProfileDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageProfileDlg, CSkinPageDialog)
ON_BN_CLICKED(IDC_PROFLIST_APPLY, OnApply)
ON_BN_CLICKED(IDC_PROFLIST_ADD, OnAdd)
ON_BN_CLICKED(IDC_PROFLIST_DELETE, OnDelete)
ON_BN_CLICKED(IDC_PROFLIST_EDIT, OnEdit)
ON_MESSAGE(WM_QUICKLIST_GETCELLINFO, OnGetCellInfo)
ON_NOTIFY(NM_CLICK, IDC_PROFLIST_LIST, OnListClick)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_PROFLIST_LIST, OnColumnClick)
END_MESSAGE_MAP()

CBrennicPageProfileDlg::CBrennicPageProfileDlg() : CSkinPageDialog(IDD_SKIN_PROFILE_LIST) {}

BOOL CBrennicPageProfileDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kProfileTexts / sizeof kProfileTexts[0] == kTextCount);
    BindSkinTexts(*this, m_texts, kProfileTexts, kTextCount);
    // Starts behind the two titles, so just the labels and values get the background of the
    // details area.
    for (int i = kFirstLabel; i < kTextCount; ++i)
        m_texts[i].SetBackgroundColor(kDetailBackground);
    const SkinButtonBinding kButtons[] = {
        {&m_btnAdd, IDC_PROFLIST_ADD, IDB_SKIN_BTN_ADD_HOVER, IDB_SKIN_BTN_ADD},
        {&m_btnEdit, IDC_PROFLIST_EDIT, IDB_SKIN_BTN_EDIT_HOVER, IDB_SKIN_BTN_EDIT},
        {&m_btnDelete, IDC_PROFLIST_DELETE, IDB_SKIN_BTN_DELETE_HOVER, IDB_SKIN_BTN_DELETE},
        {&m_btnApply, IDC_PROFLIST_APPLY, IDB_SKIN_BTN_CONNECT_HOVER, IDB_SKIN_BTN_CONNECT},
    };
    BindSkinButtons(*this, kButtons, sizeof kButtons / sizeof kButtons[0], AfxGetResourceHandle());
    SetUpSkinPageList(*this, IDC_PROFLIST_LIST, m_lcProfiles, m_imageList, kListImageGrowth, kColumns,
                      kColumnCount);
    // No row is chosen yet, so the five values start out blank.
    ShowDetails(nullptr);

    // The main window keeps its pages once the host built them, but the classic page writes the
    // rows into the main window's page: it must reach this one already for the first-run check,
    // or a stored table would look empty.
    if (g_pMainUIDlg)
        g_pMainUIDlg->m_pProfilePage = this;
    CWLanProfilePage* classic = ClassicProfilePage();
    if (classic)
        classic->FillSkinProfileList(TRUE);
    // Once per process, whatever happens to the table later.
    if (g_profilePageFirstInit == 1) {
        g_profilePageFirstInit = 0;
        if (m_profileRows.empty() && classic) {
            // The first fill found nothing; the second brings the profile just stored into
            // m_profileRows.
            AddPlaceholderProfile();
            classic->FillSkinProfileList(TRUE);
        }
    }
    return TRUE;
}

void CBrennicPageProfileDlg::AddPlaceholderProfile() {
    CWLanProfilePage* classic = ClassicProfilePage();
    if (!classic)
        return;
    // AddAndConnectProfile is given just the name, so the record has to be in m_pendingRecord
    // before the call.
    classic->m_pendingRecord = PlaceholderProfileRecord();
    classic->AddAndConnectProfile(kPlaceholderProfileName);
}

void CBrennicPageProfileDlg::RedrawProfileList() {
    RedrawSkinPageList(m_lcProfiles, static_cast<int>(m_profileRows.size()));
}

// Answers the list's request for one cell. The line count reaches the list separately, through
// RedrawProfileList, so a request can carry an index that m_profileRows no longer has; such a cell
// is left as it came.
LRESULT CBrennicPageProfileDlg::OnGetCellInfo(WPARAM, LPARAM lParam) {
    auto* info = reinterpret_cast<QuickListCellInfo*>(lParam);
    if (!info || info->row < 0 || info->row >= static_cast<int>(m_profileRows.size()))
        return 0;
    const ProfileRow& row = m_profileRows[static_cast<size_t>(info->row)];
    // A hidden row keeps its line and stays unfilled. Skipping it in the count instead would shift
    // the lines against the vector, and SelectedRow would return the wrong profile.
    if (IsHiddenRow(Text(row.name)))
        return 0;
    switch (info->column) {
    case 0:
        info->text = "";
        info->tooltip = "";
        info->imageIndex = ListImageOf(row.infrastructure != 0, row.secured != 0);
        info->imageList = &m_imageList;
        info->imageNoSelection = 0;
        break;
    case 1:
        info->text = row.name;
        info->tooltip = row.name;
        break;
    case 2:
        info->text = row.ssid;
        info->tooltip = row.ssid;
        break;
    default:
        return 0;
    }
    // Comes after the switch so that it applies to all three columns; whether the row is the
    // default one is read from its image number.
    ColourListCell(*info, IsDefaultRowImage(row.image));
    return 0;
}

// The pointer leads into m_profileRows and is valid only until the rows are refilled or sorted, so
// handlers that call the classic page copy the row first. Null means no window yet, no selection
// (GetNextItem returns -1) or an index past the rows.
const ProfileRow* CBrennicPageProfileDlg::SelectedRow() const {
    if (!m_lcProfiles.m_hWnd)
        return nullptr;
    const int selected = m_lcProfiles.GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0 || selected >= static_cast<int>(m_profileRows.size()))
        return nullptr;
    return &m_profileRows[static_cast<size_t>(selected)];
}

BOOL CBrennicPageProfileDlg::IsPlaceholderSelected() const {
    const ProfileRow* row = SelectedRow();
    return row && IsPlaceholderRow(Text(row->name), Text(row->ssid), DefaultText(), AnyText());
}

std::vector<std::string> CBrennicPageProfileDlg::ShownNames() const {
    std::vector<std::string> names;
    for (const ProfileRow& row : m_profileRows)
        names.push_back(Text(row.name));
    return names;
}

// The shown name can differ from the classic one, as with the placeholder, so it is translated
// before the search. The first entry whose column 0 equals it exactly is selected. On false no
// entry was selected, and the caller must not go on to a classic action.
bool CBrennicPageProfileDlg::SelectClassicEntry(const ProfileRow& row) {
    CWLanProfilePage* classic = ClassicProfilePage();
    if (!classic || !classic->List().m_hWnd)
        return false;
    const std::string name = ClassicNameOfRow(Text(row.name), Text(row.ssid), DefaultText(), AnyText());
    CListCtrl& list = classic->List();
    const int count = list.GetItemCount();
    for (int i = 0; i < count; ++i) {
        if (Text(list.GetItemText(i, 0)) == name) {
            list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
            return true;
        }
    }
    return false;
}

// A null row leaves the local strings empty, which clears the five values. The rate is the
// automatic text for any row, while the channel text depends on the network type.
void CBrennicPageProfileDlg::ShowDetails(const ProfileRow* row) {
    std::string texts[kDetailCount];
    if (row) {
        const bool infrastructure = row->infrastructure != 0;
        const std::string& autoText = g_SkinLanguageTable.TextOfKey("IDS_VAL_AUTO");
        texts[kSsid] = Text(row->ssid);
        texts[kSecurity] = SecurityTypeText(*g_pSecurityNames, Text(row->authentication), Text(row->cipher));
        texts[kNetworkType] = g_SkinLanguageTable.TextOfKey(ProfileNetworkTypeKey(infrastructure));
        texts[kChannel] = ProfileChannelText(infrastructure, row->channel, autoText);
        texts[kRate] = autoText;
    }
    for (int i = 0; i < kDetailCount; ++i)
        m_texts[kFirstValue + i].SetText(texts[i].c_str());
}

void CBrennicPageProfileDlg::OnListClick(NMHDR*, LRESULT* pResult) {
    if (pResult)
        *pResult = 0;
    // A click beside the entries can leave nothing selected; the details are then cleared.
    ShowDetails(SelectedRow());
}

void CBrennicPageProfileDlg::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    if (pResult)
        *pResult = 0;
    const auto* click = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if (!click)
        return;
    // Both columns share one direction. If a click on the name sorts one way, a following click on
    // the SSID sorts with the direction NextSortDirection returned, not with a fresh one. A column
    // without a sort key returns early and leaves the direction as it was.
    const bool ascending = SortsAscending(m_sortDirection);
    switch (ProfileListSortKey(click->iSubItem)) {
    case SortKey::Name:
        SortRows(
            m_profileRows, [](const ProfileRow& r) { return Text(r.name); }, ascending);
        break;
    case SortKey::Ssid:
        SortRows(
            m_profileRows, [](const ProfileRow& r) { return Text(r.ssid); }, ascending);
        break;
    default:
        return;
    }
    m_sortDirection = NextSortDirection(m_sortDirection);
    RedrawProfileList();
}

// The classic page's refresh rebuilds the rows in table order, so the chosen row is read first.
void CBrennicPageProfileDlg::OnApply() {
    const ProfileRow* selected = SelectedRow();
    CWLanProfilePage* classic = ClassicProfilePage();
    if (!selected || !classic)
        return;
    // A copy, because the refill replaces the vector's elements and would leave the pointer
    // dangling.
    const ProfileRow row = *selected;
    classic->OnSetActive();
    // The refresh may have dropped the profile; in that case the default stays as it is and no tab
    // changes.
    if (!SelectClassicEntry(row))
        return;
    classic->OnSetDefault();
    if (g_pMainUIDlg)
        g_pMainUIDlg->OnTabLinkInfo();
}

// The mode is set before the editor page is shown, so it is already right when that page appears.
// This page is pushed first and thus becomes the wizard's first page, by which the confirm page
// recognises a start from the profile list.
void CBrennicPageProfileDlg::OpenEditor(int mode) {
    m_editorMode = mode;
    if (!g_pTabSerialDialog || !g_pMainUIDlg)
        return;
    g_pTabSerialDialog->PushPage(this);
    g_pTabSerialDialog->ShowPage(g_pMainUIDlg->m_pProfileCtrlPage);
}

void CBrennicPageProfileDlg::OnAdd() {
    CWLanProfilePage* classic = ClassicProfilePage();
    if (!classic)
        return;
    classic->OnSetActive();
    classic->OnAdd();
    // Add starts from no row, so a name left by an earlier Edit must not remain.
    m_editedName.clear();
    OpenEditor(kEditorAdd);
}

// The placeholder profile cannot be edited: the click ends without a message. For other rows the
// classic entry is selected before the classic OnEdit runs, and m_editedName takes the shown name,
// the same form ShownNames returns.
void CBrennicPageProfileDlg::OnEdit() {
    if (IsPlaceholderSelected())
        return;
    const ProfileRow* selected = SelectedRow();
    CWLanProfilePage* classic = ClassicProfilePage();
    if (!selected || !classic)
        return;
    const ProfileRow row = *selected;
    if (!SelectClassicEntry(row))
        return;
    classic->OnEdit();
    m_editedName = Text(row.name);
    OpenEditor(kEditorEdit);
}

void CBrennicPageProfileDlg::OnDelete() {
    const ProfileRow* selected = SelectedRow();
    CWLanProfilePage* classic = ClassicProfilePage();
    if (!selected || !classic)
        return;
    // Copied before the question, since messages are handled while it is open and the rows could
    // be refilled meanwhile.
    const ProfileRow row = *selected;
    // Only the default profile needs a confirmation; other rows are removed at once.
    if (IsDefaultRowImage(row.image) && AskSkinQuestion(kDeleteDefaultQuestion, TRUE) == IDCANCEL)
        return;
    if (!SelectClassicEntry(row))
        return;
    classic->OnRemove();
}
