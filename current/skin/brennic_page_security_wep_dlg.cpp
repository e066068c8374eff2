/*
 * Edits the WEP settings of a profile, with the network-properties page acting as the working
 * copy. Showing the page fills the controls from there; changes of key size, transmit key or
 * passphrase are passed on at once, its handlers are run and the resulting key is read back. A key
 * typed by hand stays on this page until Next checks and writes it. m_passphraseGuard separates
 * the page's own clearing of the passphrase field from the user's typing.
 */
#include "current/skin/brennic_page_security_wep_dlg.h"

#include "current/pages/network_property.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/key_page_rules.h"
#include "current/skin/network_property_texts.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_warning.h"
#include "current/skin/skin_wizard_navigation.h"
#include "current/skin/wizard_network_property.h"

#include "brennicimg/brennic_ids.h"

namespace {

constexpr int kMaxPassphraseChars = 64;
// A 128-bit WEP key has 104 secret bits, which makes 26 hexadecimal digits; the 10 digits of a
// 64-bit key and the character forms are shorter.
constexpr int kMaxKeyChars = 26;
const char* const kTransmitKeys[] = {"1", "2", "3", "4"};

// The key label has no text key here because its text depends on the transmit key; ShowKeyLabel
// sets it.
const WizardText kTexts[] = {
    {IDC_WEP_LABEL_ENCRYPTION, &kSkinLabelStyle, "IDS_LAB_WEP"},
    {IDC_WEP_LABEL_AUTH_TYPE, &kSkinLabelStyle, "IDS_LAB_AUTHENTICATION"},
    {IDC_WEP_LABEL_PASSPHRASE, &kSkinLabelStyle, "IDS_LAB_PASSPHRASE"},
    {IDC_WEP_LABEL_TX_KEY, &kSkinLabelStyle, "IDS_LAB_TRANS_KEY"},
    {IDC_WEP_LABEL_KEY, &kSkinLabelStyle, nullptr},
    {IDC_WEP_TITLE, &kSkinTitleStyle, "IDS_LAB_SECURITY_WIRELESS_SETTING"},
};

std::string WindowText(const CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return text.GetString();
}

// Selects the entry and runs the handler, unless onlyChanged and the entry is already chosen.
void SetPropertyEntry(CNetworkProperty& editor, int id, const char* text, bool onlyChanged,
                      void (CNetworkProperty::*handler)()) {
    if (onlyChanged && PropertySelectedText(editor, id) == text)
        return;
    // The handler is called directly because a selection made by code sends no CBN_SELCHANGE.
    SelectPropertyEntry(editor, id, text);
    (editor.*handler)();
}

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageSecurityWepDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageSecurityWepDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_CBN_SELCHANGE(IDC_WEP_ENCRYPTION, OnKeySizeChange)
ON_CBN_SELCHANGE(IDC_WEP_TX_KEY, OnTransmitKeyChange)
ON_EN_CHANGE(IDC_WEP_PASSPHRASE, OnPassphraseChange)
ON_BN_CLICKED(IDC_WEP_BACK, OnBack)
ON_BN_CLICKED(IDC_WEP_NEXT, OnNext)
ON_BN_CLICKED(IDC_WEP_EXIT, OnExit)
END_MESSAGE_MAP()

CBrennicPageSecurityWepDlg::CBrennicPageSecurityWepDlg() : CSkinPageDialog(IDD_SKIN_SECURITY_WEP) {}

BOOL CBrennicPageSecurityWepDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kTexts / sizeof kTexts[0] == kTextCount);
    BindWizardTexts(*this, m_texts, kTexts, kTextCount);
    m_buttons.Bind(*this, IDC_WEP_BACK, IDC_WEP_NEXT, IDC_WEP_EXIT);
    if (m_cbKeySize.SubclassDlgItem(IDC_WEP_ENCRYPTION, this)) {
        // Position 0 is 64 bits and 1 is 128 bits. These positions are written unchanged into the
        // network-properties key length list, so both lists must keep the same order.
        m_cbKeySize.AddString(g_SkinLanguageTable.TextOfKey("IDS_VAL_64_BITS").c_str());
        m_cbKeySize.AddString(g_SkinLanguageTable.TextOfKey("IDS_VAL_128_BITS").c_str());
    }
    m_cbAuthentication.SubclassDlgItem(IDC_WEP_AUTH_TYPE, this);
    if (m_cbTransmitKey.SubclassDlgItem(IDC_WEP_TX_KEY, this))
        for (const char* key : kTransmitKeys)
            m_cbTransmitKey.AddString(key);
    if (m_edPassphrase.SubclassDlgItem(IDC_WEP_PASSPHRASE, this))
        m_edPassphrase.SetLimitText(kMaxPassphraseChars);
    if (m_edKey.SubclassDlgItem(IDC_WEP_KEY, this))
        m_edKey.SetLimitText(kMaxKeyChars);
    return TRUE;
}

