/*
 * Edits the EAP-TLS settings of a profile held in the network-properties page. Each showing copies
 * the lists and the login name from there and remembers the texts shown; Next checks the entries,
 * writes them back and goes to the confirmation page. Choosing PEAP hands over to the PEAP page at
 * once, without passing through the check or WriteBack.
 */
#include "current/skin/brennic_page_security_tls_dlg.h"

#include "current/pages/network_property.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/dot1x_page_fields.h"
#include "current/skin/dot1x_page_rules.h"
#include "current/skin/network_property_texts.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_page_styles.h"
#include "current/skin/skin_window_helpers.h"
#include "current/skin/skin_wizard_navigation.h"

#include "brennicimg/brennic_ids.h"

namespace {

const SkinTextBinding kTlsTexts[] = {
    {IDC_TLS_TITLE, &kSkinTitleStyle, kSlotSecurityPageTitle},
    {IDC_TLS_LABEL_ENCRYPTION, &kSkinLabelStyle, kSlotEncryptionLabel},
    {IDC_TLS_LABEL_EAP_TYPE, &kSkinLabelStyle, kSlotEapTypeLabel},
    {IDC_TLS_LABEL_LOGIN, &kSkinLabelStyle, kSlotLoginNameLabel},
    {IDC_TLS_LABEL_CERTIFICATE, &kSkinLabelStyle, kSlotCertificateLabel},
};

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageSecurityTlsDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageSecurityTlsDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_CBN_SELCHANGE(IDC_TLS_EAP_TYPE, OnEapTypeSelChange)
ON_BN_CLICKED(IDC_TLS_BACK, OnBack)
ON_BN_CLICKED(IDC_TLS_NEXT, OnNext)
ON_BN_CLICKED(IDC_TLS_EXIT, OnExit)
END_MESSAGE_MAP()

CBrennicPageSecurityTlsDlg::CBrennicPageSecurityTlsDlg() : CSkinPageDialog(IDD_SKIN_SECURITY_TLS) {}

BOOL CBrennicPageSecurityTlsDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kTlsTexts / sizeof kTlsTexts[0] == kTextCount);
    BindSkinTexts(*this, m_texts, kTlsTexts, kTextCount);
    m_cbEncryption.SubclassDlgItem(IDC_TLS_ENCRYPTION, this);
    m_cbEapType.SubclassDlgItem(IDC_TLS_EAP_TYPE, this);
    m_edLoginName.SubclassDlgItem(IDC_TLS_LOGIN, this);
    m_cbCertificate.SubclassDlgItem(IDC_TLS_CERTIFICATE, this);
    // The check box is bound and styled like the labels but hidden, and no code here reads its
    // state.
    if (m_btnValidateServer.SubclassDlgItem(IDC_TLS_VALIDATE_SERVER, this)) {
        LOGFONTA font = SkinLogFont(kSkinLabelStyle);
        m_btnValidateServer.SetTextColorAndFont(&font, kSkinLabelStyle.colour);
        m_btnValidateServer.ShowWindow(SW_HIDE);
    }
    m_btnBack.SubclassDlgItem(IDC_TLS_BACK, this);
    m_btnNext.SubclassDlgItem(IDC_TLS_NEXT, this);
    m_btnExit.SubclassDlgItem(IDC_TLS_EXIT, this);
    SetWizardButtonPictures(m_btnBack, m_btnNext, m_btnExit);
    m_cbEapType.AddString((*g_pSecurityNames)[SecurityName::kEapTls].c_str());
    m_cbEapType.AddString((*g_pSecurityNames)[SecurityName::kEapPeap].c_str());
    return TRUE;
}

void CBrennicPageSecurityTlsDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    if (!bShow)
        return;
    // The lists are refilled at each showing because the network-properties page may have changed
    // since the last one.
    CopyCertificateList(m_cbCertificate);
    m_shownCertificate = m_cbCertificate.GetCurSel();
    FillDot1xEncryptionList(m_cbEncryption);
    // The text is taken only after the list is filled, so that it is the starting value WriteBack
    // compares with.
    m_cbEncryption.GetWindowText(m_shownEncryption);
    // An earlier switch to the PEAP page can leave PEAP selected in this list, so TLS is chosen
    // again whenever the page appears.
    SelectComboEntryByText(m_cbEapType, (*g_pSecurityNames)[SecurityName::kEapTls].c_str());
    m_shownLoginName = NetworkPropertyText(IDC_NP_USER_NAME);
    m_edLoginName.SetWindowText(m_shownLoginName);
}

void CBrennicPageSecurityTlsDlg::OnEapTypeSelChange() {
    CString chosen;
    m_cbEapType.GetWindowText(chosen);
    // The comparison uses the name displayed in this list, while the switch takes the
    // network-properties page's own entry name; the two constants are not interchangeable.
    if (chosen == (*g_pSecurityNames)[SecurityName::kEapPeap].c_str() && g_pMainUIDlg)
        SwitchDot1xPageInPlace(kNpEapPeap, g_pMainUIDlg->m_pSecurityPeapPage);
}

void CBrennicPageSecurityTlsDlg::OnNext() {
    CString login;
    m_edLoginName.GetWindowText(login);
    // A null result means the entries passed. On a failure the page stays open and the
    // network-properties page is left untouched.
    if (const char* failure =
            CheckTlsPage(login.GetString(), m_cbCertificate.GetCurSel(), m_cbCertificate.GetCount())) {
        ShowDot1xWarning(failure);
        return;
    }
    WriteBack();
    if (g_pMainUIDlg)
        SkinWizardNext(this, g_pMainUIDlg->m_pSecurityConfirmPage);
}

// The profile becomes a TLS one: a record that held another EAP type would otherwise keep it
// while this page showed TLS. Choosing the type refills the certificate list with the record's
// choice, so the page's certificate is written after it, with its handler, so that the record
// names the certificate shown.
void CBrennicPageSecurityTlsDlg::WriteBack() {
    CNetworkProperty* editor = Dot1xNetworkProperty();
    if (!editor)
        return;
    SelectNetworkPropertyEntry(IDC_NP_EAP_TYPE, kNpEapTls);
    // Selecting an entry by code sends no CBN_SELCHANGE, so the handler is called directly. It has
    // to run before the certificate is written, or its refill would replace the choice.
    editor->OnEapTypeSelChange();

    CString encryption;
    m_cbEncryption.GetWindowText(encryption);
    // Texts are compared, not edit events: picking another entry and then returning to the first
    // one counts as unchanged, and nothing is written.
    if (encryption != m_shownEncryption)
        WriteBackEncryption(m_cbEncryption.GetCurSel());
    CString login;
    m_edLoginName.GetWindowText(login);
    // The login name follows the same rule and is written after the EAP type handler has run, so a
    // changed name is the last value put into the field.
    if (login != m_shownLoginName)
        editor->SetDlgItemText(IDC_NP_USER_NAME, login);
    WriteBackCertificate(m_cbCertificate.GetCurSel());
}

void CBrennicPageSecurityTlsDlg::OnBack() {
    SkinWizardBack();
}

void CBrennicPageSecurityTlsDlg::OnExit() {
    SkinWizardExit();
}
