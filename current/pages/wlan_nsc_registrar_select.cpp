/*
 * Leads the user through the first steps of the external registrar: choose a function, then enter
 * the device's PIN. The function buttons set g_registrarConfigureAp, which decides the branch in
 * OnNext and is read again when the progress dialog is constructed. Configuring needs an access
 * point from the chooser callback and goes on to the security dialog; adding a device takes the
 * network now linked, hands its credential to the library and goes straight to the progress
 * dialog. The PIN travels to the later dialogs in g_registrarPin.
 */
#include "current/pages/wlan_nsc_registrar_select.h"

#include <cstring>
#include <memory>
#include <string>

#include "common/secure_wipe.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/wps/wps_registrar.h"
#include "current/pages/page_texts.h"
#include "current/pages/wlan_nsc_reg_cfg_page.h"
#include "current/pages/wlan_nsc_reg_sec_input.h"
#include "current/pages/wps_window_support.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_box.h"
#include "svllib/svllib.h"

namespace {

constexpr UINT_PTR kWatchTimerId = 18112; // WPS_TIMER_REGSELECT_WATCH
constexpr UINT kWatchPeriodMs = 500;
constexpr int kRegistrarPinChars = kRegistrarPinSize - 1;
// The program reads the linked SSID into a buffer larger than the field.
constexpr int kLinkSsidBufferSize = 52;

constexpr char kSection[] = "Registrar";
const PageIniTextEntry kTexts[] = {
    {IDC_REG_SEL_HELP, kSection, "NSC_Reg_SelHelp",
     "Before you add a new network device , please make sure your AP support UPnP Service of WPS."},
    {IDC_REG_SEL_CONFIG_AP, kSection, "NSC_Reg_SelBtn_1", "Config Wireless Network"},
    {IDC_REG_SEL_ADD_DEVICE, kSection, "NSC_Reg_SelBtn_2", "Add an other device to my wireless network"},
    {IDC_REG_SEL_PIN_LABEL, "WLanNormalSCPage", "NSC_PIN_CODE", "PIN Code :"},
    {IDC_REG_SEL_NEXT, "WLanEzConfigPage", "Start", "Start"},
};
const UINT kFunctionButtons[] = {IDC_REG_SEL_CONFIG_AP, IDC_REG_SEL_ADD_DEVICE};
const UINT kPinRow[] = {IDC_REG_SEL_PIN_LABEL, IDC_REG_SEL_PIN, IDC_REG_SEL_NEXT};

HWND MainWindow() {
    CWnd* main = AfxGetMainWnd();
    return main ? main->m_hWnd : nullptr;
}

std::string ErrorCaption() {
    return LanguageText(kSection, "NSC_Reg_Error_3", "Error");
}

void ShowControls(CWnd& dialog, const UINT* ids, size_t count, int show) {
    for (size_t i = 0; i < count; ++i)
        if (CWnd* control = dialog.GetDlgItem(static_cast<int>(ids[i])))
            control->ShowWindow(show);
}
// Takes the count from the array's type, so a control added to one of the tables above is covered
// without a change at the calls.
template <size_t N> void ShowControls(CWnd& dialog, const UINT (&ids)[N], int show) {
    ShowControls(dialog, ids, N, show);
}

// The stored profiles, their keys wiped when done.
struct WipedProfileTable {
    // Must stay declared before count: members are initialised in declaration order, and count's
    // initialiser loads into this array. The trailing parentheses zero the records first.
    std::unique_ptr<ProfileRecord[]> records{new ProfileRecord[kMaxProfiles]()};
    int count = LoadProfileTable(records.get());
    // The destructor's body runs before the members are destroyed, so the array still exists when
    // it is wiped. The whole table is cleared, not just the first count records.
    ~WipedProfileTable() { WipeSecretBytes(records.get(), sizeof(ProfileRecord) * kMaxProfiles); }
};

} // namespace

BEGIN_MESSAGE_MAP(CWLanNSC_RegistrarSelect, CDialog)
ON_BN_CLICKED(IDC_REG_SEL_CONFIG_AP, OnConfigWirelessNetwork)
ON_BN_CLICKED(IDC_REG_SEL_ADD_DEVICE, OnAddDevice)
ON_BN_CLICKED(IDC_REG_SEL_NEXT, OnNext)
ON_WM_TIMER()
END_MESSAGE_MAP()

CWLanNSC_RegistrarSelect::CWLanNSC_RegistrarSelect(RegistrarApChooser chooseAp, CWnd* pParent)
    : CDialog(IDD_WLAN_NSC_REGISTRAR_SELECT, pParent), m_chooseAp(std::move(chooseAp)), m_owner(pParent) {}

INT_PTR CWLanNSC_RegistrarSelect::DoModal() {
    WpsDialogOpenScope open;
    return CDialog::DoModal();
}

BOOL CWLanNSC_RegistrarSelect::OnInitDialog() {
    CDialog::OnInitDialog();
    ShowControls(*this, kPinRow, SW_HIDE);
    ShowControls(*this, kFunctionButtons, SW_SHOW);
    // The flag is global and may still be 1 from an earlier run, in which case Enter would submit
    // before a function was chosen.
    g_registrarEnterSubmits = 0;
    SetWindowText(LanguageText(kSection, "NSC_Reg_Title", "External Registrar Select").c_str());
    SetPageIniTexts(m_hWnd, kTexts);
    if (m_runTimers)
        ::SetTimer(m_hWnd, kWatchTimerId, kWatchPeriodMs, nullptr);
    return TRUE;
}

