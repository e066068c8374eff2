/*
 * Gives a push-button session its window. Clicks, Cancel and timer ticks are passed to m_session,
 * which calls back into this class to run timers, show progress and state, store a credential and
 * close the dialog. The flow of the session is therefore decided there, and the methods here just
 * carry out single effects. Some of these act on the station view through g_pStationSetView.
 */
#include "current/pages/wlan_nsc_pbc_page.h"

#include <string>

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/engine/wps/wps_texts.h"
#include "current/pages/wlan_set_view.h"
#include "current/pages/wps_credential_store.h"
#include "current/pages/wps_open_session.h"
#include "current/pages/wps_window_support.h"
#include "platform/mfc/data_exchange.h"

namespace {

constexpr int kCaptionFontHeight = 16; // pixels

struct DialogText {
    UINT id; // 0: the window title
    WpsText text;
};
const DialogText kDialogTexts[] = {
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

BEGIN_MESSAGE_MAP(CWLanNSC_PBCPage, CDialog)
ON_BN_CLICKED(IDC_NSC_PBC, OnPbc)
ON_WM_TIMER()
END_MESSAGE_MAP()

CWLanNSC_PBCPage::CWLanNSC_PBCPage(CWnd* pParent)
    : CDialog(IDD_WLAN_NSC_PBC_PAGE, pParent),
      m_session(WpsWindowKind::kPushButton, m_driver, *this, ProgramWpsFlags()) {}

CWLanNSC_PBCPage::~CWLanNSC_PBCPage() = default;

void CWLanNSC_PBCPage::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NSC_PBC_PROGRESS, m_progress);
}

INT_PTR CWLanNSC_PBCPage::DoModal() {
    // Both scopes span the whole modal run and end in reverse order, so the session's scope closes
    // before the hold is released.
    CloseHoldScope holdClose;
    OpenWpsSessionScope open(m_session);
    return CDialog::DoModal();
}

BOOL CWLanNSC_PBCPage::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const DialogText& text : kDialogTexts) {
        const std::string value = WpsTextOf(text.text);
        if (text.id == 0)
            SetWindowText(value.c_str());
        else
            SetDlgItemText(text.id, value.c_str());
    }
    SetWpsControlFont(m_hWnd, IDC_NSC_PBC_CAPTION, m_captionFont, kCaptionFontHeight, true);
    // The bar's range ends at kWpsProgressFull, so SetProgress can hand its value over without
    // scaling.
    m_progress.SetRange(0, kWpsProgressFull);
    m_progress.SetPos(0);
    // Opened last, when the controls are bound and the bar is at 0, because the session may report
    // progress or state from here on.
    m_session.Open();
    return TRUE;
}

void CWLanNSC_PBCPage::OnPbc() {
    m_session.OnPushButton();
}

// CDialog::OnCancel is not called, so the window stays open until the session calls EndWindow.
void CWLanNSC_PBCPage::OnCancel() {
    m_session.OnCancel();
}

void CWLanNSC_PBCPage::OnTimer(UINT_PTR nIDEvent) {
    m_session.OnTimer(static_cast<unsigned>(nIDEvent));
}

// ---- The session's effects ----

void CWLanNSC_PBCPage::StartTimer(unsigned id, unsigned periodMs) {
    if (m_runTimers && m_hWnd)
        ::SetTimer(m_hWnd, id, periodMs, nullptr);
}

void CWLanNSC_PBCPage::StopTimer(unsigned id) {
    // Unlike StartTimer this ignores m_runTimers; stopping a timer that was never set does no
    // harm.
    if (m_hWnd)
        ::KillTimer(m_hWnd, id);
}

void CWLanNSC_PBCPage::SetProgress(int percent) {
    if (m_progress.m_hWnd)
        m_progress.SetPos(percent);
}

// The text is looked up from the state number; the second argument is not used.
void CWLanNSC_PBCPage::ShowState(int state, const char*) {
    if (m_hWnd)
        SetDlgItemText(IDC_NSC_PBC_STATE, WpsTextOf(WpsStateText(state)).c_str());
}

void CWLanNSC_PBCPage::ShowBox(WpsBox box) {
    ShowWpsBox(m_hWnd, box);
}

// The result is IDCANCEL however the session ended, so DoModal's return value does not tell
// success from failure.
void CWLanNSC_PBCPage::EndWindow() {
    if (m_hWnd)
        EndDialog(IDCANCEL);
}

void CWLanNSC_PBCPage::ShowStationFirstTab() {
    // With no station view there is no tab to switch, and the call does nothing; RelinkDefault
    // follows the same rule.
    if (CWLanSetView* view = g_pStationSetView)
        view->SetActivePage(0);
}

void CWLanNSC_PBCPage::StoreCredential(const WpsCredential& credential) {
    SaveWpsCredential(credential);
}

void CWLanNSC_PBCPage::RelinkDefault() {
    if (CWLanSetView* view = g_pStationSetView)
        view->m_profilePage.ConnectDefaultProfile();
}
