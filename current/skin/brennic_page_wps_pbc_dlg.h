// CBrennicPageWpsPBCDlg: the Adapter page's push-button dialog. Start asks the WPS progress
// page for a push-button session.
#pragma once

#include "current/skin/wps_popup_dialog.h"

class CBrennicPageWpsPBCDlg : public CWpsPopupDialog {
public:
    explicit CBrennicPageWpsPBCDlg(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    afx_msg void OnStart();

protected:
    DECLARE_MESSAGE_MAP()
};
