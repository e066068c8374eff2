/*
 * Lets the user name a profile, enter or pick its SSID and choose infrastructure or ad hoc, as the
 * first step of the skinned profile wizard. The classic network-properties page holds the actual
 * values: each showing loads from it, and Next or Select writes back to it. A scan is started on
 * the classic survey tab, and its rows are copied here when WM_SITESURVEY_DONE arrives. The flag
 * m_scanValid links the two halves: while it is 0 the list answers with the searching text, and
 * sorting and selecting are refused.
 */
#include "current/skin/brennic_page_profile_ctrl_dlg.h"

#include "common/profile_record.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/program_messages.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/brennic_page_profile_dlg.h"
#include "current/skin/profile_editor_rules.h"
#include "current/skin/quick_list_cell_info.h"
#include "current/skin/quick_list_messages.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_list_rows.h"
#include "current/skin/skin_list_sorts.h"
#include "current/skin/skin_page_setup.h"
#include "current/skin/skin_page_styles.h"
#include "current/skin/skin_warning.h"
#include "current/skin/skin_window_helpers.h"
#include "current/skin/skin_wizard_navigation.h"
#include "current/skin/survey_page_windows.h"
#include "current/skin/tab_serial_dialog.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/win_app.h"

#include "brennicimg/brennic_ids.h"

namespace {

constexpr int kSlotSearching = 94; // IDS_VAL_SEARCHING
constexpr int kSlotInfrastructure = 98;
constexpr int kSlotAdHoc = 99;

constexpr SkinTextStyle kScanTitleStyle = {"Arial", -12, 800, RGB(152, 152, 152)};

// Entry i is bound to m_texts[i], and a static_assert in OnInitDialog ties the number of entries
// to kTextCount. The last number of each entry is the language table slot of its text.
const SkinTextBinding kEditorTexts[] = {
    {IDC_PROFEDIT_TITLE, &kSkinTitleStyle, 84},  // IDS_LAB_ADDPROFILE_PAGE
    {IDC_PROFEDIT_TITLE2, &kScanTitleStyle, 85}, // IDS_LAB_SCANINFO_PAGE
    {IDC_PROFEDIT_LABEL_NAME, &kSkinLabelStyle, 4},
    {IDC_PROFEDIT_LABEL_SSID, &kSkinLabelStyle, 20},
    {IDC_PROFEDIT_LABEL_TYPE, &kSkinLabelStyle, 7},
    {IDC_PROFEDIT_HINT, &kSkinValueStyle, 88},  // IDS_LAB_INFRA_TEXT
    {IDC_PROFEDIT_HINT2, &kSkinValueStyle, 89}, // IDS_LAB_IADHOC_TEXT
};

// Column 0 is the picture cell and column 1 the SSID. OnGetCellInfo depends on this order, and
// kColumnCount must follow the number of entries.
const SkinListColumn kColumns[] = {{"", 0.24}, {"SSID", 0.66}};
constexpr int kColumnCount = 2;
constexpr int kListImageGrowth = 24;

std::string Text(const CString& text) {
    return text.GetString();
}

// Null while there is no classic view. The page may also exist without a window, so callers test
// m_hWnd too.
CNetworkProperty* NetworkProperty() {
    return g_pStationSetView ? &g_pStationSetView->m_networkProperty : nullptr;
}

// Selects the entry of that exact text in one of the network-properties page's lists.
void SelectEntry(CNetworkProperty& editor, int listId, const char* text) {
    CComboBox list;
    // A null text means there is no choice to make and leaves the list as it is. Attach fails on a
    // null handle, which covers a missing control.
    if (!text || !list.Attach(::GetDlgItem(editor.m_hWnd, listId)))
        return;
    SelectComboEntryByText(list, text);
    // Without this the temporary object's destructor would destroy the combo box of the classic
    // page.
    list.Detach();
}

std::string DebugSwitchSetting(const char* key, const char* defaultText) {
    return ReadIniText(g_settingsIniPath, g_uiConfigSection.c_str(), key, defaultText);
}

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageProfileCtrlDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageProfileCtrlDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_PROFEDIT_NEXT, OnNext)
ON_BN_CLICKED(IDC_PROFEDIT_EXIT, OnExit)
ON_BN_CLICKED(IDC_PROFEDIT_SCAN, OnScan)
ON_BN_CLICKED(IDC_PROFEDIT_SELECT, OnSelect)
ON_MESSAGE(WM_QUICKLIST_GETCELLINFO, OnGetCellInfo)
ON_MESSAGE(WM_SITESURVEY_DONE, OnSurveyDone)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_PROFEDIT_LIST, OnColumnClick)
END_MESSAGE_MAP()

CBrennicPageProfileCtrlDlg::CBrennicPageProfileCtrlDlg() : CSkinPageDialog(IDD_SKIN_PROFILE_EDIT) {}

