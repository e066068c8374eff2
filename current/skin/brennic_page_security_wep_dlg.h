// CBrennicPageSecurityWepDlg: the wizard page of a WEP profile: key size, open or shared-key
// authentication, an optional passphrase that the network-properties page turns into the four
// keys, the transmit key and its key. Showing it sets the network-properties page to WEP; Next
// checks the key and writes it there as hexadecimal key or as ASCII text.
#pragma once

#include "current/skin/russian_font_combo_box.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "current/skin/wizard_network_property.h"
#include "platform/mfc/basic_controls.h"

#include <vector>

class CNetworkProperty;

class CBrennicPageSecurityWepDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityWepDlg)
public:
    CBrennicPageSecurityWepDlg();
    BOOL OnInitDialog() override;

    afx_msg void OnBack();
    afx_msg void OnNext();
    afx_msg void OnExit();
    afx_msg void OnKeySizeChange();
    afx_msg void OnTransmitKeyChange();
    afx_msg void OnPassphraseChange();

    CRussianFontComboBox m_cbKeySize;
    CRussianFontComboBox m_cbAuthentication;
    CRussianFontComboBox m_cbTransmitKey;
    CEdit m_edPassphrase;
    CEdit m_edKey;
    // 1 while emptying the passphrase field on show: the change this causes is not the user's.
    int m_passphraseGuard = 0;

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 6; // five labels, title
    static constexpr int kKeyLabel = 4;

    // The network-properties page set to the chosen authentication type (and WEP for open);
    // onlyChanged leaves entries that already hold the text.
    void ApplyAuthentication(CNetworkProperty& editor, bool onlyChanged);
    void ShowKeyLabel(int transmitKey);
    void ShowPropertyKey(CNetworkProperty& editor);

    CTransparentStatic m_texts[kTextCount];
    WizardNavigationButtons m_buttons;
};
