/*
 * Dresses a popup dialog and passes a PIN session's settings to the progress page. InitSkin needs
 * the dialog's controls to exist, since it attaches to them by id. AskForPinSession only fills
 * fields of the page reached through g_pMainUIDlg; nothing here starts the session.
 */
#include "current/skin/wps_popup_dialog.h"

#include "current/skin/brennic_page_main_ui_dlg.h"
#include "platform/mfc/win_app.h"

#include "brennicimg/brennic_ids.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CWpsPopupDialog, CSkinPopupDialog)
END_MESSAGE_MAP()

CWpsPopupDialog::CWpsPopupDialog(UINT nIDTemplate, CWnd* pParent)
    : CSkinPopupDialog(nIDTemplate, pParent, IDB_SKIN_DIALOG_BACK, BackgroundFit::Stretched) {}

void CWpsPopupDialog::InitSkin(const SkinTextBinding* texts, int textCount, int startId, int closeId) {
    BindSkinTexts(*this, m_texts, texts, textCount);
    // The dialog is made with the skin library as resource module.
    HINSTANCE skin = AfxGetResourceHandle();
    // Pictures are set only once the button is attached; if that fails, the rest of the setup
    // still runs.
    if (m_btnStart.SubclassDlgItem(startId, this))
        m_btnStart.SetBitmaps(IDB_SKIN_BTN_SAVE_HOVER, IDB_SKIN_BTN_SAVE, skin, 0);
    if (m_btnClose.SubclassDlgItem(closeId, this)) {
        m_btnClose.SetBitmaps(IDB_SKIN_CLOSE_HOVER, IDB_SKIN_CLOSE, skin, 0);
        m_btnClose.SetOptions(TRUE, TRUE, 0);
    }
    LoadBackground();
    CenterOverSkinnedWindow();
}

CBrennicPageWpsLinkStatusDlg* CWpsPopupDialog::ProgressPage() {
    return g_pMainUIDlg ? g_pMainUIDlg->m_pWpsLinkStatusPage : nullptr;
}

void CWpsPopupDialog::AskForPinSession(const char* pin, bool accessPointPin, bool withAccessPoint) {
    CBrennicPageWpsLinkStatusDlg* progress = ProgressPage();
    // Without the page the request is dropped, and the caller gets no sign of it.
    if (!progress)
        return;
    progress->m_method = kWpsPageMethodPin;
    progress->m_accessPointPin = accessPointPin;
    progress->m_withAccessPoint = withAccessPoint;
    // strncpy adds no terminator when the PIN fills the count, so the last byte is set separately.
    std::strncpy(progress->m_pin, pin, sizeof progress->m_pin - 1);
    progress->m_pin[sizeof progress->m_pin - 1] = '\0';
}

void CWpsPopupDialog::OnClose() {
    EndDialog(kWpsDialogClosed);
}
