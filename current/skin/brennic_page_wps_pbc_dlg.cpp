/*
 * Gives the push-button dialog its texts and buttons through the shared popup base, and on Start
 * writes the method into the progress page before closing with kWpsDialogStarted.
 */
#include "current/skin/brennic_page_wps_pbc_dlg.h"

#include "current/skin/brennic_page_main_ui_dlg.h"

#include "brennicimg/brennic_ids.h"

namespace {

const SkinTextBinding kPbcTexts[] = {
    {IDC_PBC_TITLE, &kSkinTitleStyle, kNoSkinSlot},
    {IDC_PBC_HELP, &kSkinLabelStyle, kNoSkinSlot},
};

} // namespace

BEGIN_MESSAGE_MAP(CBrennicPageWpsPBCDlg, CWpsPopupDialog)
ON_BN_CLICKED(IDC_PBC_START, OnStart)
ON_BN_CLICKED(IDC_PBC_CLOSE, OnClose)
END_MESSAGE_MAP()

CBrennicPageWpsPBCDlg::CBrennicPageWpsPBCDlg(CWnd* pParent) : CWpsPopupDialog(IDD_SKIN_WPS_PBC, pParent) {}

BOOL CBrennicPageWpsPBCDlg::OnInitDialog() {
    CWpsPopupDialog::OnInitDialog();
    InitSkin(kPbcTexts, IDC_PBC_START, IDC_PBC_CLOSE);
    return TRUE;
}

// The Windows profiles stay: the session's credential becomes a profile of our own store.
void CBrennicPageWpsPBCDlg::OnStart() {
    // Just m_method is set; nothing else on the progress page is changed here, and the dialog's
    // result is the same without a progress page.
    if (CBrennicPageWpsLinkStatusDlg* progress = ProgressPage())
        progress->m_method = kWpsPageMethodPushButton;
    EndDialog(kWpsDialogStarted);
}
