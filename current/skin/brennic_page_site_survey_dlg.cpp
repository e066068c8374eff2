/*
 * Shows the networks of a survey and hands the chosen one to the classic pages. OnRescan, run by
 * the button and by each showing, asks for a survey, puts one placeholder row into m_rows and
 * clears m_resultValid; OnSurveyDone copies the finished rows and sets it. RedrawList gives the
 * list just a row count, and OnGetCellInfo supplies the cells from m_rows on request. While
 * m_resultValid is 0, clicks, sorting and connecting do nothing, because the placeholder is no
 * network. OnConnect finds the same network in the classic table, has a profile made from it
 * there, and then links it or opens the wizard.
 */
#include "current/skin/brennic_page_site_survey_dlg.h"

#include "common/profile_record.h"
#include "common/mac_text.h"
#include "current/engine/runtime/program_messages.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/quick_list_cell_info.h"
#include "current/skin/quick_list_messages.h"
#include "current/skin/security_type_text.h"
#include "current/skin/site_survey_rules.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_list_rows.h"
#include "current/skin/skin_list_sorts.h"
#include "current/skin/skin_page_setup.h"
#include "current/skin/skin_page_styles.h"
#include "current/skin/survey_page_windows.h"
#include "current/skin/tab_serial_dialog.h"
#include "current/skin/wizard_network_property.h"
#include "platform/mfc/win_app.h"

#include "brennicimg/brennic_ids.h"

#include <cstdlib>

namespace {

// The line the list shows while a survey runs.
constexpr int kSlotSurveying = 94;
constexpr int kSlotListTitle = 79;
constexpr int kSlotDetailsTitle = 80;

constexpr SkinTextStyle kDetailsTitleStyle = {"Arial", -12, 800, RGB(129, 129, 129)};
constexpr SkinTextStyle kDetailValueStyle = {"Tahoma", -11, 300, RGB(0, 0, 0)};
constexpr COLORREF kDetailLabelBackground = RGB(251, 251, 251);
constexpr COLORREF kDetailValueBackground = RGB(249, 249, 249);

// Detail d has its label at m_texts[kFirstLabel + d] and its value at m_texts[kFirstValue + d].
// The channel, detail 1, thus has its label at 3 and its value at 8.
constexpr int kDetailCount = 5;
constexpr int kFirstLabel = 2;
constexpr int kFirstValue = kFirstLabel + kDetailCount;
enum Detail { kNetworkType, kChannel, kSecurity, kMacAddress, kSurveyedAt };

// The order is bound to the indices above: two titles, then the labels, then the values, both in
// the order of Detail. The values have no language slot because ShowDetails fills them.
const SkinTextBinding kSurveyTexts[] = {
    {IDC_SURVEY_LIST_TITLE, &kSkinTitleStyle, kSlotListTitle},
    {IDC_SURVEY_DETAILS_TITLE, &kDetailsTitleStyle, kSlotDetailsTitle},
    {IDC_SURVEY_LABEL_NETTYPE, &kSkinLabelStyle, 7},
    {IDC_SURVEY_LABEL_CHANNEL, &kSkinLabelStyle, 9},
    {IDC_SURVEY_LABEL_SECURITY, &kSkinLabelStyle, 17},
    {IDC_SURVEY_LABEL_MAC, &kSkinLabelStyle, 18},
    {IDC_SURVEY_LABEL_TIME, &kSkinLabelStyle, 19},
    {IDC_SURVEY_VALUE_NETTYPE, &kDetailValueStyle, kNoSkinSlot},
    {IDC_SURVEY_VALUE_CHANNEL, &kDetailValueStyle, kNoSkinSlot},
    {IDC_SURVEY_VALUE_SECURITY, &kDetailValueStyle, kNoSkinSlot},
    {IDC_SURVEY_VALUE_MAC, &kDetailValueStyle, kNoSkinSlot},
    {IDC_SURVEY_VALUE_TIME, &kDetailValueStyle, kNoSkinSlot},
};

// The position here is the column number that OnGetCellInfo switches on and that a header click
// hands to SurveySortKey, so moving a column means changing those too. Column 0 carries an image
// and no text.
const SkinListColumn kColumns[] = {{"", 0.165}, {"SSID", 0.35}, {"Channel", 0.23}, {"Singal", 0.19}};
constexpr int kColumnCount = 4;

std::string Text(const CString& text) {
    return text.GetString();
}

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageSiteSurveyDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageSiteSurveyDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_SURVEY_RESCAN, OnRescan)
ON_BN_CLICKED(IDC_SURVEY_CONNECT, OnConnect)
ON_MESSAGE(WM_QUICKLIST_GETCELLINFO, OnGetCellInfo)
ON_MESSAGE(WM_SITESURVEY_DONE, OnSurveyDone)
ON_NOTIFY(NM_CLICK, IDC_SURVEY_LIST, OnListClick)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_SURVEY_LIST, OnColumnClick)
END_MESSAGE_MAP()

