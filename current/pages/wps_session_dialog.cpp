/*
 * Connects a modal dialog to a WpsSession in both directions. Timer ticks and Cancel go to the
 * session, which decides what happens and calls back through the WpsWindow overrides to move the
 * bar, show boxes, store the credential or close the dialog.
 */
#include "current/pages/wps_session_dialog.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/wlan_set_view.h"
#include "current/pages/wps_credential_store.h"
#include "current/pages/wps_open_session.h"
#include "platform/mfc/data_exchange.h"

BEGIN_MESSAGE_MAP(CWpsSessionDialog, CDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

CWpsSessionDialog::CWpsSessionDialog(UINT templateId, UINT progressId, WpsWindowKind kind, CWnd* pParent,
                                     WpsSessionSetup setup)
    : CDialog(templateId, pParent), m_progressId(progressId),
      m_session(kind, m_driver, *this, ProgramWpsFlags(), std::move(setup)) {}

void CWpsSessionDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(m_progressId), m_progress);
}

INT_PTR CWpsSessionDialog::DoModal() {
    // Locals end in reverse order, so the session is unregistered before the hold on closing is
    // released.
    CloseHoldScope holdClose;
    OpenWpsSessionScope open(m_session);
    return CDialog::DoModal();
}

void SetWpsDialogTexts(CWnd& dialog, const WpsDialogText* texts, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const std::string value = WpsTextOf(texts[i].text);
        if (texts[i].id == 0)
            dialog.SetWindowText(value.c_str());
        else
            dialog.SetDlgItemText(texts[i].id, value.c_str());
    }
}

void CWpsSessionDialog::InitSessionDialog(const WpsDialogText* texts, size_t count) {
    SetWpsDialogTexts(*this, texts, count);
    m_progress.SetRange(0, kWpsProgressFull);
    m_progress.SetPos(0);
    // Opened last, because the session may call back at once and needs the texts and bar ready.
    m_session.Open();
}

void CWpsSessionDialog::SetArialFont(CFont& font, UINT id, int height, bool italic) {
    SetWpsControlFont(m_hWnd, static_cast<int>(id), font, height, italic);
}

void CWpsSessionDialog::OnCancel() {
    // The base class isn't called, so the dialog stays open until the session calls EndWindow.
    m_session.OnCancel();
}

void CWpsSessionDialog::OnTimer(UINT_PTR nIDEvent) {
    m_session.OnTimer(static_cast<unsigned>(nIDEvent));
}

// ---- The session's effects ----

void CWpsSessionDialog::StartTimer(unsigned id, unsigned periodMs) {
    if (m_runTimers && m_hWnd)
        ::SetTimer(m_hWnd, id, periodMs, nullptr);
}

void CWpsSessionDialog::StopTimer(unsigned id) {
    if (m_hWnd)
        ::KillTimer(m_hWnd, id);
}

void CWpsSessionDialog::SetProgress(int percent) {
    // The bar has no window until DoDataExchange attaches it, and earlier calls are dropped.
    if (m_progress.m_hWnd)
        m_progress.SetPos(percent);
}

void CWpsSessionDialog::ShowBox(WpsBox box) {
    ShowWpsBox(m_hWnd, box);
}

void CWpsSessionDialog::EndWindow() {
    if (m_hWnd)
        EndDialog(IDCANCEL);
}

void CWpsSessionDialog::ShowStationFirstTab() {
    if (CWLanSetView* view = g_pStationSetView)
        view->SetActivePage(0);
}

void CWpsSessionDialog::StoreCredential(const WpsCredential& credential) {
    // Passed by value: SaveWpsCredential wipes its own copy, and the session's credential stays
    // unchanged.
    SaveWpsCredential(credential);
}

void CWpsSessionDialog::RelinkDefault() {
    RelinkDefaultProfile();
}
