#include "current/pages/wlan_nsc_pbc_page.h"

namespace {

constexpr int kCaptionFontHeight = 16; // pixels

const WpsDialogText kDialogTexts[] = {
    {0, {"PBCPage", "PBC_Title", "Wi-Fi Protected Setup - PBC method"}},
    {IDC_NSC_PBC_CAPTION, {"PBCPage", "PBC_Title", "Wi-Fi Protected Setup - PBC method"}},
    {IDC_NSC_PBC_HELP,
     {"PBCPage", "PBC_Help",
      "If there is more then one AP on the PBC mode,there will be \"Session Overlap\".Please using PIN "
      "method or "
      "wait for a while push the button again."}},
    {IDC_NSC_PBC_STATUS_LABEL, {"PBCPage", "PBC_Status", "Status :"}},
    {IDC_NSC_PBC_COMPLETE_LABEL, {"PBCPage", "PBC_Complete", "Complete :"}},
    {IDC_NSC_PBC, {"WLanNormalSCPage", "NSC_PBC_STATIC", "PBC"}},
    {IDCANCEL, {"BUTTON", "IDCANCEL", "&Cacnel"}},
};

} // namespace

BEGIN_MESSAGE_MAP(CWLanNSC_PBCPage, CWpsSessionDialog)
ON_BN_CLICKED(IDC_NSC_PBC, OnPbc)
END_MESSAGE_MAP()

CWLanNSC_PBCPage::CWLanNSC_PBCPage(CWnd* pParent)
    : CWpsSessionDialog(IDD_WLAN_NSC_PBC_PAGE, IDC_NSC_PBC_PROGRESS, WpsWindowKind::kPushButton, pParent) {}

BOOL CWLanNSC_PBCPage::OnInitDialog() {
    CDialog::OnInitDialog();
    SetArialFont(m_captionFont, IDC_NSC_PBC_CAPTION, kCaptionFontHeight, true);
    InitSessionDialog(kDialogTexts, sizeof kDialogTexts / sizeof kDialogTexts[0]);
    return TRUE;
}

void CWLanNSC_PBCPage::OnPbc() {
    Session().OnPushButton();
}

void CWLanNSC_PBCPage::ShowState(int state, const char*) {
    if (m_hWnd)
        SetDlgItemText(IDC_NSC_PBC_STATE, WpsTextOf(WpsStateText(state)).c_str());
}
