// CBrennicPageSecurityPeapDlg: the skinned wizard's PEAP page, reached from the TLS page's EAP
// type list. Its inner method is TLS (a user certificate copied from the network-properties
// page) or MS-CHAPII (a password); the field of the method shown shares one row. Choosing TLS as
// the EAP type switches back to the TLS page in place; Next writes the entries back.
#pragma once

#include "current/skin/dot1x_page_rules.h"
#include "current/skin/float_button.h"
#include "current/skin/russian_font_combo_box.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "platform/mfc/basic_controls.h"

class CBrennicPageSecurityPeapDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityPeapDlg)
public:
    static constexpr int kLoginNameLimit = 36;
    static constexpr int kPasswordLimit = 64;

    CBrennicPageSecurityPeapDlg();
    BOOL OnInitDialog() override;

    afx_msg void OnEapTypeSelChange();
    afx_msg void OnInnerMethodSelChange();
    afx_msg void OnNext();
    afx_msg void OnBack();
    afx_msg void OnExit();

    CRussianFontComboBox m_cbEncryption;
    CRussianFontComboBox m_cbEapType;
    CEdit m_edLoginName;
    CEdit m_edPassword;
    CRussianFontComboBox m_cbInnerMethod;
    CRussianFontComboBox m_cbCertificate;
    // The method whose layout the page shows.
    InnerMethod m_innerMethod = InnerMethod::Tls;

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 6; // title, five labels
    static constexpr int kCredentialLabel = 4;

    // The inner-method row takes the row of the hidden check box.
    void MoveInnerMethodRowUp();
    // The network-properties inner method takes the method's entry and its handler runs.
    void ChooseInnerMethod(InnerMethod method);
    // Shows the field of the method and fills the entries from the network-properties page.
    void ShowInnerMethodLayout(InnerMethod method);
    void WriteBack();

    CTransparentStatic m_texts[kTextCount];
    CFloatButton m_btnBack;
    CFloatButton m_btnNext;
    CFloatButton m_btnExit;
};
