/*
 * Starts Wi-Fi Protected Setup sessions from the PIN, PBC and registrar buttons and from the
 * adapter's hardware button. Each path opens a modal dialog under a WpsDialogOpenScope, and
 * g_hwPbcDialogOpen tells the hardware check whether a press may start a session. The PIN,
 * generated here or typed by the user, is put in g_wpsPinText before a PIN dialog opens. Two
 * timers handle overlaps: one polls g_wpsOverlapSeen, the other counts down until the PBC button
 * may be used again.
 */
#include "current/pages/wlan_normal_sc_page.h"

#include <cstring>
#include <string>

#include "current/engine/runtime/globals.h"
#include "current/engine/wps/svllib_wps_driver.h"
#include "current/pages/page_texts.h"
#include "current/pages/wlan_nsc_pbc_page.h"
#include "current/pages/wlan_nsc_pin_page.h"
#include "current/pages/wlan_nsc_registrar_select.h"
#include "current/pages/wlan_nsc_select_ap_page.h"
#include "current/pages/wps_session_dialog.h"
#include "current/pages/wps_window_support.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_box.h"
#include "svllib/svllib.h"

namespace {

constexpr UINT_PTR kOverlapWatchTimerId = 10101; // WPS_TIMER_OVERLAP_WATCH
constexpr UINT kOverlapWatchPeriodMs = 200;
constexpr UINT_PTR kPbcCooldownTimerId = 10001; // WPS_TIMER_PBC_COOLDOWN
constexpr UINT kPbcCooldownPeriodMs = 1000;
// Ticks the PBC button stays off after an overlap, before the tick that enables it again.
constexpr int kPbcCooldownTicks = 5;
constexpr int kTypedPinLength = 8;
constexpr int kTitleFontHeight = 22; // pixels
constexpr int kBoldFontHeight = 16;  // pixels
// A COLORREF is laid out as 0x00bbggrr, so this value is blue.
constexpr COLORREF kPinLineColour = 0xFF0000;

const WpsText kTitle = {"WLanNormalSCPage", "NSC_Title", "Wi-Fi Protected Setup"};
const WpsText kPinCode = {"WLanNormalSCPage", "NSC_PIN_CODE", "PIN Code : "};
const WpsText kPinFormatError = {"Registrar", "NSC_Reg_Error_4", "Invalid format for PIN Code"};
const WpsText kErrorCaption = {"Registrar", "NSC_Reg_Error_3", "Error"};
const WpsText kAskSpecificAp = {"WLanNormalSCPage", "NSC_ASK_Msg", "Do you want to select a specific AP ?"};

const WpsDialogText kPageTexts[] = {
    {IDC_NSC_PAGE_TITLE, kTitle},
    {IDC_NSC_PAGE_HELP,
     {"WLanNormalSCPage", "NSC_Help", "An easy and secure setup solution for Wi-Fi network"}},
    {IDC_NSC_PAGE_PIN_HELP,
     {"WLanNormalSCPage", "NSC_PIN_Help",
      "After pushing the PIN button.Please enter the PIN code into your AP."}},
    {IDC_NSC_PAGE_PBC_HELP,
     {"WLanNormalSCPage", "NSC_PBC_Help",
      "After pushing the PBC button.Please push the physical button on your AP or visual button on the WPS "
      "config page."}},
    {IDC_NSC_PAGE_PIN_GROUP, {"WLanNormalSCPage", "NSC_PIN_STATIC", "PIN"}},
    {IDC_NSC_PAGE_PIN, {"WLanNormalSCPage", "NSC_PIN_STATIC", "PIN"}},
    {IDC_NSC_PAGE_PBC, {"WLanNormalSCPage", "NSC_PBC_STATIC", "PBC"}},
    {IDC_NSC_PAGE_PBC_GROUP, {"WLanNormalSCPage", "NSC_PBC_Group", "Push Button"}},
    {IDC_NSC_PAGE_REGISTRAR_GROUP, {"Registrar", "NSC_Reg_Group", "External Registrar"}},
    {IDC_NSC_PAGE_REGISTRAR, {"Registrar", "NSC_Reg_STATIC", "External Registrar"}},
    {IDC_NSC_PAGE_REGISTRAR_HELP,
     {"Registrar", "NSC_Reg_Help",
      "There are two functions in External Registrar:Configure an AP to A security you want and add an new "
      "device into your netwrok."}},
};
const WpsDialogText kInputPinFromApText[] = {
    {IDC_NSC_PAGE_INPUT_PIN_FROM_AP, {"WLanNormalSCPage", "Input_PIN_from_AP", "Input PIN from AP"}}};
const UINT kRegistrarControls[] = {IDC_NSC_PAGE_REGISTRAR_GROUP, IDC_NSC_PAGE_REGISTRAR_HELP,
                                   IDC_NSC_PAGE_REGISTRAR};

std::string UiSetting(const char* key) {
    return IniText(g_settingsIniPath, g_uiConfigSection.c_str(), key, "0");
}

// An id with no control on the page is ignored, so callers need not check first.
void ShowItem(CWnd& page, UINT id, bool show) {
    if (HWND item = ::GetDlgItem(page.m_hWnd, id))
        ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
}

void EnableItem(CWnd& page, UINT id, bool enable) {
    if (HWND item = ::GetDlgItem(page.m_hWnd, id))
        ::EnableWindow(item, enable ? TRUE : FALSE);
}

} // namespace