// Binds the template's controls to the skinned members and sets up the empty list. Field contents
// are not loaded here but at every showing, in OnShowWindow.
BOOL CBrennicPageProfileCtrlDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kEditorTexts / sizeof kEditorTexts[0] == kTextCount);
    BindSkinTexts(*this, m_texts, kEditorTexts, kTextCount);
    const struct {
        CRadioButton* radio;
        int id;
        int slot;
    } kRadios[] = {{&m_rbInfrastructure, IDC_PROFEDIT_INFRA, kSlotInfrastructure},
                   {&m_rbAdHoc, IDC_PROFEDIT_ADHOC, kSlotAdHoc}};
    LOGFONTA radioFont = SkinLogFont(kSkinLabelStyle);
    for (const auto& r : kRadios) {
        // A radio button that is not in the template is skipped and keeps a null m_hWnd, which
        // InfrastructureChecked and SetNetworkType test for.
        if (!r.radio->SubclassDlgItem(r.id, this))
            continue;
        r.radio->SetTextColorAndFont(&radioFont, kSkinLabelStyle.colour);
        r.radio->SetWindowText(g_SkinLanguageTable.Text(r.slot).c_str());
    }
    const SkinButtonBinding kButtons[] = {
        {&m_btnNext, IDC_PROFEDIT_NEXT, IDB_SKIN_BTN_NEXT_HOVER, IDB_SKIN_BTN_NEXT},
        {&m_btnExit, IDC_PROFEDIT_EXIT, IDB_SKIN_BTN_EXIT_HOVER, IDB_SKIN_BTN_EXIT},
        {&m_btnScan, IDC_PROFEDIT_SCAN, IDB_SKIN_BTN_SCAN_HOVER, IDB_SKIN_BTN_SCAN},
        {&m_btnSelect, IDC_PROFEDIT_SELECT, IDB_SKIN_BTN_SELECT_HOVER, IDB_SKIN_BTN_SELECT},
    };
    // The pictures come from the current resource module, which is the skin library while the main
    // window creates its pages inside a SkinResourceScope.
    BindSkinButtons(*this, kButtons, sizeof kButtons / sizeof kButtons[0], AfxGetResourceHandle());

    // The survey worker finds this page by its window while it is the visible one.
    PublishSurveyPageWindow(SurveyPage::ProfileEditor, m_hWnd);
    SetUpSkinPageList(*this, IDC_PROFEDIT_LIST, m_lcNetworks, m_imageList, kListImageGrowth, kColumns,
                      kColumnCount);
    // The limits hold for typing and pasting only; text set by the program through SetDlgItemText
    // is not cut.
    SendDlgItemMessage(IDC_PROFEDIT_NAME, EM_LIMITTEXT, kNameLimit);
    SendDlgItemMessage(IDC_PROFEDIT_SSID, EM_LIMITTEXT, kSsidLimit);
    return TRUE;
}

void CBrennicPageProfileCtrlDlg::OnDestroy() {
    // Withdrawn before the window is gone, so that the survey does not look up a dead handle.
    PublishSurveyPageWindow(SurveyPage::ProfileEditor, nullptr);
    CSkinPageDialog::OnDestroy();
}

// Every showing (Add, Edit, or Back from the wizard) shows what the network-properties page
// holds by then, and surveys anew.
void CBrennicPageProfileCtrlDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    if (!bShow)
        return;
    // Overwrites the entries, so text that Next or Select has not stored is lost when the page is
    // shown again. Hiding the page stores nothing.
    LoadFromNetworkProperty();
    OnScan();
}

CString CBrennicPageProfileCtrlDlg::FieldText(int id) const {
    CString text;
    // Gives an empty text before the window exists.
    if (m_hWnd)
        GetDlgItemText(id, text);
    return text;
}

// False also while the radio button is not attached. StoreToNetworkProperty and OnNext treat every
// false as ad hoc.
bool CBrennicPageProfileCtrlDlg::InfrastructureChecked() const {
    return m_rbInfrastructure.m_hWnd && m_rbInfrastructure.GetCheck() == BST_CHECKED;
}

// Both buttons are set explicitly, because SetCheck, unlike a click, does not clear the other
// button of the group.
void CBrennicPageProfileCtrlDlg::SetNetworkType(bool adHoc) {
    if (m_rbAdHoc.m_hWnd)
        m_rbAdHoc.SetCheck(adHoc ? BST_CHECKED : BST_UNCHECKED);
    if (m_rbInfrastructure.m_hWnd)
        m_rbInfrastructure.SetCheck(adHoc ? BST_UNCHECKED : BST_CHECKED);
}

