/*
 * Ends the wizard with a choice between storing and linking the profile or only storing it, both
 * done through the network-properties page. The page loads its picture once at initialization and
 * stretches it over the client area at each paint.
 */
#include "current/skin/brennic_page_security_set_ok_dlg.h"

#include "current/pages/network_property.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/skin_picture.h"
#include "current/skin/wizard_network_property.h"
#include "platform/mfc/dc.h"

#include "brennicimg/brennic_ids.h"

namespace {

const WizardText kMessage = {IDC_SETOK_MESSAGE, &kSkinLabelStyle, "IDS_LAB_CONFIG_OK"};

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageSecuritySetOKDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageSecuritySetOKDlg, CSkinPageDialog)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_SETOK_ACTIVATE_NOW, OnActivateNow)
ON_BN_CLICKED(IDC_SETOK_ACTIVATE_LATER, OnActivateLater)
END_MESSAGE_MAP()

CBrennicPageSecuritySetOKDlg::CBrennicPageSecuritySetOKDlg() : CSkinPageDialog(IDD_SKIN_SECURITY_SET_OK) {}

BOOL CBrennicPageSecuritySetOKDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    BindWizardTexts(*this, &m_message, &kMessage, 1);
    const SkinButtonBinding buttons[] = {
        {&m_btnActivateNow, IDC_SETOK_ACTIVATE_NOW, IDB_SKIN_BTN_ACTIVATE_NOW_HOVER,
         IDB_SKIN_BTN_ACTIVATE_NOW},
        {&m_btnActivateLater, IDC_SETOK_ACTIVATE_LATER, IDB_SKIN_BTN_ACTIVATE_LATER_HOVER,
         IDB_SKIN_BTN_ACTIVATE_LATER},
    };
    BindSkinButtons(*this, buttons, 2, AfxGetResourceHandle());
    // Without the skin library the handle stays empty, and OnPaint then draws no picture.
    if (g_hSkinLibrary)
        m_background = LoadSkinPicture(g_hSkinLibrary, IDB_SKIN_PAGE_ACTIVATION);
    return TRUE;
}

void CBrennicPageSecuritySetOKDlg::OnPaint() {
    // The paint DC must be made before the early return: it validates the update region, and
    // without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    HBITMAP picture = m_background.Get();
    if (!picture)
        return;
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    const SIZE size = PictureSize(picture);
    // The source rectangle is the whole picture, so a 400 by 300 picture in an 800 by 450 client
    // area is stretched 2 times across and 1.5 times down.
    StretchPicture(dc.m_hDC, client, picture, RECT{0, 0, size.cx, size.cy});
}

void CBrennicPageSecuritySetOKDlg::OnActivateNow() {
    StoreAndLinkWizardProfile(nullptr);
}

// Stored, not linked; a refused store keeps this page.
void CBrennicPageSecuritySetOKDlg::OnActivateLater() {
    CNetworkProperty* editor = WizardNetworkProperty();
    if (!editor || !editor->StoreProfile())
        return;
    CBrennicPageMainUIDlg* main = g_pMainUIDlg;
    if (!main || !g_pTabSerialDialog)
        return;
    // The profile is already stored at this point; what follows is only navigation back to the
    // list.
    main->SetBackground(main->m_hbmProfile);
    g_pTabSerialDialog->ShowPage(main->m_pProfilePage);
}
