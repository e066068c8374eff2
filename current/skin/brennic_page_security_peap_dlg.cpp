/*
 * Runs the wizard step for PEAP as a front for the classic network-properties page. On show it
 * loads the entries from there and picks the layout of the inner method: a certificate list for
 * TLS, a password field for MS-CHAP v2. A change of the inner method goes to the classic page at
 * once, while encryption, login name and credential wait until Next has checked them. Choosing
 * EAP-TLS as the EAP type leaves for the TLS page.
 */
#include "current/skin/brennic_page_security_peap_dlg.h"

#include "current/pages/network_property.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/dot1x_page_fields.h"
#include "current/skin/network_property_texts.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_page_styles.h"
#include "current/skin/skin_window_helpers.h"
#include "current/skin/skin_wizard_navigation.h"

#include "brennicimg/brennic_ids.h"

namespace {

const SkinTextBinding kPeapTexts[] = {
    {IDC_PEAP_TITLE, &kSkinTitleStyle, kSlotSecurityPageTitle},
    {IDC_PEAP_LABEL_ENCRYPTION, &kSkinLabelStyle, kSlotEncryptionLabel},
    {IDC_PEAP_LABEL_EAP_TYPE, &kSkinLabelStyle, kSlotEapTypeLabel},
    {IDC_PEAP_LABEL_LOGIN, &kSkinLabelStyle, kSlotLoginNameLabel},
    {IDC_PEAP_LABEL_CREDENTIAL, &kSkinLabelStyle, kNoSkinSlot},
    {IDC_PEAP_LABEL_INNER_EAP, &kSkinLabelStyle, kSlotInnerMethodLabel},
};

// The bullet, label and list of one row, which have to move together.
const int kInnerMethodRow[] = {IDC_PEAP_BULLET_INNER_EAP, IDC_PEAP_LABEL_INNER_EAP, IDC_PEAP_INNER_EAP};

// The same table texts fill the lists and are compared with the chosen entry, so a choice is
// recognised by its text and not by its position. The pointer belongs to the table.
const char* Name(int index) {
    return (*g_pSecurityNames)[index].c_str();
}

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageSecurityPeapDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageSecurityPeapDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_CBN_SELCHANGE(IDC_PEAP_EAP_TYPE, OnEapTypeSelChange)
ON_CBN_SELCHANGE(IDC_PEAP_INNER_EAP, OnInnerMethodSelChange)
ON_BN_CLICKED(IDC_PEAP_BACK, OnBack)
ON_BN_CLICKED(IDC_PEAP_NEXT, OnNext)
ON_BN_CLICKED(IDC_PEAP_EXIT, OnExit)
END_MESSAGE_MAP()

CBrennicPageSecurityPeapDlg::CBrennicPageSecurityPeapDlg() : CSkinPageDialog(IDD_SKIN_SECURITY_PEAP) {}

BOOL CBrennicPageSecurityPeapDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kPeapTexts / sizeof kPeapTexts[0] == kTextCount);
    BindSkinTexts(*this, m_texts, kPeapTexts, kTextCount);
    m_cbEncryption.SubclassDlgItem(IDC_PEAP_ENCRYPTION, this);
    m_cbEapType.SubclassDlgItem(IDC_PEAP_EAP_TYPE, this);
    m_edLoginName.SubclassDlgItem(IDC_PEAP_LOGIN, this);
    m_edPassword.SubclassDlgItem(IDC_PEAP_PASSWORD, this);
    m_cbInnerMethod.SubclassDlgItem(IDC_PEAP_INNER_EAP, this);
    m_cbCertificate.SubclassDlgItem(IDC_PEAP_CERTIFICATE, this);
    m_btnBack.SubclassDlgItem(IDC_PEAP_BACK, this);
    m_btnNext.SubclassDlgItem(IDC_PEAP_NEXT, this);
    m_btnExit.SubclassDlgItem(IDC_PEAP_EXIT, this);
    SetWizardButtonPictures(m_btnBack, m_btnNext, m_btnExit);

    // These two lists never change and are filled once; the encryption list is filled anew on each
    // show.
    m_cbEapType.AddString(Name(SecurityName::kEapTls));
    m_cbEapType.AddString(Name(SecurityName::kEapPeap));
    m_cbInnerMethod.AddString(Name(SecurityName::kInnerTls));
    m_cbInnerMethod.AddString(Name(SecurityName::kInnerMsChap2));
    MoveInnerMethodRowUp();
    m_edLoginName.SetLimitText(kLoginNameLimit);
    m_edPassword.SetLimitText(kPasswordLimit);
    return TRUE;
}

