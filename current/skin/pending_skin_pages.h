// The skinned pages whose own behaviour is not built yet: each is hosted as the shared skinned
// page on its template, under its own class name, so the main window's page table, the shell
// and the classic pages already name the right classes. A page that gets its own files drops
// its lines here.
#pragma once

#include "current/pages/profile_row.h"
#include "current/skin/skin_page_dialog.h"

#include <vector>

// The Profile tab's page: the rows the station profile page writes for it. Its list is not
// built yet, so there is nothing to redraw.
class CBrennicPageProfileDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageProfileDlg)
public:
    std::vector<ProfileRow> m_profileRows;
    void RedrawProfileList() {}
};

class CBrennicPageWpsAuthenDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageWpsAuthenDlg)
};
class CBrennicPageWirelessSettingDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageWirelessSettingDlg)
};
class CBrennicPageSecurityWepDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityWepDlg)
};
class CBrennicPageSecurityTypeDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityTypeDlg)
};
class CBrennicPageSecurityTtlsDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityTtlsDlg)
};
class CBrennicPageSecurityTlsDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityTlsDlg)
};
class CBrennicPageSecuritySetOKDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecuritySetOKDlg)
};
class CBrennicPageSecuritySercaDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecuritySercaDlg)
};
class CBrennicPageSecurityPskDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityPskDlg)
};
class CBrennicPageSecurityPeapDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityPeapDlg)
};
class CBrennicPageSecurityConfirmDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSecurityConfirmDlg)
};
class CBrennicPageProfileCtrlDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageProfileCtrlDlg)
};