void CBrennicPageSecurityWepDlg::ShowKeyLabel(int transmitKey) {
    // A null key means there is no label for this index, such as when nothing is selected; the old
    // label then stays.
    if (const char* key = WepKeyLabelKey(transmitKey))
        m_texts[kKeyLabel].SetText(g_SkinLanguageTable.TextOfKey(key).c_str());
}

void CBrennicPageSecurityWepDlg::ShowPropertyKey(CNetworkProperty& editor) {
    // Called after a network-properties handler has run, so that the field shows the key as that
    // page now holds it.
    m_edKey.SetWindowText(PropertyText(editor, IDC_NP_KEY).c_str());
}

// Translates the chosen list position into entries of the network-properties page. With
// onlyChanged set, entries already selected do not run their handlers again, which suits calls
// made at each typed character; a null encryption leaves that field alone.
void CBrennicPageSecurityWepDlg::ApplyAuthentication(CNetworkProperty& editor, bool onlyChanged) {
    const WepEntries entries = WepEntriesOfAuthentication(m_cbAuthentication.GetCurSel());
    SetPropertyEntry(editor, IDC_NP_AUTHENTICATION, entries.authentication, onlyChanged,
                     &CNetworkProperty::OnAuthenticationSelChange);
    if (entries.encryption)
        SetPropertyEntry(editor, IDC_NP_ENCRYPTION, entries.encryption, onlyChanged,
                         &CNetworkProperty::OnEncryptionSelChange);
}

// Leaves the network-properties page set to WEP, even when the user goes back.
void CBrennicPageSecurityWepDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    CNetworkProperty* editor = WizardNetworkProperty();
    if (!bShow || !editor || !m_edKey.m_hWnd)
        return;
    // This must come before the lists are filled, since the authentication selected below is read
    // from the entries set here.
    if (WepPageSwitchesToOpenWep(PropertySelectedText(*editor, IDC_NP_AUTHENTICATION),
                                 PropertySelectedText(*editor, IDC_NP_ENCRYPTION))) {
        SetPropertyEntry(*editor, IDC_NP_AUTHENTICATION, kNpAuthOpenSystem, false,
                         &CNetworkProperty::OnAuthenticationSelChange);
        SetPropertyEntry(*editor, IDC_NP_ENCRYPTION, kNpEncryptionWep, false,
                         &CNetworkProperty::OnEncryptionSelChange);
    }
    const bool adHoc = PropertyChecked(*editor, IDC_NP_AD_HOC);
    m_cbAuthentication.ResetContent();
    for (int name : WepAuthenticationList(adHoc))
        m_cbAuthentication.AddString((*g_pSecurityNames)[name].c_str());
    // The index depends on the same ad hoc flag as the list, so both calls must be given the same
    // value.
    m_cbAuthentication.SetCurSel(
        WepAuthenticationIndex(adHoc, PropertySelectedText(*editor, IDC_NP_AUTHENTICATION)));

    // Setting the text of an edit control sends EN_CHANGE, which would reach OnPassphraseChange as
    // an emptied passphrase, clear the key field and switch the network-properties page to an
    // ASCII key. The guard makes that handler return, so it must be set before the text.
    m_passphraseGuard = 1;
    m_edPassphrase.SetWindowText("");
    // A passphrase typed during an earlier showing may have left the key field locked.
    m_edKey.EnableWindow(TRUE);

    // The index counts from 0, so a stored 2 selects the entry "3".
    const int transmitKey = PropertySelection(*editor, IDC_NP_KEY_INDEX);
    m_cbTransmitKey.SetCurSel(transmitKey);
    ShowKeyLabel(transmitKey);
    const std::string hexKey = PropertyText(*editor, IDC_NP_KEY);
    // The size shown is derived from the stored key itself, not from the key length field.
    m_cbKeySize.SetCurSel(WepKeySizeOfKey(hexKey));
    m_edKey.SetWindowText(WepKeyFieldText(PropertyText(*editor, IDC_NP_KEY_ENTRY),
                                          PropertyChecked(*editor, IDC_NP_ASCII),
                                          PropertyChecked(*editor, IDC_NP_PASSPHRASE_KEY), hexKey)
                              .c_str());
}

