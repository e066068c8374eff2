#include "current/skin/pending_skin_pages.h"

#include "brennicimg/brennic_ids.h"

IMPLEMENT_DYNCREATE(CBrennicPageLinkInfoDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageAdapterDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageSiteSurveyDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageProfileDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageAboutDlg, CSkinPageDialog)
ON_BN_CLICKED(IDC_ABOUT_CLOSE, OnCloseButton)
END_MESSAGE_MAP()

CBrennicPageAboutDlg::CBrennicPageAboutDlg(CWnd* pParent) : CSkinPageDialog(IDD_SKIN_ABOUT, pParent) {}

void CBrennicPageAboutDlg::OnCloseButton() {
    EndDialog(IDOK);
}

IMPLEMENT_DYNCREATE(CBrennicPageWpsAuthenDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageWpsListViewDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageWpsLinkStatusDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageWirelessSettingDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageSecurityWepDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageSecurityTypeDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageSecurityTtlsDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageSecurityTlsDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageSecuritySetOKDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageSecuritySercaDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageSecurityPskDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageSecurityPeapDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageSecurityConfirmDlg, CSkinPageDialog)
IMPLEMENT_DYNCREATE(CBrennicPageProfileCtrlDlg, CSkinPageDialog)
