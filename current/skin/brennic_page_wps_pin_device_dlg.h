// CBrennicPageWpsPinDeviceDlg: the Adapter page's dialog for a session with this device's PIN,
// which it asks the driver library for and shows. Start asks the WPS progress page for a PIN
// session, with any access point when "Automatically select the network" is checked, else with
// one the user chooses first.
#pragma once

#include "current/skin/wps_popup_dialog.h"
#include "svllib/svllib.h"

class CBrennicPageWpsPinDeviceDlg : public CWpsPopupDialog {
public:
    explicit CBrennicPageWpsPinDeviceDlg(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    afx_msg void OnStart();

protected:
    DECLARE_MESSAGE_MAP()

private:
    char m_pin[kSvWpsPinSize] = {};
};
