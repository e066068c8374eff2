/*
 * Moves a profile's cipher and pre-shared key between this wizard page and the network-properties
 * page, whose controls hold the shared state. Each showing reads both values from there, so edits
 * abandoned with Back are replaced at the next showing. Next checks the key before writing
 * anything, then stores cipher, key and confirmation and leads to the confirmation page.
 */
#include "current/skin/brennic_page_security_psk_dlg.h"

#include "current/pages/network_property.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/key_page_rules.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_warning.h"
#include "current/skin/skin_wizard_navigation.h"
#include "current/skin/wizard_network_property.h"

#include "brennicimg/brennic_ids.h"

namespace {

// The limit has to admit the 64-digit key, one character more than the longest passphrase, so the
// length limit alone cannot tell a valid entry from an invalid one.
constexpr int kMaxKeyChars = 64;

const WizardText kTexts[] = {
    {IDC_PSK_LABEL_ENCRYPTION, &kSkinLabelStyle, "IDS_LAB_ENC_TYPE"},
    {IDC_PSK_LABEL_KEY, &kSkinLabelStyle, "IDS_LAB_PRE_KEY"},
    {IDC_PSK_TITLE, &kSkinTitleStyle, "IDS_LAB_SECSET_PAGE"},
};

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageSecurityPskDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageSecurityPskDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_BN_CLICKED(IDC_PSK_BACK, OnBack)
ON_BN_CLICKED(IDC_PSK_NEXT, OnNext)
ON_BN_CLICKED(IDC_PSK_EXIT, OnExit)
END_MESSAGE_MAP()

CBrennicPageSecurityPskDlg::CBrennicPageSecurityPskDlg() : CSkinPageDialog(IDD_SKIN_SECURITY_PSK) {}

BOOL CBrennicPageSecurityPskDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kTexts / sizeof kTexts[0] == kTextCount);
    BindWizardTexts(*this, m_texts, kTexts, kTextCount);
    m_buttons.Bind(*this, IDC_PSK_BACK, IDC_PSK_NEXT, IDC_PSK_EXIT);
    if (m_cbEncryption.SubclassDlgItem(IDC_PSK_ENCRYPTION, this)) {
        // List positions carry meaning here: OnShowWindow sets and OnNext reads a position (0
        // TKIP, 1 AES) that the PskEncryption rules translate, so a new order must be matched
        // there.
        m_cbEncryption.AddString((*g_pSecurityNames)[SecurityName::kCipherTkip].c_str());
        m_cbEncryption.AddString((*g_pSecurityNames)[SecurityName::kCipherAes].c_str());
        m_cbEncryption.SetCurSel(0);
    }
    if (m_edKey.SubclassDlgItem(IDC_PSK_KEY, this))
        m_edKey.SetLimitText(kMaxKeyChars);
    return TRUE;
}

void CBrennicPageSecurityPskDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    CNetworkProperty* editor = WizardNetworkProperty();
    if (!bShow || !editor)
        return;
    // A negative index means the editor's cipher has no counterpart here; the selection then stays
    // as it was, TKIP at first or the choice of an earlier showing.
    const int encryption = PskEncryptionIndex(PropertySelectedText(*editor, IDC_NP_ENCRYPTION));
    if (encryption >= 0)
        m_cbEncryption.SetCurSel(encryption);
    m_edKey.SetWindowText(PropertyText(*editor, IDC_NP_WPA_KEY).c_str());
}

// A failing check writes nothing into the network-properties page.
void CBrennicPageSecurityPskDlg::OnNext() {
    CString text;
    m_edKey.GetWindowText(text);
    const std::string key = text.GetString();
    const PskCheck check = CheckPreSharedKey(key);
    if (check != PskCheck::Ok) {
        ShowSkinWarning(check == PskCheck::NotHex
                            ? CString(kPskNotHexText)
                            : CString(g_SkinLanguageTable.TextOfKey(PskCheckTextKey(check)).c_str()));
        return;
    }
    if (CNetworkProperty* editor = WizardNetworkProperty()) {
        // The handler is run by hand because a combo box sends no CBN_SELCHANGE for a selection
        // made by code.
        if (const char* entry = PskEncryptionEntry(m_cbEncryption.GetCurSel()))
            SelectPropertyEntry(*editor, IDC_NP_ENCRYPTION, entry);
        editor->OnEncryptionSelChange();
        SetPropertyText(*editor, IDC_NP_WPA_KEY, key);
        // The user types the key once on this page, so the confirmation field gets the same text.
        SetPropertyText(*editor, IDC_NP_WPA_KEY_CONFIRM, key);
    }
    if (g_pMainUIDlg)
        SkinWizardNext(this, g_pMainUIDlg->m_pSecurityConfirmPage);
}

void CBrennicPageSecurityPskDlg::OnBack() {
    SkinWizardBack();
}

void CBrennicPageSecurityPskDlg::OnExit() {
    SkinWizardExit();
}
