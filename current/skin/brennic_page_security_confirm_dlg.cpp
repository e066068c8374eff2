/*
 * Shows a summary of what the classic network-properties page holds and finishes the wizard. The
 * values are read anew whenever the page is shown, and the page keeps no copy beyond the texts on
 * screen. Save looks at the first page on the stack to learn where the wizard was started, and
 * picks its action from that. Back and Exit go through the shared wizard navigation.
 */
#include "current/skin/brennic_page_security_confirm_dlg.h"

#include "current/pages/network_property.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/brennic_page_security_type_dlg.h"
#include "current/skin/security_wizard_rules.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_wizard_navigation.h"
#include "current/skin/wizard_network_property.h"

#include "brennicimg/brennic_ids.h"

namespace {

// The order follows the value entries of kTexts: value i is shown in m_texts[4 + i], so kSecurity
// (3) lands on index 7, and the title follows at 8.
enum Value { kSsid, kNetworkType, kChannel, kSecurity, kValueCount };
constexpr int kFirstValue = 4;

const WizardText kTexts[] = {
    {IDC_CONFIRM_LABEL_SSID, &kSkinLabelStyle, "IDS_LAB_SSID"},
    {IDC_CONFIRM_LABEL_TYPE, &kSkinLabelStyle, "IDS_LAB_NETWORK_TYPE"},
    {IDC_CONFIRM_LABEL_CHANNEL, &kSkinLabelStyle, "IDS_LAB_CHANNEL"},
    {IDC_CONFIRM_LABEL_SECURITY, &kSkinLabelStyle, "IDS_LAB_SECURITY"},
    {IDC_CONFIRM_VALUE_SSID, &kSkinValueStyle, nullptr},
    {IDC_CONFIRM_VALUE_TYPE, &kSkinValueStyle, nullptr},
    {IDC_CONFIRM_VALUE_CHANNEL, &kSkinValueStyle, nullptr},
    {IDC_CONFIRM_VALUE_SECURITY, &kSkinValueStyle, nullptr},
    {IDC_CONFIRM_TITLE, &kSkinTitleStyle, "IDS_LAB_CONFIRM_SAVE"},
};

// Compares the page with the main window's own pages by pointer. With no main window, an empty
// stack or an unknown page the result is Other.
WizardStart StartOf(CWnd* firstPage) {
    CBrennicPageMainUIDlg* main = g_pMainUIDlg;
    if (!main || !firstPage)
        return WizardStart::Other;
    if (firstPage == main->m_pProfilePage)
        return WizardStart::ProfileList;
    if (firstPage == main->m_pSiteSurveyPage)
        return WizardStart::SiteSurvey;
    return WizardStart::Other;
}

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageSecurityConfirmDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageSecurityConfirmDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_BN_CLICKED(IDC_CONFIRM_BACK, OnBack)
ON_BN_CLICKED(IDC_CONFIRM_SAVE, OnSave)
ON_BN_CLICKED(IDC_CONFIRM_EXIT, OnExit)
END_MESSAGE_MAP()

CBrennicPageSecurityConfirmDlg::CBrennicPageSecurityConfirmDlg()
    : CSkinPageDialog(IDD_SKIN_SECURITY_CONFIRM) {}

BOOL CBrennicPageSecurityConfirmDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kTexts / sizeof kTexts[0] == kTextCount);
    // Four labels, four values and the title: 4 + 4 + 1 = 9. A value added to the enum but not to
    // the table stops the build here.
    static_assert(kFirstValue + kValueCount + 1 == kTextCount);
    BindWizardTexts(*this, m_texts, kTexts, kTextCount);
    const SkinButtonBinding buttons[] = {
        {&m_btnBack, IDC_CONFIRM_BACK, IDB_SKIN_BTN_BACK_HOVER, IDB_SKIN_BTN_BACK},
        {&m_btnSave, IDC_CONFIRM_SAVE, IDB_SKIN_BTN_SAVE_HOVER, IDB_SKIN_BTN_SAVE},
        {&m_btnExit, IDC_CONFIRM_EXIT, IDB_SKIN_BTN_EXIT_HOVER, IDB_SKIN_BTN_EXIT},
    };
    BindSkinButtons(*this, buttons, 3, AfxGetResourceHandle());
    return TRUE;
}

// Filling happens here and not in OnInitDialog because the user can go back, change an entry and
// return to the same window.
void CBrennicPageSecurityConfirmDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    CNetworkProperty* editor = WizardNetworkProperty();
    if (!bShow || !editor)
        return;
    const bool adHoc = PropertyChecked(*editor, IDC_NP_AD_HOC);
    std::string values[kValueCount];
    values[kSsid] = PropertyText(*editor, IDC_NP_SSID);
    // Without the security type page the security value stays empty.
    if (g_pMainUIDlg && g_pMainUIDlg->m_pSecurityTypePage)
        values[kSecurity] = g_pMainUIDlg->m_pSecurityTypePage->SelectedTypeText();
    values[kNetworkType] = g_SkinLanguageTable.TextOfKey(ConfirmNetworkTypeKey(adHoc));
    // The channel chosen in the classic page counts only for an ad hoc network; an infrastructure
    // network shows the automatic text whatever is selected there.
    values[kChannel] = adHoc ? PropertySelectedText(*editor, IDC_NP_CHANNEL)
                             : g_SkinLanguageTable.TextOfKey(kConfirmAutoChannelKey);
    for (int i = 0; i < kValueCount; ++i)
        m_texts[kFirstValue + i].SetText(values[i].c_str());
}

// A refused store keeps the wizard where it is: nothing is linked, Back still works.
void CBrennicPageSecurityConfirmDlg::OnSave() {
    if (!g_pTabSerialDialog)
        return;
    // The start must be read before any branch pops the pages, because it comes from the stack.
    switch (SaveStepOf(StartOf(g_pTabSerialDialog->FirstPushedPage()))) {
    case SaveStep::ShowActivation:
        g_pTabSerialDialog->PopAllPages();
        g_pTabSerialDialog->ShowPage(g_pMainUIDlg->m_pSecuritySetOKPage);
        break;
    case SaveStep::StoreAndLink:
        // The popping is handed over as a callback instead of being done beforehand, so the stack
        // is still intact while the store can be refused.
        StoreAndLinkWizardProfile([] { g_pTabSerialDialog->PopAllPages(); });
        break;
    case SaveStep::Stay:
        g_pTabSerialDialog->PopAllPages();
        break;
    }
}

void CBrennicPageSecurityConfirmDlg::OnBack() {
    SkinWizardBack();
}

void CBrennicPageSecurityConfirmDlg::OnExit() {
    SkinWizardExit();
}