// Closes the gap left by the hidden check box by moving the row up by the box's height: with a box
// 14 pixels high, a control at 120 goes to 106. Must run just once per window, since each call
// would move the row again.
void CBrennicPageSecurityPeapDlg::MoveInnerMethodRowUp() {
    CWnd* box = GetDlgItem(IDC_PEAP_VALIDATE_SERVER);
    if (!box)
        return;
    box->ShowWindow(SW_HIDE);
    RECT boxRect = {};
    box->GetWindowRect(&boxRect);
    const int height = boxRect.bottom - boxRect.top;
    for (int id : kInnerMethodRow) {
        CWnd* control = GetDlgItem(id);
        if (!control)
            continue;
        RECT rect = {};
        control->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates, but SetWindowPos places a child relative to its
        // parent's client area.
        ScreenToClient(&rect);
        control->SetWindowPos(nullptr, rect.left, rect.top - height, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CBrennicPageSecurityPeapDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    if (!bShow)
        return;
    FillDot1xEncryptionList(m_cbEncryption);
    // The list still stands on EAP-TLS if the user left through it, so PEAP is selected again on
    // each show.
    SelectComboEntryByText(m_cbEapType, Name(SecurityName::kEapPeap));
    const InnerMethodOnShow shown =
        InnerMethodOfEntry(NetworkPropertyList(IDC_NP_TUNNEL).SelectedText().GetString());
    // When the classic page's entry calls for a reset, TLS is also written back there, so that
    // both pages hold the same method.
    if (shown.resetToTls)
        ChooseInnerMethod(InnerMethod::Tls);
    ShowInnerMethodLayout(shown.method);
    SelectComboEntryByText(m_cbInnerMethod, Name(InnerMethodListEntry(shown.method)));
}

// Selecting a combo box entry from code sends no CBN_SELCHANGE, so the classic page's handler is
// called by hand to let it follow the new method.
void CBrennicPageSecurityPeapDlg::ChooseInnerMethod(InnerMethod method) {
    SelectNetworkPropertyEntry(IDC_NP_TUNNEL, InnerMethodNetworkEntry(method));
    if (CNetworkProperty* editor = Dot1xNetworkProperty())
        editor->OnTunnelSelChange();
}

// Password field and certificate list take turns: exactly one is shown, under a label that fits
// it. The method is kept in m_innerMethod because OnNext checks, and WriteBack stores, only what
// belongs to it. Login name and credential come from the classic page.
void CBrennicPageSecurityPeapDlg::ShowInnerMethodLayout(InnerMethod method) {
    m_innerMethod = method;
    const bool tls = method == InnerMethod::Tls;
    m_edPassword.ShowWindow(tls ? SW_HIDE : SW_SHOW);
    m_cbCertificate.ShowWindow(tls ? SW_SHOW : SW_HIDE);
    m_texts[kCredentialLabel].SetText(g_SkinLanguageTable.TextOfKey(InnerMethodLabelKey(method)).c_str());
    m_edLoginName.SetWindowText(NetworkPropertyText(IDC_NP_USER_NAME));
    if (tls)
        CopyCertificateList(m_cbCertificate);
    else
        m_edPassword.SetWindowText(NetworkPropertyText(IDC_NP_PASSWORD));
}

void CBrennicPageSecurityPeapDlg::OnInnerMethodSelChange() {
    CString chosen;
    m_cbInnerMethod.GetWindowText(chosen);
    InnerMethod method;
    if (chosen == Name(SecurityName::kInnerTls))
        method = InnerMethod::Tls;
    else if (chosen == Name(SecurityName::kInnerMsChap2))
        method = InnerMethod::MsChapV2;
    else
        return;
    // The classic page must switch first, because the layout then reads its fields and certificate
    // list. A text that matches neither method has already returned and changes nothing.
    ChooseInnerMethod(method);
    ShowInnerMethodLayout(method);
}

void CBrennicPageSecurityPeapDlg::OnEapTypeSelChange() {
    CString chosen;
    m_cbEapType.GetWindowText(chosen);
    if (chosen == Name(SecurityName::kEapTls) && g_pMainUIDlg)
        SwitchDot1xPageInPlace(kNpEapTls, g_pMainUIDlg->m_pSecurityTlsPage);
}

void CBrennicPageSecurityPeapDlg::OnNext() {
    CString login;
    CString password;
    m_edLoginName.GetWindowText(login);
    m_edPassword.GetWindowText(password);
    // A null result means the entries passed. Both credentials are handed over, and the method
    // tells which one counts; with no certificate chosen GetCurSel gives -1.
    if (const char* failure = CheckPeapPage(login.GetString(), m_innerMethod, m_cbCertificate.GetCurSel(),
                                            m_cbCertificate.GetCount(), password.GetString())) {
        ShowDot1xWarning(failure);
        return;
    }
    // Comes after the check, so a refused entry is not written to the classic page.
    WriteBack();
    if (g_pMainUIDlg)
        SkinWizardNext(this, g_pMainUIDlg->m_pSecurityConfirmPage);
}

void CBrennicPageSecurityPeapDlg::WriteBack() {
    CNetworkProperty* editor = Dot1xNetworkProperty();
    if (!editor)
        return;
    const int encryption = m_cbEncryption.GetCurSel();
    // Written only when changed. The comparison is by position, so both encryption lists must keep
    // the same order: index 1 here has to mean index 1 there.
    if (encryption != NetworkPropertyList(IDC_NP_ENCRYPTION).Selection())
        WriteBackEncryption(encryption);
    CString login;
    m_edLoginName.GetWindowText(login);
    editor->SetDlgItemText(IDC_NP_USER_NAME, login);
    // With TLS the certificate is the credential, and the classic page's password field is left as
    // it is.
    if (m_innerMethod == InnerMethod::Tls) {
        WriteBackCertificate(m_cbCertificate.GetCurSel());
        return;
    }
    CString password;
    m_edPassword.GetWindowText(password);
    editor->SetDlgItemText(IDC_NP_PASSWORD, password);
}

// Leaves without WriteBack: typed entries are not passed on, whereas a changed inner method
// already reached the classic page when it was chosen.
void CBrennicPageSecurityPeapDlg::OnBack() {
    SkinWizardBack();
}

void CBrennicPageSecurityPeapDlg::OnExit() {
    SkinWizardExit();
}
