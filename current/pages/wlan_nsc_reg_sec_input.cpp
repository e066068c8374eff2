/*
 * Collects the security settings an external registrar is to give an access point, and starts the
 * configuration. The SSID comes from g_wpsSelectedSsid, so the access point must have been chosen
 * before the dialog opens. A change of authentication rebuilds the encryption list, and the
 * encryption in turn decides whether the key field can be used. Next reads the controls into one
 * choice, asks about WEP, checks the key, hands a credential to the library and then runs the
 * progress dialog in this one's place. Buffers and strings that held the key are wiped along the
 * way.
 */
#include "current/pages/wlan_nsc_reg_sec_input.h"

#include <string>

#include "common/secure_wipe.h"
#include "current/engine/runtime/globals.h"
#include "current/pages/page_texts.h"
#include "current/pages/wlan_nsc_reg_cfg_page.h"
#include "platform/mfc/data_exchange.h"
#include "current/pages/wps_window_support.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_box.h"
#include "svllib/svllib.h"

namespace {

constexpr UINT_PTR kWatchTimerId = 18111; // WPS_TIMER_SECINPUT_WATCH
constexpr UINT kWatchPeriodMs = 500;
// The size includes the terminating zero; a longer entry is cut to its first 255 characters.
constexpr int kKeyBufferSize = 256; // up to 255 characters are read
const char* const kKeyIndexes[] = {"1", "2", "3", "4"};
const UINT kKeyIndexControls[] = {IDC_REG_SEC_KEY_INDEX, IDC_REG_SEC_KEY_INDEX_LABEL};

constexpr char kBoxSection[] = "MessageBox";
const PageIniTextEntry kTexts[] = {
    {IDC_REG_SEC_SSID_LABEL, "NetworkProperty", "NetworkName", "SSID : "},
    {IDC_REG_SEC_AUTH_LABEL, "NetworkProperty", "Network_Authentication", "Authentication :"},
    {IDC_REG_SEC_ENCRYPTION_LABEL, "NetworkProperty", "Data_encryption", "Encryption :"},
    {IDC_REG_SEC_KEY_LABEL, "NetworkProperty", "Network_key", "Key :"},
    {IDC_REG_SEC_KEY_INDEX_LABEL, "NetworkProperty", "Key_index", "Key Index :"},
    {IDOK, "BUTTON", "IDC_BUTTON_EZSETUP_NEXT", "Next >"},
};

HWND MainWindow() {
    CWnd* main = AfxGetMainWnd();
    return main ? main->m_hWnd : nullptr;
}

std::string BoxText(const char* key, const char* defaultText) {
    return LanguageText(kBoxSection, key, defaultText);
}

// Two lines of the message section, each followed by " \n".
std::string BoxLines(const char* key1, const char* default1, const char* key2, const char* default2) {
    return BoxText(key1, default1) + " \n" + BoxText(key2, default2) + " \n";
}

// Returns the selected row's text, or an empty string when nothing is selected (the index is then
// -1). The names are compared rather than row numbers because the encryption list changes with the
// authentication, so one row can mean different things.
std::string SelectedText(const CComboBox& list) {
    const int selection = list.GetCurSel();
    if (selection < 0)
        return {};
    CString text;
    list.GetLBText(selection, text);
    return static_cast<const char*>(text);
}

} // namespace

BEGIN_MESSAGE_MAP(CWLanNSC_RegSecInput, CDialog)
ON_CBN_SELCHANGE(IDC_REG_SEC_AUTH, OnAuthenticationChange)
ON_CBN_SELCHANGE(IDC_REG_SEC_ENCRYPTION, OnEncryptionChange)
ON_WM_TIMER()
END_MESSAGE_MAP()

CWLanNSC_RegSecInput::CWLanNSC_RegSecInput(CWnd* pParent)
    : CDialog(IDD_WLAN_NSC_REG_SEC_INPUT, pParent), m_owner(pParent) {}

