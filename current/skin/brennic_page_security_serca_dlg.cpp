/*
 * Binds the page's static texts to the skin styles and sends its buttons to the shared wizard
 * navigation. Next leads to the confirmation page without checking or storing an entry.
 */
#include "current/skin/brennic_page_security_serca_dlg.h"

#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/skin_page_styles.h"
#include "current/skin/skin_wizard_navigation.h"

#include "brennicimg/brennic_ids.h"

namespace {

const SkinTextBinding kSercaTexts[] = {
    {IDC_SERCA_TITLE, &kSkinTitleStyle, kNoSkinSlot},
    {IDC_SERCA_LABEL_ISSUER, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_SERCA_LABEL_SERVER, &kSkinLabelStyle, kNoSkinSlot},
};

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageSecuritySercaDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageSecuritySercaDlg, CSkinPageDialog)
ON_BN_CLICKED(IDC_SERCA_BACK, OnBack)
ON_BN_CLICKED(IDC_SERCA_NEXT, OnNext)
ON_BN_CLICKED(IDC_SERCA_EXIT, OnExit)
END_MESSAGE_MAP()

CBrennicPageSecuritySercaDlg::CBrennicPageSecuritySercaDlg()
    : CSkinPageDialog(IDD_SKIN_SECURITY_SERVER_CERT) {}

BOOL CBrennicPageSecuritySercaDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    // Binding walks kTextCount elements of both arrays, so a row added to the table without
    // raising the header's count has to stop the build.
    static_assert(sizeof kSercaTexts / sizeof kSercaTexts[0] == kTextCount);
    BindSkinTexts(*this, m_texts, kSercaTexts, kTextCount);
    return TRUE;
}

void CBrennicPageSecuritySercaDlg::OnNext() {
    // The target page is a member of the main window, so without that window Next does nothing.
    if (g_pMainUIDlg)
        SkinWizardNext(this, g_pMainUIDlg->m_pSecurityConfirmPage);
}

void CBrennicPageSecuritySercaDlg::OnBack() {
    SkinWizardBack();
}

void CBrennicPageSecuritySercaDlg::OnExit() {
    SkinWizardExitKeepingBackground();
}