BEGIN_MESSAGE_MAP(CWLanNormalSCPage, CPropertyViewPage)
ON_WM_SHOWWINDOW()
ON_WM_PAINT()
ON_WM_CTLCOLOR()
ON_WM_TIMER()
ON_BN_CLICKED(IDC_NSC_PAGE_PIN, OnPin)
ON_BN_CLICKED(IDC_NSC_PAGE_PBC, OnPbc)
ON_BN_CLICKED(IDC_NSC_PAGE_REGISTRAR, OnExternalRegistrar)
ON_BN_CLICKED(IDC_NSC_PAGE_INPUT_PIN_FROM_AP, OnInputPinFromAp)
END_MESSAGE_MAP()

CWLanNormalSCPage::CWLanNormalSCPage() : CPropertyViewPage(IDD_WLAN_NORMAL_SC_PAGE) {}

void CWLanNormalSCPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NSC_PAGE_PIN_EDIT, m_pinEdit);
    DDX_Control(pDX, IDC_NSC_PAGE_PBC, m_pbcButton);
}

BOOL CWLanNormalSCPage::OnInitDialog() {
    // The base call comes first because MFC binds the controls through DoDataExchange there, and
    // the code below uses m_pinEdit.
    CPropertyViewPage::OnInitDialog();
    SetWpsDialogTexts(*this, kPageTexts);
    // The two settings are tested differently: "2" would show the registrar controls, while the
    // checkbox further down needs exactly "1".
    const bool registrarShown = UiSetting("External_Registrar_SHOW") != "0";
    for (UINT id : kRegistrarControls)
        ShowItem(*this, id, registrarShown);
    OnInputPinFromAp();
    SetWpsDialogTexts(*this, kInputPinFromApText);
    ShowItem(*this, IDC_NSC_PAGE_INPUT_PIN_FROM_AP, UiSetting("Input_PIN_from_AP_SHOW") == "1");
    // Matches the exact length TakeTypedPin asks for, so a longer PIN cannot be typed.
    m_pinEdit.SetLimitText(kTypedPinLength);
    return TRUE;
}

// Brings the page in line with the checkbox; OnInitDialog and OnShowWindow call it as well as the
// click. When ticked, the edit box appears and the line shows just its label. When not ticked,
// every call replaces g_wpsPinText, so a PIN shown earlier is no longer the current one.
void CWLanNormalSCPage::OnInputPinFromAp() {
    const bool fromAp = IsDlgButtonChecked(IDC_NSC_PAGE_INPUT_PIN_FROM_AP) == BST_CHECKED;
    g_wpsPinFromAp = fromAp ? 1 : 0;
    // The edit box is enabled and shown before it is given the focus, since a disabled window
    // cannot take it. In the other case the focus moves to the PIN button, because the edit box
    // has just been hidden.
    EnableItem(*this, IDC_NSC_PAGE_PIN_EDIT, fromAp);
    ShowItem(*this, IDC_NSC_PAGE_PIN_EDIT, fromAp);
    std::string line = WpsTextOf(kPinCode);
    if (fromAp) {
        m_pinEdit.SetFocus();
    } else {
        if (CWnd* pin = GetDlgItem(IDC_NSC_PAGE_PIN))
            pin->SetFocus();
        // A new PIN each time the page shows.
        SV_GEN_PIN(g_wpsPinText);
        // Forces an end to the text in the last byte, so that appending it to the line cannot read
        // past the buffer.
        g_wpsPinText[sizeof g_wpsPinText - 1] = '\0';
        line += " ";
        line += g_wpsPinText;
    }
    SetDlgItemText(IDC_NSC_PAGE_PIN_LINE, line.c_str());
}

