#include "current/skin/brennic_page_main_ui_dlg.h"

#include "current/engine/runtime/program_messages.h"
#include "current/skin/res/skin_resource.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/brennic_page_link_info_dlg.h"
#include "current/skin/tab_serial_dialog.h"
#include "platform/mfc/win_app.h"

CBrennicPageMainUIDlg* g_pMainUIDlg = nullptr;
CTabSerialDialog* g_pTabSerialDialog = nullptr;
HINSTANCE g_hSkinLibrary = nullptr;
std::atomic<int> g_placeholderNetworkPicked{0};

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

void CBrennicPageMainUIDlg::OnTabLinkInfo() {
    if (!g_pTabSerialDialog)
        return;
    g_pTabSerialDialog->PopAllPages();
    g_pTabSerialDialog->ShowPage(m_pLinkInfoPage);
    SetBackground(m_hbmLinkInfo);
}

int PickNetworkForDefaultProfile(ProfileRecord*) {
    return 0;
}