CBrennicPageSiteSurveyDlg::CBrennicPageSiteSurveyDlg() : CSkinPageDialog(IDD_SKIN_SITE_SURVEY) {}

BOOL CBrennicPageSiteSurveyDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    // One count is passed for both the table and m_texts, so their lengths must agree.
    static_assert(sizeof kSurveyTexts / sizeof kSurveyTexts[0] == kTextCount);
    BindSkinTexts(*this, m_texts, kSurveyTexts, kTextCount);
    for (int i = 0; i < kDetailCount; ++i) {
        m_texts[kFirstLabel + i].SetBackgroundColor(kDetailLabelBackground);
        m_texts[kFirstValue + i].SetBackgroundColor(kDetailValueBackground);
    }
    HINSTANCE skin = AfxGetResourceHandle();
    if (m_btnRescan.SubclassDlgItem(IDC_SURVEY_RESCAN, this))
        m_btnRescan.SetBitmaps(IDB_SKIN_BTN_SCAN_HOVER, IDB_SKIN_BTN_SCAN, skin, 0);
    if (m_btnConnect.SubclassDlgItem(IDC_SURVEY_CONNECT, this))
        m_btnConnect.SetBitmaps(IDB_SKIN_BTN_CONNECT_HOVER, IDB_SKIN_BTN_CONNECT, skin, 0);

    // The survey worker finds this page by its window while it is the visible one.
    PublishSurveyPageWindow(SurveyPage::SiteSurvey, m_hWnd);
    if (!m_lcNetworks.SubclassDlgItem(IDC_SURVEY_LIST, this))
        return TRUE;
    m_lcNetworks.SetNavigation(FALSE);
    SetUpSurveyList(m_lcNetworks, m_imageList, kColumns, kColumnCount);
    return TRUE;
}

void CBrennicPageSiteSurveyDlg::OnDestroy() {
    // The handle is withdrawn before the window goes, so that a lookup does not yield a dead
    // window.
    PublishSurveyPageWindow(SurveyPage::SiteSurvey, nullptr);
    CSkinPageDialog::OnDestroy();
}

void CBrennicPageSiteSurveyDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    if (bShow)
        OnRescan();
}

void CBrennicPageSiteSurveyDlg::RedrawList() {
    RedrawSkinPageList(m_lcNetworks, static_cast<int>(m_rows.size()));
}

// The classic tab surveys on its worker; its rows come back with WM_SITESURVEY_DONE. Until then
// the list shows one waiting line.
void CBrennicPageSiteSurveyDlg::OnRescan() {
    if (g_pStationSetView)
        g_pStationSetView->m_availableNetworkPage.SurveyForSkinnedPage();
    // The single default row gives the list one line for the waiting text. Its fields are not
    // read, since OnGetCellInfo answers before it looks at a row while m_resultValid is 0.
    m_rows.assign(1, SiteSurveyRow());
    m_resultValid = 0;
    RedrawList();
    m_surveyTime = std::time(nullptr);
}