void CBrennicPageProfileCtrlDlg::LoadFromNetworkProperty() {
    CNetworkProperty* editor = NetworkProperty();
    // Without the classic page the fields keep what they show.
    if (!editor || !editor->m_hWnd)
        return;
    CString name;
    CString ssid;
    editor->GetDlgItemText(IDC_NP_PROFILE_NAME, name);
    editor->GetDlgItemText(IDC_NP_SSID, ssid);
    // The language table's placeholder texts are passed along with the stored ones, so the rules
    // for what to show stay in profile_editor_rules.
    SetDlgItemText(
        IDC_PROFEDIT_NAME,
        EditorShownName(Text(name), g_SkinLanguageTable.Text(SkinLanguageTable::kPlaceholderProfileName))
            .c_str());
    SetDlgItemText(
        IDC_PROFEDIT_SSID,
        EditorShownSsid(Text(ssid), g_SkinLanguageTable.Text(SkinLanguageTable::kPlaceholderSsid)).c_str());
    SetNetworkType(editor->IsDlgButtonChecked(IDC_NP_AD_HOC) == BST_CHECKED);
}

void CBrennicPageProfileCtrlDlg::StoreToNetworkProperty() {
    CNetworkProperty* editor = NetworkProperty();
    if (!editor || !editor->m_hWnd)
        return;
    editor->SetDlgItemText(IDC_NP_PROFILE_NAME, FieldText(IDC_PROFEDIT_NAME));
    editor->SetDlgItemText(IDC_NP_SSID, FieldText(IDC_PROFEDIT_SSID));
    editor->CheckDlgButton(IDC_NP_AD_HOC, InfrastructureChecked() ? BST_UNCHECKED : BST_CHECKED);
    // CheckDlgButton sends no click notification, so the handler is called by hand. It has to
    // follow the check, whose new state it can then read.
    editor->OnAdHoc();
}

void CBrennicPageProfileCtrlDlg::RedrawScanList() {
    RedrawSkinPageList(m_lcNetworks, static_cast<int>(m_scanRows.size()));
}

// The classic tab surveys on its worker; its rows come back with WM_SITESURVEY_DONE.
void CBrennicPageProfileCtrlDlg::OnScan() {
    if (g_pStationSetView)
        g_pStationSetView->m_availableNetworkPage.SurveyForSkinnedPage();
    // The old rows go at once, so a result of the last survey can be neither shown nor selected
    // while the new one runs.
    m_scanRows.clear();
    m_scanValid = 0;
    RedrawScanList();
}

LRESULT CBrennicPageProfileCtrlDlg::OnSurveyDone(WPARAM, LPARAM) {
    // Set even if the survey found nothing: an empty list then replaces the searching text.
    m_scanValid = 1;
    if (g_pStationSetView)
        m_scanRows = g_pStationSetView->m_availableNetworkPage.m_rows;
    else
        m_scanRows.clear();
    RedrawScanList();
    return 0;
}

// The list asks for each cell as it draws. Returning without filling the structure leaves the cell
// as it was passed in, which is what happens for a null pointer, a foreign column or a row outside
// the copy: with three rows, index 3 is refused.
LRESULT CBrennicPageProfileCtrlDlg::OnGetCellInfo(WPARAM, LPARAM lParam) {
    auto* info = reinterpret_cast<QuickListCellInfo*>(lParam);
    if (!info || info->column < 0 || info->column >= kColumnCount)
        return 0;
    // Tested before the row range, because m_scanRows is empty during a survey and the range test
    // would suppress the searching text.
    if (!m_scanValid) {
        info->text = info->column == 1 ? g_SkinLanguageTable.Text(kSlotSearching).c_str() : "";
        info->tooltip = "";
        info->noSelection = 1;
        return 0;
    }
    if (info->row < 0 || info->row >= static_cast<int>(m_scanRows.size()))
        return 0;
    const SiteSurveyRow& row = m_scanRows[static_cast<size_t>(info->row)];
    if (info->column == 0) {
        FillSurveyImageCell(*info, row, m_imageList);
    } else {
        info->text = row.ssid;
        info->tooltip = row.ssid;
    }
    // Runs for both columns, so the row of the connected network is coloured as a whole.
    ColourListCell(*info, row.connected != 0);
    return 0;
}

void CBrennicPageProfileCtrlDlg::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult) {
    if (pResult)
        *pResult = 0;
    const auto* click = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // Only a column that maps to the SSID key sorts; a click on any other is ignored and does not
    // flip the direction.
    if (!click || !m_scanValid || m_scanRows.empty() || ScanListSortKey(click->iSubItem) != SortKey::Ssid)
        return;
    SortRows(
        m_scanRows, [](const SiteSurveyRow& r) { return Text(r.ssid); }, SortsAscending(m_sortDirection));
    // Changed after sorting, so the member holds the direction for the next click.
    m_sortDirection = NextSortDirection(m_sortDirection);
    RedrawScanList();
}

