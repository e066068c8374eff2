// CBrennicPageSecurityTlsDlg: the skinned wizard's EAP-TLS page, shown after the security type
// page for WPA, WPA2 and 802.1X. It offers the encryption of the chosen type, the login name and
// a user certificate copied from the network-properties page, switches to the PEAP page in
// place when PEAP is chosen, and on Next writes back what the user changed.
#pragma once

#include "current/skin/float_button.h"
#include "current/skin/radio_button.h"
#include "current/skin/russian_font_combo_box.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "platform/mfc/basic_controls.h"

class CBrennicPageSecurityTlsDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityTlsDlg)
public:
    CBrennicPageSecurityTlsDlg();
    BOOL OnInitDialog() override;

    afx_msg void OnEapTypeSelChange();
    afx_msg void OnNext();
    afx_msg void OnBack();
    afx_msg void OnExit();

    CRussianFontComboBox m_cbEncryption;
    CRussianFontComboBox m_cbEapType;
    CEdit m_edLoginName;
    CRussianFontComboBox m_cbCertificate;
    CRadioButton m_btnValidateServer;

    // Taken at each showing: Next writes back only what differs from them.
    CString m_shownEncryption;
    CString m_shownLoginName;
    int m_shownCertificate = -1;

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 5; // title and four labels

    void WriteBack();

    CTransparentStatic m_texts[kTextCount];
    CFloatButton m_btnBack;
    CFloatButton m_btnNext;
    CFloatButton m_btnExit;
};