void CWLanNormalSCPage::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPropertyViewPage::OnShowWindow(bShow, nStatus);
    // While the refresh is paused, the adapter is unplugged or the link state is busy, the current
    // PIN and focus are left alone.
    if (!g_refreshPaused && !g_adapterUnplugged && !g_linkStateBusy)
        OnInputPinFromAp();
}

void CWLanNormalSCPage::OnPaint() {
    // The fonts are members because a control goes on using the font handle it was given and does
    // not own it. The help text and the PIN line share m_boldFont.
    SetWpsControlFont(m_hWnd, IDC_NSC_PAGE_TITLE, m_titleFont, kTitleFontHeight, true);
    SetWpsControlFont(m_hWnd, IDC_NSC_PAGE_HELP, m_boldFont, kBoldFontHeight, false);
    SetWpsControlFont(m_hWnd, IDC_NSC_PAGE_PIN_LINE, m_boldFont, kBoldFontHeight, false);
    CPropertyViewPage::OnPaint();
}

HBRUSH CWLanNormalSCPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CPropertyViewPage::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd && pWnd->GetDlgCtrlID() == IDC_NSC_PAGE_PIN_LINE)
        pDC->SetTextColor(kPinLineColour);
    // The base class's brush is passed on unchanged; for the PIN line just the text colour
    // differs.
    return brush;
}

bool CWLanNormalSCPage::RadioOff() {
    return SV_GetIsRadioOff() != 0 || SV_GetStatusHardwareRadioOff() != 0;
}

void CWLanNormalSCPage::EnableSessionButtons(bool enable) {
    EnableItem(*this, IDC_NSC_PAGE_PIN, enable);
    EnableItem(*this, IDC_NSC_PAGE_PBC, enable);
}

// Accepts the typed PIN only if it has eight characters and SV_VERIFY_PIN agrees; "1234" fails on
// length before the library is asked. g_wpsPinText changes on success alone. On failure the user
// gets an error box and an emptied edit box with the focus, and the caller must stop.
bool CWLanNormalSCPage::TakeTypedPin() {
    char typed[kTypedPinLength + 1] = {};
    ::GetWindowTextA(m_pinEdit.m_hWnd, typed, sizeof typed);
    if (std::strlen(typed) == kTypedPinLength && SV_VERIFY_PIN(typed)) {
        // Copies nine bytes, the eight characters and the terminator.
        std::memcpy(g_wpsPinText, typed, sizeof typed);
        return true;
    }
    CWnd* main = AfxGetMainWnd();
    sv::win::ShowMessageBox(main ? main->m_hWnd : m_hWnd, WpsTextOf(kPinFormatError).c_str(),
                            WpsTextOf(kErrorCaption).c_str(), MB_OK | MB_ICONERROR);
    m_pinEdit.SetWindowText("");
    m_pinEdit.SetFocus();
    return false;
}