void CBrennicPageSecurityWepDlg::OnKeySizeChange() {
    CNetworkProperty* editor = WizardNetworkProperty();
    if (!editor)
        return;
    SetPropertySelection(*editor, IDC_NP_KEY_LENGTH, m_cbKeySize.GetCurSel());
    // The handler runs between setting the length and reading the key, so the field shows the key
    // that belongs to the new size.
    editor->OnKeyLengthSelChange();
    ShowPropertyKey(*editor);
}

// The network-properties page checks and keeps the old index's key and shows the new one's.
void CBrennicPageSecurityWepDlg::OnTransmitKeyChange() {
    const int transmitKey = m_cbTransmitKey.GetCurSel();
    ShowKeyLabel(transmitKey);
    CNetworkProperty* editor = WizardNetworkProperty();
    if (!editor)
        return;
    SetPropertySelection(*editor, IDC_NP_KEY_INDEX, transmitKey);
    editor->OnKeyIndexSelChange();
    ShowPropertyKey(*editor);
}

// A typed passphrase becomes the four keys through the network-properties page; the key field
// shows the current one and is locked until the passphrase is cleared.
void CBrennicPageSecurityWepDlg::OnPassphraseChange() {
    // The first change after a showing is the page's own clearing; resetting the guard lets the
    // next change, made by the user, through.
    if (m_passphraseGuard == 1) {
        m_passphraseGuard = 0;
        return;
    }
    CNetworkProperty* editor = WizardNetworkProperty();
    if (!editor)
        return;
    const int keySize = m_cbKeySize.GetCurSel();
    // The size must be passed on before the passphrase, because the keys are made by the
    // network-properties page with the length it holds.
    if (PropertySelection(*editor, IDC_NP_KEY_LENGTH) != keySize) {
        SetPropertySelection(*editor, IDC_NP_KEY_LENGTH, keySize);
        editor->OnKeyLengthSelChange();
    }
    ApplyAuthentication(*editor, true);
    if (m_passphraseGuard == 1) {
        m_passphraseGuard = 0;
        return;
    }
    const std::string passphrase = WindowText(m_edPassphrase);
    if (!passphrase.empty()) {
        // The mode is switched before the text is entered, so that OnKeyChange treats the text as
        // a passphrase and not as a key. Only after that does the key field have a result to show.
        SetPropertyChecked(*editor, IDC_NP_PASSPHRASE_KEY, true);
        editor->OnPassphraseKey();
        SetPropertyText(*editor, IDC_NP_KEY_ENTRY, passphrase);
        editor->OnKeyChange();
        ShowPropertyKey(*editor);
        m_edKey.EnableWindow(FALSE);
    } else {
        // Clearing the passphrase drops the key made from it and returns to a key typed by hand.
        // The key field has no change handler in the message map, so emptying it starts no further
        // work.
        m_edKey.EnableWindow(TRUE);
        m_edKey.SetWindowText("");
        SetPropertyChecked(*editor, IDC_NP_ASCII, true);
        editor->OnAsciiKey();
    }
}

// A failing check writes nothing into the network-properties page.
void CBrennicPageSecurityWepDlg::OnNext() {
    const std::string key = WindowText(m_edKey);
    const int keySize = m_cbKeySize.GetCurSel();
    if (const char* failure = CheckWepKey(key, keySize)) {
        ShowSkinWarning(CString(g_SkinLanguageTable.TextOfKey(failure).c_str()));
        return;
    }
    if (CNetworkProperty* editor = WizardNetworkProperty()) {
        // Here the handlers run even for entries already selected, unlike during typing.
        ApplyAuthentication(*editor, false);
        SetPropertySelection(*editor, IDC_NP_KEY_LENGTH, keySize);
        SetPropertySelection(*editor, IDC_NP_KEY_INDEX, m_cbTransmitKey.GetCurSel());
        // Hexadecimal digits are already the stored form and go straight into the key and its
        // confirmation. Other text, such as "hello", has to be entered as an ASCII key: the mode
        // first, then the text, then the handler that takes it over.
        if (WepKeyIsHex(key)) {
            SetPropertyText(*editor, IDC_NP_KEY, key);
            SetPropertyText(*editor, IDC_NP_KEY_CONFIRM, key);
        } else {
            SetPropertyChecked(*editor, IDC_NP_ASCII, true);
            editor->OnAsciiKey();
            SetPropertyText(*editor, IDC_NP_KEY_ENTRY, key);
            editor->OnKeyChange();
        }
    }
    if (g_pMainUIDlg)
        SkinWizardNext(this, g_pMainUIDlg->m_pSecurityConfirmPage);
}

void CBrennicPageSecurityWepDlg::OnBack() {
    SkinWizardBack();
}

void CBrennicPageSecurityWepDlg::OnExit() {
    SkinWizardExit();
}
