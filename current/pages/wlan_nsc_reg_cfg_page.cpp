/*
 * Shows an external registrar session while it runs and acts as the window that session drives.
 * The constructor reads g_registrarConfigureAp once to fix the mode, and copies the selected
 * access point and the PIN into the session, so the callers must set those globals before they
 * construct the dialog. Timer and cancel messages go into the session; progress, state lines,
 * boxes, the credential and the end of the window come back through the WpsWindow overrides.
 */
#include "current/pages/wlan_nsc_reg_cfg_page.h"

#include <string>

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/engine/wps/wps_texts.h"
#include "current/pages/page_texts.h"
#include "current/pages/wlan_set_view.h"
#include "current/pages/wps_credential_store.h"
#include "current/pages/wps_open_session.h"
#include "current/pages/wps_window_support.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/message_box.h"

namespace {

constexpr int kCaptionFontHeight = 16; // pixels, Arial bold italic
constexpr int kPinFontHeight = 20;     // pixels, bold
constexpr COLORREF kPinLineColour = 0xFF0000;

const PageIniTextEntry kTexts[] = {
    {IDC_REG_CFG_CAPTION, "Registrar", "NSC_Reg_RunTitle", "External Registrar - Config Wireless Network"},
    {IDC_REG_CFG_HELP, "Registrar", "NSC_Reg_RunHelp",
     "It will configure your wireless AP to be the security setting."},
    {IDC_REG_CFG_STATUS_LABEL, "PBCPage", "PBC_Status", "Status :"},
    {IDCANCEL, "BUTTON", "IDCANCEL", "&Cacnel"},
};

// The registrar's boxes that an unplug closes with the dialog.
const WpsText kBoxCaptions[] = {{"Registrar", "NSC_Reg_Error", "Timeout"},
                                {"Registrar", "NSC_Reg_Error_3", "Error"}};

// The values are copied, so a later change to the globals does not reach a session already
// constructed.
WpsSessionSetup RegistrarSetup() {
    WpsSessionSetup setup;
    setup.apChosen = true;
    setup.ssid = g_wpsSelectedSsid;
    std::copy(std::begin(g_wpsSelectedBssid), std::end(g_wpsSelectedBssid), setup.bssid.begin());
    setup.pin = g_registrarPin;
    return setup;
}

} // namespace

BEGIN_MESSAGE_MAP(CWLanNSC_RegCfgPage, CDialog)
ON_WM_TIMER()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CWLanNSC_RegCfgPage::CWLanNSC_RegCfgPage(CWnd* pParent)
    : CDialog(IDD_WLAN_NSC_REG_CFG_PAGE, pParent), m_addDevice(!g_registrarConfigureAp),
      m_session(m_addDevice ? WpsWindowKind::kRegistrarAddDevice : WpsWindowKind::kRegistrarConfigureAp,
                m_driver, *this, ProgramWpsFlags(), RegistrarSetup()) {}

CWLanNSC_RegCfgPage::~CWLanNSC_RegCfgPage() = default;

void CWLanNSC_RegCfgPage::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REG_CFG_PROGRESS, m_progress);
}

INT_PTR CWLanNSC_RegCfgPage::DoModal() {
    CloseHoldScope holdClose;
    // Both scopes last exactly as long as the modal loop. They end in reverse order on return: the
    // open session first, then the hold on the program's close.
    OpenWpsSessionScope open(m_session);
    return CDialog::DoModal();
}

BOOL CWLanNSC_RegCfgPage::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::string pinLine =
        LanguageText("WLanNormalSCPage", "NSC_PIN_CODE", "PIN Code : ") + " " + std::string(g_registrarPin);
    SetDlgItemText(IDC_REG_CFG_PIN_LINE, pinLine.c_str());
    SetPageIniTexts(m_hWnd, kTexts);
    SetWpsControlFont(m_hWnd, IDC_REG_CFG_CAPTION, m_captionFont, kCaptionFontHeight, true);
    SetWpsControlFont(m_hWnd, IDC_REG_CFG_PIN_LINE, m_pinFont, kPinFontHeight, false);
    m_progress.SetRange(0, kWpsProgressFull);
    m_progress.SetPos(0);
    // Opened last because the session reports back through StartTimer, SetProgress and ShowState,
    // which need the window, the attached progress bar and the texts to be ready.
    m_session.Open();
    return TRUE;
}

void CWLanNSC_RegCfgPage::OnCancel() {
    // The base OnCancel is not called, so a cancel does not close the dialog by itself: the
    // session decides, and the window goes when it calls EndWindow.
    m_session.OnCancel();
}

void CWLanNSC_RegCfgPage::OnTimer(UINT_PTR nIDEvent) {
    m_session.OnTimer(static_cast<unsigned>(nIDEvent));
}

HBRUSH CWLanNSC_RegCfgPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd && pWnd->GetDlgCtrlID() == IDC_REG_CFG_PIN_LINE)
        pDC->SetTextColor(kPinLineColour);
    return brush;
}

// ---- The session's effects ----

void CWLanNSC_RegCfgPage::StartTimer(unsigned id, unsigned periodMs) {
    // The session's id is used as the window timer's id, and with no callback the tick arrives as
    // WM_TIMER, which OnTimer hands back to the session under the same id.
    if (m_runTimers && m_hWnd)
        ::SetTimer(m_hWnd, id, periodMs, nullptr);
}

void CWLanNSC_RegCfgPage::StopTimer(unsigned id) {
    if (m_hWnd)
        ::KillTimer(m_hWnd, id);
}

void CWLanNSC_RegCfgPage::SetProgress(int percent) {
    if (m_progress.m_hWnd)
        m_progress.SetPos(percent);
}

void CWLanNSC_RegCfgPage::ShowState(int state, const char* apName) {
    if (!m_hWnd)
        return;
    const WpsStateLine line = WpsRegistrarStateLine(m_addDevice, state);
    std::string text;
    // Adding a device names the linked network from the global, and apName is not read;
    // configuring names the access point the session reports. For a network called Home the line
    // starts with "[Home] ".
    if (line.namePrefix)
        text = "[" + std::string(m_addDevice ? g_wpsSelectedSsid : apName) + "] ";
    text += WpsTextOf(line.text);
    SetDlgItemText(IDC_REG_CFG_STATE, text.c_str());
}

void CWLanNSC_RegCfgPage::ShowBox(WpsBox box) {
    ShowWpsBox(m_hWnd, box);
}

void CWLanNSC_RegCfgPage::EndWindow() {
    // An unplug also closes a registrar box still open.
    if (g_adapterUnplugged)
        for (const WpsText& caption : kBoxCaptions)
            sv::win::CloseWindowsTitled(WpsTextOf(caption).c_str());
    // The result is IDCANCEL however the session ended, so a caller cannot tell success from
    // DoModal's return value.
    if (m_hWnd)
        EndDialog(IDCANCEL);
}

void CWLanNSC_RegCfgPage::ShowStationFirstTab() {
    // The pointer is null when there is no station view, and then there is no tab to switch.
    if (CWLanSetView* view = g_pStationSetView)
        view->SetActivePage(0);
}

void CWLanNSC_RegCfgPage::StoreCredential(const WpsCredential& credential) {
    StoreWpsCredential(credential, WpsCredentialForm::Registrar, m_hWnd);
}
