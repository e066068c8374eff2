/*
 * Runs the PIN method of Wi-Fi Protected Setup in a modal dialog built on the shared session
 * dialog. The constructor copies the program's WPS globals into a session setup, so the PIN and
 * any chosen access point must be in place before the dialog object is created. Initialisation
 * sets fonts and texts first and then calls the base's session set-up; state changes come back
 * through ShowState.
 */
#include "current/pages/wlan_nsc_pin_page.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "current/engine/runtime/globals.h"

namespace {

constexpr int kCaptionFontHeight = 16; // pixels
constexpr int kPinFontHeight = 20;     // pixels
// A COLORREF is laid out as 0x00BBGGRR, so 0xFF0000 is full blue, not red.
constexpr COLORREF kPinLineColour = 0xFF0000;

const WpsText kTitle = {"PINPage", "PIN_Title", "Wi-Fi Protected Setup - PIN method"};
const WpsText kPinCode = {"WLanNormalSCPage", "NSC_PIN_CODE", "PIN Code :"};

const WpsDialogText kDialogTexts[] = {
    {0, kTitle},
    {IDC_NSC_PIN_CAPTION, kTitle},
    {IDC_NSC_PIN_HELP, {"PINPage", "PIN_Help", "Please enter the following PIN code into your AP ."}},
    {IDC_NSC_PIN_STATUS_LABEL, {"PBCPage", "PBC_Status", "Status :"}},
    {IDCANCEL, {"BUTTON", "IDCANCEL", "&Cacnel"}},
};

} // namespace

WpsSessionSetup PinSessionSetup(bool apChosen) {
    WpsSessionSetup setup;
    setup.apChosen = apChosen;
    setup.pinFromAp = g_wpsPinFromAp != 0;
    // strnlen stops at the array's size, so a PIN that fills the array without a terminating zero
    // is not read past its end.
    setup.pin.assign(g_wpsPinText, strnlen(g_wpsPinText, sizeof g_wpsPinText));
    if (apChosen) {
        setup.ssid.assign(g_wpsSelectedSsid, strnlen(g_wpsSelectedSsid, sizeof g_wpsSelectedSsid));
        std::copy(std::begin(g_wpsSelectedBssid), std::end(g_wpsSelectedBssid), setup.bssid.begin());
    }
    return setup;
}

BEGIN_MESSAGE_MAP(CWLanNSC_PINPage, CWpsSessionDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CWLanNSC_PINPage::CWLanNSC_PINPage(bool apChosen, CWnd* pParent)
    : CWpsSessionDialog(IDD_WLAN_NSC_PIN_PAGE, IDC_NSC_PIN_PROGRESS, WpsWindowKind::kPin, pParent,
                        PinSessionSetup(apChosen)) {}

BOOL CWLanNSC_PINPage::OnInitDialog() {
    // Goes straight to CDialog; the session dialog's own share of the set-up is the
    // InitSessionDialog call at the end.
    CDialog::OnInitDialog();
    SetArialFont(m_captionFont, IDC_NSC_PIN_CAPTION, kCaptionFontHeight, true);
    SetArialFont(m_pinFont, IDC_NSC_PIN_LINE, kPinFontHeight, false);
    const std::string pinLine =
        WpsTextOf(kPinCode) + " " + std::string(g_wpsPinText, strnlen(g_wpsPinText, sizeof g_wpsPinText));
    SetDlgItemText(IDC_NSC_PIN_LINE, pinLine.c_str());
    // A PIN read from the access point needs no typing into it.
    if (g_wpsPinFromAp)
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_NSC_PIN_HELP), SW_HIDE);
    InitSessionDialog(kDialogTexts, sizeof kDialogTexts / sizeof kDialogTexts[0]);
    return TRUE;
}

HBRUSH CWLanNSC_PINPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // Only the PIN line changes colour; the brush from the default handling is returned unchanged.
    if (pWnd && pWnd->GetDlgCtrlID() == IDC_NSC_PIN_LINE)
        pDC->SetTextColor(kPinLineColour);
    return brush;
}

void CWLanNSC_PINPage::ShowState(int state, const char* apName) {
    if (m_hWnd)
        SetDlgItemText(IDC_NSC_PIN_STATE,
                       WpsPinStateLine(state, WpsTextOf(WpsStateText(state)), apName).c_str());
}
