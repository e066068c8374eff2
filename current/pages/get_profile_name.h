// CGetProfileName: the "Profile Name" dialog, asking for the name of a profile's copy.
#pragma once

#include "current/pages/res/pages_resource.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/dialog.h"

class CGetProfileName : public CDialog {
public:
    explicit CGetProfileName(CWnd* pParent = nullptr) : CDialog(IDD_GET_PROFILE_NAME, pParent) {}

    BOOL OnInitDialog() override;
    void OnOK() override;

    CEdit m_edit;
    // The entered name, once DoModal returned IDOK.
    CString m_name;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