LRESULT CBrennicPageSiteSurveyDlg::OnSurveyDone(WPARAM, LPARAM) {
    // Set even when there is nothing to copy, so that an empty result shows as an empty list and
    // not as the waiting line.
    m_resultValid = 1;
    if (g_pStationSetView)
        m_rows = g_pStationSetView->m_availableNetworkPage.m_rows;
    else
        m_rows.clear();
    // The rows are this page's own copy, in the order of the classic tab: m_sortDirection is not
    // applied to a new result. Sorting here leaves the classic rows alone, so a row number of this
    // list says nothing about a position there.
    RedrawList();
    return 0;
}

LRESULT CBrennicPageSiteSurveyDlg::OnGetCellInfo(WPARAM, LPARAM lParam) {
    auto* info = reinterpret_cast<QuickListCellInfo*>(lParam);
    // Requests outside columns 0 to 3 are left unfilled, which lets the last case of the switch
    // below stand for the signal column alone.
    if (!info || info->column < 0 || info->column >= kColumnCount)
        return 0;
    if (!m_resultValid) {
        info->tooltip = "";
        if (info->column == 1)
            info->text = g_SkinLanguageTable.Text(kSlotSurveying).c_str();
        else if (info->column == 0)
            info->text = "";
        info->noSelection = 1;
        return 0;
    }
    // The row number comes from the list control and not from m_rows, so it is checked before it
    // is used as an index.
    if (info->row < 0 || info->row >= static_cast<int>(m_rows.size()))
        return 0;
    const SiteSurveyRow& row = m_rows[static_cast<size_t>(info->row)];
    info->bold = 0;
    info->italic = 0;
    switch (info->column) {
    case 0:
        info->text = "";
        info->tooltip = "";
        // Types other than 0 and 1 get no image, and the cell stays blank.
        if (row.type == 0 || row.type == 1)
            FillSurveyImageCell(*info, row, m_imageList);
        break;
    case 1:
        info->text = row.ssid;
        info->tooltip = row.ssid;
        break;
    case 2:
        info->text = row.channel;
        break;
    default:
        info->text = PercentText(row.signal).c_str();
        break;
    }
    ColourListCell(*info, row.connected != 0);
    return 0;
}

int CBrennicPageSiteSurveyDlg::SelectedRow() const {
    if (!m_lcNetworks.m_hWnd)
        return -1;
    // A search that starts at -1 covers the list from its first line and gives -1 when nothing is
    // selected, so callers see no difference between that and a missing list window.
    return m_lcNetworks.GetNextItem(-1, LVNI_SELECTED);
}

void CBrennicPageSiteSurveyDlg::ShowDetails(const SiteSurveyRow* row) {
    // With a null row these strings stay empty, and writing them below clears the five values.
    std::string texts[kDetailCount];
    if (row) {
        texts[kNetworkType] = g_SkinLanguageTable.Text(SurveyNetworkTypeSlot(row->type));
        texts[kChannel] = Text(row->channel);
        texts[kSecurity] = SecurityTypeText(*g_pSecurityNames, Text(row->authentication), Text(row->cipher));
        char mac[kMacTextSize];
        MacToText(row->bssid, mac);
        texts[kMacAddress] = mac;
        // The time belongs to the request of the survey and not to a single network, so each row
        // of one result shows the same. If the conversion fails, ClockText gets -1 for all three
        // parts.
        std::tm local = {};
        const bool converted = localtime_s(&local, &m_surveyTime) == 0;
        texts[kSurveyedAt] =
            converted ? ClockText(local.tm_hour, local.tm_min, local.tm_sec) : ClockText(-1, -1, -1);
    }
    for (int i = 0; i < kDetailCount; ++i)
        m_texts[kFirstValue + i].SetText(texts[i].c_str());
}

