// CWLanNSC_RegistrarSelect: the external registrar's first dialog (template 203). The user
// chooses to configure an access point or to add a new device to the linked network, then types
// the PIN of the device to configure; Next opens the security dialog (configure) or hands the
// linked network's settings to the library and opens the progress dialog (add a device).
#pragma once

#include <functional>

#include "current/pages/res/pages_resource.h"
#include "platform/mfc/dialog.h"

// Lets the user choose the access point to configure (the select-AP dialog in its registrar
// role): true when one was chosen, which g_wpsSelectedSsid and g_wpsSelectedBssid then hold.
using RegistrarApChooser = std::function<bool(CWnd* owner)>;

class CWLanNSC_RegistrarSelect : public CDialog {
public:
    CWLanNSC_RegistrarSelect(RegistrarApChooser chooseAp, CWnd* pParent = nullptr);

    // While it runs, a WPS dialog is open.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    // Enter runs Next once a function was chosen.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg void OnConfigWirelessNetwork();
    afx_msg void OnAddDevice();
    afx_msg void OnNext();
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    // Off: no window timers run, here or in the dialogs this one opens; tests send WM_TIMER.
    bool m_runTimers = true;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ShowPinRow();
    // Hands the linked network's settings to the library; false when a box said why not.
    bool OfferLinkedNetwork();
    void EndAndRun(CDialog& next);

    RegistrarApChooser m_chooseAp;
    CWnd* m_owner;
};