void CBrennicPageProfileCtrlDlg::OnSelect() {
    // GetNextItem starts before the first row and gives -1 if nothing is selected, which the range
    // test below turns away. All conditions are checked before anything is written.
    const int selected = m_lcNetworks.m_hWnd ? m_lcNetworks.GetNextItem(-1, LVNI_SELECTED) : -1;
    CNetworkProperty* editor = NetworkProperty();
    if (!m_scanValid || selected < 0 || selected >= static_cast<int>(m_scanRows.size()) || !editor ||
        !editor->m_hWnd)
        return;
    // A copy, not a reference: the classic page's handlers run below, and the values must hold
    // even if the rows were replaced meanwhile.
    const SiteSurveyRow row = m_scanRows[static_cast<size_t>(selected)];
    // Type 1 is taken as infrastructure and every other value as ad hoc. With type 0, for example,
    // the ad hoc button and the classic check box are both set.
    const bool adHoc = row.type != 1;
    SetDlgItemText(IDC_PROFEDIT_SSID, row.ssid);
    editor->SetDlgItemText(IDC_NP_SSID, row.ssid);
    SetNetworkType(adHoc);
    editor->CheckDlgButton(IDC_NP_AD_HOC, adHoc ? BST_CHECKED : BST_UNCHECKED);
    editor->OnAdHoc();
    const EditorSecurityChoice choice =
        SelectChoiceOfNetwork(*g_pSecurityNames, Text(row.authentication), Text(row.cipher), adHoc);
    // Setting a combo box from code sends no selection notification, so each handler is called
    // after its choice. Authentication goes first, so whatever its handler does to the encryption
    // list is done before an entry is looked up there.
    SelectEntry(*editor, IDC_NP_AUTHENTICATION, choice.authentication);
    editor->OnAuthenticationSelChange();
    SelectEntry(*editor, IDC_NP_ENCRYPTION, choice.encryption);
    editor->OnEncryptionSelChange();
}

BOOL CBrennicPageProfileCtrlDlg::ValidateEntries() {
    // Without the profile page the check runs as for an edit, with no known names and an empty
    // edited name.
    const CBrennicPageProfileDlg* list = g_pMainUIDlg ? g_pMainUIDlg->m_pProfilePage : nullptr;
    const bool adding = list && list->m_editorMode == CBrennicPageProfileDlg::kEditorAdd;
    const EditorCheck check = CheckEditorEntries(
        Text(FieldText(IDC_PROFEDIT_NAME)), Text(FieldText(IDC_PROFEDIT_SSID)), adding,
        list ? list->ShownNames() : std::vector<std::string>(), list ? list->m_editedName : "");
    // A null key means that the entries passed. Otherwise it names the warning text, and the user
    // stays on this page.
    if (const char* key = EditorCheckTextKey(check)) {
        ShowSkinWarning(g_SkinLanguageTable.TextOfKey(key).c_str());
        return FALSE;
    }
    return TRUE;
}

void CBrennicPageProfileCtrlDlg::OnNext() {
    if (!ValidateEntries())
        return;
    // Stored before the page changes, so the wizard's later steps find the new values in the
    // classic page, and Back reloads the same ones.
    StoreToNetworkProperty();
    CBrennicPageMainUIDlg* main = g_pMainUIDlg;
    if (!main || !g_pTabSerialDialog)
        return;
    // Pushed before the next page is shown, so that Back can return here. Infrastructure goes on
    // to the security type page, ad hoc to the wireless settings.
    g_pTabSerialDialog->PushPage(this);
    main->SetBackground(main->m_hbmWizard);
    if (InfrastructureChecked())
        g_pTabSerialDialog->ShowPage(main->m_pSecurityTypePage);
    else
        g_pTabSerialDialog->ShowPage(main->m_pWirelessSettingPage);
}

void CBrennicPageProfileCtrlDlg::OnExit() {
    const std::string word = DebugSwitchSetting(kDebugWordKey, kDebugButtonWord);
    const std::string code = DebugSwitchSetting(kDebugCodeKey, kDebugButtonCode);
    // The tests run from left to right, so the question appears only after the name and SSID match
    // the two settings, and the button is touched only after Yes. Whatever the outcome, the wizard
    // is left afterwards and nothing is stored in the classic page.
    if (IsDebugButtonSwitch(Text(FieldText(IDC_PROFEDIT_NAME)), Text(FieldText(IDC_PROFEDIT_SSID)), word,
                            code) &&
        AfxMessageBox(kDebugButtonQuestion, MB_YESNO) == IDYES && g_pMainUIDlg &&
        g_pMainUIDlg->m_btnMore.m_hWnd)
        g_pMainUIDlg->m_btnMore.ShowWindow(SW_SHOW);
    SkinWizardExit();
}