void CBrennicPageSiteSurveyDlg::OnListClick(NMHDR*, LRESULT* pResult) {
    if (pResult)
        *pResult = 0;
    if (!m_resultValid)
        return;
    const int selected = SelectedRow();
    // No selection clears the details, while an index past the rows leaves them as they are.
    if (selected < 0) {
        ShowDetails(nullptr);
        return;
    }
    if (selected >= static_cast<int>(m_rows.size()))
        return;
    ShowDetails(&m_rows[static_cast<size_t>(selected)]);
}

void CBrennicPageSiteSurveyDlg::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    if (pResult)
        *pResult = 0;
    const auto* click = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if (!click || !m_resultValid || m_rows.empty())
        return;
    // One direction is shared by all columns and moves on only after a sort. A click on a column
    // without a sort key returns before that and does not use up a turn.
    const bool ascending = SortsAscending(m_sortDirection);
    switch (SurveySortKey(click->iSubItem)) {
    case SortKey::Ssid:
        SortRows(
            m_rows, [](const SiteSurveyRow& r) { return Text(r.ssid); }, ascending);
        break;
    // The key is a number because as text "11" would come before "6".
    case SortKey::Channel:
        SortRows(
            m_rows, [](const SiteSurveyRow& r) { return ChannelTextNumber(Text(r.channel)); }, ascending);
        break;
    case SortKey::Signal:
        SortRows(
            m_rows, [](const SiteSurveyRow& r) { return r.signal; }, ascending);
        break;
    default:
        return;
    }
    m_sortDirection = NextSortDirection(m_sortDirection);
    RedrawList();
}

void CBrennicPageSiteSurveyDlg::OnConnect() {
    const int selected = SelectedRow();
    if (!m_resultValid || selected < 0 || selected >= static_cast<int>(m_rows.size()) || !g_pStationSetView)
        return;
    // A copy, so that the row stays usable whatever the calls below do to m_rows.
    const SiteSurveyRow row = m_rows[static_cast<size_t>(selected)];
    CWLanAvailableNetworkPage& networks = g_pStationSetView->m_availableNetworkPage;
    const SurveyTable& table = networks.WorkingTable();
    // The list may have been sorted since the survey, so the entry is looked up by address and
    // name instead of by row number. A negative result means the table does not hold this network,
    // and nothing happens.
    const int entry = FindSurveyEntry(table.entries.data(), table.count, row.bssid, Text(row.ssid));
    if (entry < 0)
        return;
    // While a survey runs the classic tab builds no profile: the editor would still hold
    // whatever it had, so nothing is stored or linked.
    if (!SurveyIdle())
        return;
    // OnAddToProfile gets no argument, so the network has to be selected in the classic list
    // first. The table index is used as the item index, which relies on both having the same
    // order.
    CListCtrl& list = networks.List();
    if (list.m_hWnd)
        list.SetItemState(entry, LVIS_SELECTED, LVIS_SELECTED);
    networks.OnAddToProfile();
    // The name is set after OnAddToProfile, so that kOneOffProfileName is the one that stands when
    // the profile is stored.
    CNetworkProperty& editor = g_pStationSetView->m_networkProperty;
    if (editor.m_hWnd)
        editor.SetDlgItemText(IDC_NP_PROFILE_NAME, kOneOffProfileName);

    CBrennicPageMainUIDlg* main = g_pMainUIDlg;
    if (JoinsWithoutWizard(*g_pSecurityNames, Text(row.authentication), Text(row.cipher))) {
        // A refused store (a full table) links nothing, not even an older profile of that name,
        // and the survey stays.
        StoreAndLinkWizardProfile(nullptr);
        return;
    }
    // Only the wizard needs the main window and the page dialog; their absence does not stop the
    // direct join above.
    if (!main || !g_pTabSerialDialog)
        return;
    // The page stack is emptied before this page goes on it, so that no page of an earlier path
    // lies below the security type page, just this one.
    main->SetBackground(main->m_hbmWizard);
    g_pTabSerialDialog->PopAllPages();
    g_pTabSerialDialog->PushPage(this);
    g_pTabSerialDialog->ShowPage(main->m_pSecurityTypePage);
}