void CWLanNormalSCPage::OnPin() {
    if (RadioOff())
        return;
    // The buttons go off before any dialog or message box can run messages. A refused PIN turns
    // them back on at once.
    EnableSessionButtons(false);
    if (g_wpsPinFromAp && !TakeTypedPin()) {
        EnableSessionButtons(true);
        return;
    }
    // The Windows profiles go first, so a cancelled session relinks the default profile.
    SV_ACM_Delete_AllProfiles();
    // A PIN that comes from an AP leads straight to the select-AP dialog. With the device's own
    // PIN the user is asked, and No opens the PIN dialog directly.
    bool selectAp = g_wpsPinFromAp != 0;
    if (!selectAp)
        selectAp = sv::win::ShowMessageBox(m_hWnd, WpsTextOf(kAskSpecificAp).c_str(),
                                           WpsTextOf(kTitle).c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
    {
        // From the first dialog on a press is dropped: the PIN session takes the library.
        WpsDialogOpenScope open;
        if (selectAp) {
            CWLanNSC_SelectAPPage select(this);
            select.m_pinRole = true;
            select.DoModal();
        } else {
            CWLanNSC_PINPage pin(false, this);
            pin.DoModal();
        }
    }
    // Messages keep running while the dialog is open, so the adapter's state may have changed; the
    // buttons stay off if it is not ready.
    if (g_adapterReady)
        EnableSessionButtons(true);
}

void CWLanNormalSCPage::OnPbc() {
    if (RadioOff())
        return;
    EnableSessionButtons(false);
    SV_ACM_Delete_AllProfiles();
    RunPushButtonDialog();
    if (g_adapterReady)
        EnableSessionButtons(true);
}

void CWLanNormalSCPage::OnExternalRegistrar() {
    if (RadioOff())
        return;
    // While the registrar's dialogs run, a hardware press is acknowledged and dropped.
    WpsDialogOpenScope open;
    // The registrar dialog is handed a function that opens the select-AP dialog in its registrar
    // role and reports true only for IDOK. The scope above lasts until this handler returns, so it
    // covers that nested dialog too.
    CWLanNSC_RegistrarSelect dialog(
        [](CWnd* owner) {
            CWLanNSC_SelectAPPage select(owner);
            select.m_registrarRole = true;
            return select.DoModal() == IDOK;
        },
        this);
    dialog.DoModal();
}

void CWLanNormalSCPage::CheckHardwarePushButton() {
    // Counted before any test, so checks that find no press are included.
    ++m_pushButtonChecks;
    SvlLibWpsDriver driver;
    if (!driver.HardwareButtonPressed())
        return;
    // Whichever window runs a session holds the button. A push-button dialog or page restarts
    // its own session on the press; during any other a second session would run on the
    // library's one, so the press is dropped.
    const uint8_t holder = g_hwPbcDialogOpen;
    if (holder == kWpsButtonDropped) {
        driver.AcknowledgeHardwareButton();
        return;
    }
    // The press is left unacknowledged here, so the push-button session that is already open can
    // still find it and restart.
    if (holder != kWpsButtonFree)
        return;
    g_wpsSessionActive = 1;
    // Acknowledged before the dialog opens, because the next call does not return until the dialog
    // closes and the press would otherwise stay pending all that time.
    driver.AcknowledgeHardwareButton();
    RunPushButtonDialog();
}

void CWLanNormalSCPage::RunPushButtonDialog() {
    WpsDialogOpenScope open(kWpsButtonRestartsSession);
    CWLanNSC_PBCPage dialog(this);
    // Started before DoModal, which blocks; the dialog's message loop delivers the page's timer
    // ticks meanwhile. Closing the dialog does not stop this timer: it runs until an overlap is
    // seen, and starting it again with the same id just replaces it.
    StartPageTimer(kOverlapWatchTimerId, kOverlapWatchPeriodMs);
    dialog.DoModal();
}

void CWLanNormalSCPage::StartPageTimer(UINT_PTR id, UINT periodMs) {
    if (m_runTimers && m_hWnd)
        SetTimer(id, periodMs, nullptr);
}

void CWLanNormalSCPage::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kOverlapWatchTimerId) {
        if (g_wpsOverlapSeen != 1)
            return;
        // Clearing the flag and stopping the watch makes one overlap cause one cooldown. The next
        // push-button dialog starts the watch again.
        g_wpsOverlapSeen = 0;
        KillTimer(kOverlapWatchTimerId);
        EnableItem(*this, IDC_NSC_PAGE_PBC, false);
        StartPageTimer(kPbcCooldownTimerId, kPbcCooldownPeriodMs);
    } else if (nIDEvent == kPbcCooldownTimerId) {
        // The count goes from 0 to 5: five ticks keep the button off and the sixth enables it,
        // about 6 seconds after the overlap was noticed. The button is disabled on each of the
        // five ticks because OnPbc may have enabled it again when its dialog closed.
        if (m_cooldownTicks < kPbcCooldownTicks) {
            EnableItem(*this, IDC_NSC_PAGE_PBC, false);
            ++m_cooldownTicks;
            return;
        }
        KillTimer(kPbcCooldownTimerId);
        EnableItem(*this, IDC_NSC_PAGE_PBC, true);
        // Without this reset the next overlap would enable the button on its first tick.
        m_cooldownTicks = 0;
    }
}