void CWLanNSC_RegSecInput::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REG_SEC_AUTH, m_authentication);
    DDX_Control(pDX, IDC_REG_SEC_ENCRYPTION, m_encryption);
    DDX_Control(pDX, IDC_REG_SEC_KEY_INDEX, m_keyIndex);
}

INT_PTR CWLanNSC_RegSecInput::DoModal() {
    WpsDialogOpenScope open;
    return CDialog::DoModal();
}

BOOL CWLanNSC_RegSecInput::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_REG_SEC_SSID, g_wpsSelectedSsid);
    for (const char* name : kRegistrarAuthentications)
        m_authentication.AddString(name);
    // Selecting a row from code sends no CBN_SELCHANGE, so neither change handler runs during
    // initialisation. The open encryption list, the hidden key index and the disabled key field
    // set here must therefore match the first row of each list; a new first authentication or
    // encryption means revising these steps too.
    m_authentication.SetCurSel(0);
    for (const char* name : kRegistrarOpenEncryptions)
        m_encryption.AddString(name);
    m_encryption.SetCurSel(0);
    for (const char* index : kKeyIndexes)
        m_keyIndex.AddString(index);
    m_keyIndex.SetCurSel(0);
    for (UINT id : kKeyIndexControls)
        GetDlgItem(static_cast<int>(id))->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_REG_SEC_KEY)->EnableWindow(FALSE);
    SetWindowText(
        LanguageText("Registrar", "NSC_Reg_Sec_Title", "External Registrar Security Input").c_str());
    SetPageIniTexts(m_hWnd, kTexts);
    if (m_runTimers)
        ::SetTimer(m_hWnd, kWatchTimerId, kWatchPeriodMs, nullptr);
    return TRUE;
}

void CWLanNSC_RegSecInput::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kWatchTimerId && g_adapterUnplugged)
        EndDialog(IDCANCEL);
}

void CWLanNSC_RegSecInput::OnAuthenticationChange() {
    // Emptied first, since the names for the new authentication are appended and would otherwise
    // follow the old ones.
    m_encryption.ResetContent();
    RegistrarSecurityChoice choice;
    // Only the authentication is filled in, as that is what has just changed; the encryption is
    // about to be chosen anew.
    choice.authentication = SelectedText(m_authentication);
    if (RegistrarUsesPsk(choice)) {
        for (const char* name : kRegistrarPskEncryptions)
            m_encryption.AddString(name);
        GetDlgItem(IDC_REG_SEC_KEY)->EnableWindow(TRUE);
        for (UINT id : kKeyIndexControls)
            GetDlgItem(static_cast<int>(id))->ShowWindow(SW_HIDE);
    } else {
        for (const char* name : kRegistrarOpenEncryptions)
            m_encryption.AddString(name);
    }
    m_encryption.SetCurSel(0);
    // Called by hand because SetCurSel raises no notification; without it the key field would keep
    // the state that belonged to the previous encryption.
    OnEncryptionChange();
}

void CWLanNSC_RegSecInput::OnEncryptionChange() {
    GetDlgItem(IDC_REG_SEC_KEY)->EnableWindow(SelectedText(m_encryption) != kRegistrarEncryptionDisabled);
}

RegistrarSecurityChoice CWLanNSC_RegSecInput::ReadChoice() {
    RegistrarSecurityChoice choice;
    char ssid[kWpsSelectedSsidSize] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_REG_SEC_SSID, ssid, sizeof ssid);
    // Taken from the control, not from the global, so the choice holds the name the dialog
    // displays.
    choice.ssid = ssid;
    choice.authentication = SelectedText(m_authentication);
    choice.encryption = SelectedText(m_encryption);
    char key[kKeyBufferSize] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_REG_SEC_KEY, key, sizeof key);
    choice.key = key;
    // Clears the stack copy only. The choice still carries the key, and OnOK wipes that one on
    // each of its ways out.
    WipeSecretBytes(key, sizeof key);
    // The index is zero-based: the row "1" gives 0 and the row "4" gives 3. No selection is -1 and
    // becomes 0, the first key.
    choice.keyIndex = m_keyIndex.GetCurSel() >= 0 ? m_keyIndex.GetCurSel() : 0;
    return choice;
}

