// CWLanNSC_RegSecInput: the external registrar's security dialog (template 202). It takes the
// SSID, authentication, encryption and key the access point is to run, checks the key, hands
// the settings to the library and opens the progress dialog.
#pragma once

#include "current/engine/wps/wps_registrar.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/dialog.h"

class CWLanNSC_RegSecInput : public CDialog {
public:
    explicit CWLanNSC_RegSecInput(CWnd* pParent = nullptr);

    // While it runs, a WPS dialog is open.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    // Next.
    void OnOK() override;
    afx_msg void OnAuthenticationChange();
    afx_msg void OnEncryptionChange();
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    // Off: no window timers run, here or in the progress dialog; tests send WM_TIMER.
    bool m_runTimers = true;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    RegistrarSecurityChoice ReadChoice();
    // The key error box; false when the key may go.
    bool AcceptKey(const RegistrarSecurityChoice& choice);

    CComboBox m_authentication;
    CComboBox m_encryption;
    CComboBox m_keyIndex;
    CWnd* m_owner;
};
