#include "current/skin/brennic_page_main_ui_dlg.h"

#include "current/engine/runtime/program_messages.h"
#include "current/skin/res/skin_resource.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "platform/mfc/win_app.h"

CBrennicPageMainUIDlg* g_pMainUIDlg = nullptr;

BEGIN_MESSAGE_MAP(CBrennicPageMainUIDlg, CDialog)
ON_BN_CLICKED(IDC_MAIN_UI_MORE, OnMore)
END_MESSAGE_MAP()

CBrennicPageMainUIDlg::CBrennicPageMainUIDlg(CWnd* pOwner) : CDialog(IDD_MAIN_UI, pOwner), m_pOwner(pOwner) {
    LoadSkinSecurityNames();
}

CBrennicPageMainUIDlg::~CBrennicPageMainUIDlg() {
    if (g_pMainUIDlg == this)
        g_pMainUIDlg = nullptr;
}

BOOL CBrennicPageMainUIDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(g_SkinLanguageTable.Text(SkinLanguageTable::kTitle).c_str());
    SetDlgItemText(IDC_MAIN_UI_TEXT, g_SkinLanguageTable.Text(SkinLanguageTable::kTitle).c_str());
    g_pMainUIDlg = this;
    return TRUE;
}

// Closing the skinned window only hides it; the program keeps running behind the tray.
void CBrennicPageMainUIDlg::OnCancel() {
    ShowWindow(SW_HIDE);
}

void CBrennicPageMainUIDlg::OnMore() {
    if (CWnd* frame = AfxGetMainWnd())
        frame->SendMessage(WM_SHOW_CLASSIC_FRAME);
}

int PickNetworkForDefaultProfile(ProfileRecord*) {
    return 0;
}
