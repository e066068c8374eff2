/*
 * Sends the page's three buttons to the shared wizard navigation and holds no data of its own, so
 * Next moves on without a check or a write-back.
 */
#include "current/skin/brennic_page_security_ttls_dlg.h"

#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/skin_wizard_navigation.h"

#include "brennicimg/brennic_ids.h"

IMPLEMENT_DYNCREATE(CBrennicPageSecurityTtlsDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageSecurityTtlsDlg, CSkinPageDialog)
ON_BN_CLICKED(IDC_TTLS_BACK, OnBack)
ON_BN_CLICKED(IDC_TTLS_NEXT, OnNext)
ON_BN_CLICKED(IDC_TTLS_EXIT, OnExit)
END_MESSAGE_MAP()

CBrennicPageSecurityTtlsDlg::CBrennicPageSecurityTtlsDlg() : CSkinPageDialog(IDD_SKIN_SECURITY_TTLS) {}

void CBrennicPageSecurityTtlsDlg::OnNext() {
    // The confirmation page is reached through the main window; while that pointer is null the
    // click has no effect.
    if (g_pMainUIDlg)
        SkinWizardNext(this, g_pMainUIDlg->m_pSecurityConfirmPage);
}

void CBrennicPageSecurityTtlsDlg::OnBack() {
    SkinWizardBack();
}

void CBrennicPageSecurityTtlsDlg::OnExit() {
    SkinWizardExitKeepingBackground();
}
