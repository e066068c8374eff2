// CBrennicPageSecurityPskDlg: the wizard page of a WPA-PSK or WPA2-PSK profile's cipher and
// pre-shared key (a passphrase of 8 to 63 characters, or the key itself as 64 hexadecimal
// digits). Next checks the key and writes both into the network-properties page, which derives
// the key from a passphrase when it stores the profile.
#pragma once

#include "current/skin/russian_font_combo_box.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "current/skin/wizard_network_property.h"
#include "platform/mfc/basic_controls.h"

class CBrennicPageSecurityPskDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityPskDlg)
public:
    CBrennicPageSecurityPskDlg();
    BOOL OnInitDialog() override;

    afx_msg void OnBack();
    afx_msg void OnNext();
    afx_msg void OnExit();

    CRussianFontComboBox m_cbEncryption;
    CEdit m_edKey;

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 3; // two labels, title
    CTransparentStatic m_texts[kTextCount];
    WizardNavigationButtons m_buttons;
};
