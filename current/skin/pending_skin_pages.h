// The skinned pages whose own behaviour is not built yet: each is hosted as the shared skinned
// page on its template, under its own class name, so the main window's page table, the shell
// and the classic pages already name the right classes. A page that gets its own files drops
// its lines here.
#pragma once

#include "current/pages/profile_row.h"
#include "current/skin/skin_page_dialog.h"

#include <vector>

// The Link Info tab's page: its Data Rate dialog, non-null while that runs modally.
class CBrennicPageLinkInfoDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageLinkInfoDlg)
public:
    CDialog* m_pDatarateDlg = nullptr;
};

// The Adapter tab's page: its three Wi-Fi Protected Setup dialogs, non-null while they run.
class CBrennicPageAdapterDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageAdapterDlg)
public:
    CDialog* m_pWpsPbcDlg = nullptr;
    CDialog* m_pWpsPinApDlg = nullptr;
    CDialog* m_pWpsPinDeviceDlg = nullptr;
};

class CBrennicPageSiteSurveyDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSiteSurveyDlg)
};

// The Profile tab's page: the rows the station profile page writes for it. Its list is not
// built yet, so there is nothing to redraw.
class CBrennicPageProfileDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageProfileDlg)
public:
    std::vector<ProfileRow> m_profileRows;
    void RedrawProfileList() {}
};

// The About box, run modally on its own template over the skinned window; only its close
// button ends it.
class CBrennicPageAboutDlg : public CSkinPageDialog {
public:
    explicit CBrennicPageAboutDlg(CWnd* pParent);

protected:
    afx_msg void OnCloseButton();
    DECLARE_MESSAGE_MAP()
};

class CBrennicPageWpsAuthenDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageWpsAuthenDlg)
};
class CBrennicPageWpsListViewDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageWpsListViewDlg)
};
class CBrennicPageWpsLinkStatusDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageWpsLinkStatusDlg)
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
