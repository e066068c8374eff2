// CBrennicPageSecuritySetOKDlg: the activation page after Save of a wizard started at the profile
// list. Activate Now stores and links the profile; Activate Later only stores it and returns to
// the profile list. The page paints its own picture, stretched over its client area.
#pragma once

#include "current/skin/float_button.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "platform/win/gdi.h"

class CBrennicPageSecuritySetOKDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecuritySetOKDlg)
public:
    CBrennicPageSecuritySetOKDlg();
    BOOL OnInitDialog() override;

    afx_msg void OnActivateNow();
    afx_msg void OnActivateLater();

    sv::win::BitmapHandle m_background;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CTransparentStatic m_message;
    CFloatButton m_btnActivateNow;
    CFloatButton m_btnActivateLater;
};
