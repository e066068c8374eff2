// CBrennicPageSecurityConfirmDlg: the wizard's last page before the profile is stored. It shows
// the SSID, network type, channel and security the wizard set, and Save either stores and links
// the profile at once (a wizard started at the site survey) or leads to the activation page (a
// wizard started at the profile list).
#pragma once

#include "current/skin/float_button.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"

class CBrennicPageSecurityConfirmDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityConfirmDlg)
public:
    CBrennicPageSecurityConfirmDlg();
    BOOL OnInitDialog() override;

    afx_msg void OnBack();
    afx_msg void OnSave();
    afx_msg void OnExit();

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 9; // four labels, four values, title
    CTransparentStatic m_texts[kTextCount];
    CFloatButton m_btnBack;
    CFloatButton m_btnSave;
    CFloatButton m_btnExit;
};
