/*
 * Lets the user choose a security type and turns it into authentication and encryption entries of
 * the network-properties page. Each showing rebuilds the list together with m_types, which maps a
 * list position to a type; Next uses that map to apply the type and to pick the following page.
 * Back handles the page history itself, because the background depends on the page returned to.
 */
#include "current/skin/brennic_page_security_type_dlg.h"

#include "current/pages/network_property.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/security_names.h"
#include "current/skin/security_wizard_rules.h"
#include "current/skin/skin_window_helpers.h"
#include "current/skin/skin_wizard_navigation.h"
#include "current/skin/wizard_network_property.h"

#include "brennicimg/brennic_ids.h"

namespace {

constexpr SkinTextStyle kTypeLabelStyle = {"Tahoma", -12, 800, kSkinTextGrey};

const WizardText kTexts[] = {
    {IDC_SECTYPE_LABEL, &kTypeLabelStyle, "IDS_LAB_SECURITY"},
    {IDC_SECTYPE_TITLE, &kSkinTitleStyle, "IDS_LAB_SECSET_PAGE"},
};

// Turns the page named by the wizard rules into its window. The pointers are read from the main
// window at each call, so none is cached here; the result is null when there is no main window or
// no case matches.
CWnd* WizardPageWindow(WizardPage page) {
    CBrennicPageMainUIDlg* main = g_pMainUIDlg;
    if (!main)
        return nullptr;
    switch (page) {
    case WizardPage::Wep:
        return main->m_pSecurityWepPage;
    case WizardPage::PreSharedKey:
        return main->m_pSecurityPskPage;
    case WizardPage::Tls:
        return main->m_pSecurityTlsPage;
    case WizardPage::Confirmation:
        return main->m_pSecurityConfirmPage;
    case WizardPage::SecurityType:
        return main->m_pSecurityTypePage;
    case WizardPage::WirelessSetting:
        return main->m_pWirelessSettingPage;
    }
    return nullptr;
}

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageSecurityTypeDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageSecurityTypeDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_BN_CLICKED(IDC_SECTYPE_BACK, OnBack)
ON_BN_CLICKED(IDC_SECTYPE_NEXT, OnNext)
ON_BN_CLICKED(IDC_SECTYPE_EXIT, OnExit)
END_MESSAGE_MAP()

CBrennicPageSecurityTypeDlg::CBrennicPageSecurityTypeDlg() : CSkinPageDialog(IDD_SKIN_SECURITY_TYPE) {}

BOOL CBrennicPageSecurityTypeDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kTexts / sizeof kTexts[0] == kTextCount);
    BindWizardTexts(*this, m_texts, kTexts, kTextCount);
    m_buttons.Bind(*this, IDC_SECTYPE_BACK, IDC_SECTYPE_NEXT, IDC_SECTYPE_EXIT);
    m_cbSecurity.SubclassDlgItem(IDC_SECTYPE_LIST, this);
    return TRUE;
}

// The types the profile may take, with the one the network-properties page holds selected.
void CBrennicPageSecurityTypeDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    CNetworkProperty* editor = WizardNetworkProperty();
    if (!bShow || !editor || !m_cbSecurity.m_hWnd)
        return;
    // The ad hoc setting may have changed since the last showing, so list and m_types are rebuilt
    // together. Entry i of the list must stay m_types[i]: for an ad hoc profile both hold two
    // items, and selection 1 means m_types[1].
    m_cbSecurity.ResetContent();
    m_types = SecurityTypeList(PropertyChecked(*editor, IDC_NP_AD_HOC));
    for (int type : m_types)
        m_cbSecurity.AddString((*g_pSecurityNames)[type].c_str());
    // Authentication and encryption together identify the type. The result is an index into the
    // security names, not a list position, which is why the entry is then selected by its text.
    const int preselected = PreselectedSecurityType(PropertySelectedText(*editor, IDC_NP_AUTHENTICATION),
                                                    PropertySelectedText(*editor, IDC_NP_ENCRYPTION));
    SelectComboEntryByText(m_cbSecurity, (*g_pSecurityNames)[preselected].c_str());
}

std::string CBrennicPageSecurityTypeDlg::SelectedTypeText() const {
    return m_cbSecurity.m_hWnd ? SelectedComboText(m_cbSecurity) : std::string();
}

void CBrennicPageSecurityTypeDlg::OnNext() {
    // Both a missing list window and an empty selection give -1, which the range check turns away;
    // with seven types only 0 to 6 pass.
    const int selection = m_cbSecurity.m_hWnd ? m_cbSecurity.GetCurSel() : -1;
    if (selection < 0 || selection >= static_cast<int>(m_types.size()))
        return;
    const int type = m_types[static_cast<size_t>(selection)];
    if (CNetworkProperty* editor = WizardNetworkProperty()) {
        const SecurityTypeEntries entries = EntriesOfSecurityType(type);
        // A null entry means the type does not set that field. Authentication goes first with its
        // handler, so that the encryption chosen afterwards is what remains.
        if (entries.authentication) {
            SelectPropertyEntry(*editor, IDC_NP_AUTHENTICATION, entries.authentication);
            editor->OnAuthenticationSelChange();
        }
        if (entries.encryption) {
            SelectPropertyEntry(*editor, IDC_NP_ENCRYPTION, entries.encryption);
            editor->OnEncryptionSelChange();
        }
    }
    SkinWizardNext(this, WizardPageWindow(PageAfterSecurityType(type)));
}

// Back to the site survey or the profile editor, each over its tab's picture.
void CBrennicPageSecurityTypeDlg::OnBack() {
    if (!g_pTabSerialDialog)
        return;
    // Popping removes the previous page from the history and returns it, so it is called once and
    // the result is used for both the picture and the showing.
    CWnd* previous = g_pTabSerialDialog->PopPage();
    if (CBrennicPageMainUIDlg* main = g_pMainUIDlg) {
        // The test of previous matters: if it and the page member were both null, the comparison
        // alone would match and set a picture for no page. For other pages the background stays as
        // it is.
        if (previous && previous == main->m_pSiteSurveyPage)
            main->SetBackground(main->m_hbmSiteSurvey);
        else if (previous && previous == main->m_pProfileCtrlPage)
            main->SetBackground(main->m_hbmProfile);
    }
    g_pTabSerialDialog->ShowPage(previous);
}

void CBrennicPageSecurityTypeDlg::OnExit() {
    SkinWizardExit();
}
