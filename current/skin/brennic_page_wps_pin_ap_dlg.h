// CBrennicPageWpsPinApDlg: the Adapter page's dialog for a session with the access point's PIN.
// Start checks the PIN typed in (a box tells what is wrong, and the dialog stays); a good PIN
// asks the WPS progress page for a PIN session with an access point the user chooses first.
#pragma once

#include "current/skin/wps_popup_dialog.h"
#include "svllib/svllib.h"

class CBrennicPageWpsPinApDlg : public CWpsPopupDialog {
public:
    explicit CBrennicPageWpsPinApDlg(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    afx_msg void OnStart();
    // Takes the edit's text as the PIN when it is eight digits with their checksum; else shows
    // the box that says why and answers FALSE.
    BOOL CheckPin();

protected:
    DECLARE_MESSAGE_MAP()

private:
    char m_pin[kSvWpsPinSize] = {};
};
