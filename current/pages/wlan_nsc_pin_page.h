// CWLanNSC_PINPage: the modal PIN WPS dialog (template 190). It shows the PIN in use
// (g_wpsPinText) and runs the PIN session, on the chosen access point when the opener says so.
#pragma once

#include "current/pages/res/pages_resource.h"
#include "current/pages/wps_session_dialog.h"

// The session setup of a PIN dialog from the program's WPS state: the PIN, where it came from,
// and the chosen access point when `apChosen`.
WpsSessionSetup PinSessionSetup(bool apChosen);

class CWLanNSC_PINPage : public CWpsSessionDialog {
public:
    // `apChosen`: g_wpsSelectedSsid and g_wpsSelectedBssid hold the access point to use.
    explicit CWLanNSC_PINPage(bool apChosen, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ShowState(int state, const char* apName) override;

    CFont m_captionFont;
    CFont m_pinFont;
};