BOOL CWLanNSC_RegistrarSelect::PreTranslateMessage(MSG* pMsg) {
    // Enter is caught before the dialog's own key handling, where it would press the default
    // button. Returning TRUE marks the key as used up, so it is not handled a second time; while
    // the flag is 0 it takes the normal route.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && g_registrarEnterSubmits) {
        OnNext();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CWLanNSC_RegistrarSelect::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kWatchTimerId && g_adapterUnplugged)
        EndDialog(IDCANCEL);
}

void CWLanNSC_RegistrarSelect::OnConfigWirelessNetwork() {
    g_registrarConfigureAp = 1;
    // An empty callback is tested first because calling one throws. If the user chooses no access
    // point, the function buttons stay and either function can still be picked.
    if (m_chooseAp && m_chooseAp(this))
        ShowPinRow();
}

void CWLanNSC_RegistrarSelect::OnAddDevice() {
    g_registrarConfigureAp = 0;
    ShowPinRow();
}

void CWLanNSC_RegistrarSelect::ShowPinRow() {
    SetWindowText(LanguageText(kSection, "NSC_Reg_Title_2", "External Registrar input PIN Code").c_str());
    SetDlgItemText(
        IDC_REG_SEL_HELP,
        LanguageText(kSection, "NSC_Reg_Error_4", "Please enter the PIN code of your device.").c_str());
    ShowControls(*this, kPinRow, SW_SHOW);
    // Set together with the PIN row becoming visible, so Enter and the Next button start to work
    // at the same moment.
    g_registrarEnterSubmits = 1;
    ShowControls(*this, kFunctionButtons, SW_HIDE);
    if (CWnd* edit = GetDlgItem(IDC_REG_SEL_PIN))
        edit->SetFocus();
}

void CWLanNSC_RegistrarSelect::OnNext() {
    char pin[kRegistrarPinSize] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_REG_SEL_PIN, pin, sizeof pin);
    // Copies the full size of the global, so the local buffer must be at least as large; both are
    // meant to hold kRegistrarPinChars characters and the terminating zero.
    std::memcpy(g_registrarPin, pin, sizeof g_registrarPin);
    WipeSecretBytes(pin, sizeof pin);
    // The length is tested first, and the || then skips the library call, so SV_VERIFY_PIN sees
    // only PINs of full length. A refused PIN empties the field and leaves the dialog open for
    // another try.
    if (std::strlen(g_registrarPin) != kRegistrarPinChars || !SV_VERIFY_PIN(g_registrarPin)) {
        sv::win::ShowMessageBox(
            MainWindow(), LanguageText(kSection, "NSC_Reg_Error_4", "Invalid format for PIN Code").c_str(),
            ErrorCaption().c_str(), MB_OK | MB_ICONERROR);
        SetDlgItemText(IDC_REG_SEL_PIN, "");
        if (CWnd* edit = GetDlgItem(IDC_REG_SEL_PIN))
            edit->SetFocus();
        return;
    }
    if (g_registrarConfigureAp) {
        CWLanNSC_RegSecInput security(m_owner);
        security.m_runTimers = m_runTimers;
        EndAndRun(security);
        return;
    }
    // Adding a device passes on the settings of the linked network, so without a link there is
    // nothing to offer and the dialog stays open.
    if (!SV_GetStatusMediaStatus()) {
        sv::win::ShowMessageBox(
            m_hWnd, LanguageText(kSection, "NSC_Reg_Error_5", "This device have not link to any AP!").c_str(),
            ErrorCaption().c_str(), MB_OK | MB_ICONERROR);
        return;
    }
    if (!OfferLinkedNetwork())
        return;
    ::KillTimer(m_hWnd, kWatchTimerId);
    // Constructed only after OfferLinkedNetwork has succeeded: the constructor copies
    // g_wpsSelectedSsid, which that call has just filled from the link.
    CWLanNSC_RegCfgPage progress(m_owner);
    progress.m_runTimers = m_runTimers;
    EndAndRun(progress);
}

bool CWLanNSC_RegistrarSelect::OfferLinkedNetwork() {
    char ssid[kLinkSsidBufferSize] = {};
    unsigned char bssid[6] = {};
    int state = kSvLinkChecking;
    int type = -1;
    SV_GetStatusLinkInfo(&state, &type, ssid, bssid);
    // The field is zeroed and at most its size less one is copied, so the last byte stays zero and
    // the name is terminated even when it fills the field.
    std::memset(g_wpsSelectedSsid, 0, sizeof g_wpsSelectedSsid);
    std::memcpy(g_wpsSelectedSsid, ssid, sizeof g_wpsSelectedSsid - 1);
    WipedProfileTable profiles;
    WpsCredential credential;
    const AddDeviceCredentialResult result =
        BuildAddDeviceCredential(g_wpsSelectedSsid, profiles.records.get(), profiles.count, credential);
    if (result == AddDeviceCredentialResult::kSecurityNotSupported) {
        // Wiped before the box opens, since the box waits for the user and the credential would
        // stay in memory all that time.
        WipeSecretBytes(&credential, sizeof credential);
        sv::win::ShowMessageBox(MainWindow(), "Security not support!!", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    // Each result other than kSecurityNotSupported comes here, and the credential goes to the
    // library before the progress dialog opens its session.
    SV_WPS_Registrar_APConfig(credential);
    WipeSecretBytes(&credential, sizeof credential);
    return true;
}

// This dialog ends, and the next step of the registrar runs modally in its place.
void CWLanNSC_RegistrarSelect::EndAndRun(CDialog& next) {
    // The window outlives EndDialog until the running handler returns, so it is hidden before the
    // next dialog's modal loop starts inside that handler. The caller builds the next dialog with
    // m_owner as its parent, because this window is on its way out.
    EndDialog(IDOK);
    ShowWindow(SW_HIDE);
    next.DoModal();
}