// Turns the result of the key check into a message. A key without a problem returns at once with
// no box; for the others the switch only picks the text, and the shared code below shows it and
// refuses the key.
bool CWLanNSC_RegSecInput::AcceptKey(const RegistrarSecurityChoice& choice) {
    std::string text;
    switch (CheckRegistrarKey(choice)) {
    case RegistrarKeyProblem::kNone:
        return true;
    case RegistrarKeyProblem::kWepKeyLength:
        text = BoxText("Msg13_Value", "ASCII key length error! It should be 5 or 13.");
        break;
    case RegistrarKeyProblem::kWepKeyNotHex:
        // The two forms agree: a hexadecimal digit carries 4 bits, so 10 digits make 40 bits and
        // 26 make 104, the same as 5 or 13 ASCII characters of 8 bits.
        text = BoxLines("Msg19_Value1",
                        "The network password needs to be 40bits or 104bits depending on your network "
                        "configuration.",
                        "Msg19_Value3", "This can be entered as 10 or 26 hexadecimal characters.");
        break;
    case RegistrarKeyProblem::kKeyTooShort:
        text = BoxText("Msg14_Value", "You must set key with 8 characters at least!");
        break;
    case RegistrarKeyProblem::kKeyTooLong:
        text = BoxLines("Msg18_Value1", "STA mode passphrase length invalid:", "Msg18_Value2",
                        "Key length can not be more than 64!");
        break;
    }
    sv::win::ShowOnlyMessageBox(MainWindow(), text.c_str(),
                                BoxText("Msg13_Title", "Wireless configuration").c_str(),
                                MB_OK | MB_ICONERROR);
    // Only a key that is too short puts the cursor back in the key field, and it does so after the
    // box has closed, so that the box does not take the focus away again.
    if (CheckRegistrarKey(choice) == RegistrarKeyProblem::kKeyTooShort)
        GetDlgItem(IDC_REG_SEC_KEY)->SetFocus();
    return false;
}

void CWLanNSC_RegSecInput::OnOK() {
    RegistrarSecurityChoice choice = ReadChoice();
    // Asked before the key is checked, so a user who declines WEP sees no key error and stays in
    // the dialog to pick something else.
    if (RegistrarUsesWep(choice)) {
        const std::string question = LanguageText("Registrar", "NSC_Reg_WEPWarring",
                                                  "Some Access Point may not support WEP encryption "
                                                  "correctly in Wi-Fi Protected Setup.There might be "
                                                  "a consistency problem.Do you want to continue?");
        const std::string title = LanguageText("WLanNormalSCPage", "NSC_Title", "Wi-Fi Protected Setup");
        if (sv::win::ShowMessageBox(m_hWnd, question.c_str(), title.c_str(), MB_YESNO | MB_ICONQUESTION) !=
            IDYES) {
            WipeSecretBytes(choice.key.data(), choice.key.size());
            return;
        }
    }
    const bool accepted = AcceptKey(choice);
    WpsCredential credential;
    if (accepted) {
        BuildRegistrarCredential(choice, credential);
        SV_WPS_Registrar_APConfig(credential);
        // Wiping by sizeof clears the key only while WpsCredential holds its data inside itself; a
        // member that owns memory elsewhere would need wiping of its own.
        WipeSecretBytes(&credential, sizeof credential);
    }
    // Done before the test of accepted, so a refused key is cleared as well as one that was handed
    // over.
    WipeSecretBytes(choice.key.data(), choice.key.size());
    if (!accepted)
        return;
    ::KillTimer(m_hWnd, kWatchTimerId);
    // EndDialog only marks the modal loop as finished; the window lasts until this handler
    // returns. It is hidden here, and the progress dialog runs inside the handler, owned by this
    // dialog's owner and not by the window about to go.
    EndDialog(IDOK);
    ShowWindow(SW_HIDE);
    CWLanNSC_RegCfgPage progress(m_owner);
    // Passed on so that a run without timers stays without them in the progress dialog.
    progress.m_runTimers = m_runTimers;
    progress.DoModal();
}
