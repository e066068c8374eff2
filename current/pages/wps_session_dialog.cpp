#include "current/pages/wps_session_dialog.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/wlan_set_view.h"
#include "current/pages/wps_credential_store.h"
#include "current/pages/wps_open_session.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/message_box.h"

namespace {

constexpr char kFontFace[] = "Arial";

WpsSessionFlags ProgramFlags() {
    return {g_wpsSessionActive, g_refreshPaused, g_hwPbcDialogOpen, g_wpsOverlapSeen, g_adapterUnplugged};
}

} // namespace

std::string WpsTextOf(const WpsText& text) {
    if (!text.section)
        return text.text;
    IniFileReader reader;
    reader.SetFileName(g_stringIniPath.c_str());
    return reader.ReadString(text.section, text.key, text.text);
}

BEGIN_MESSAGE_MAP(CWpsSessionDialog, CDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

CWpsSessionDialog::CWpsSessionDialog(UINT templateId, UINT progressId, WpsWindowKind kind, CWnd* pParent,
                                     WpsSessionSetup setup)
    : CDialog(templateId, pParent), m_progressId(progressId),
      m_session(kind, m_driver, *this, ProgramFlags(), std::move(setup)) {}

void CWpsSessionDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(m_progressId), m_progress);
}

INT_PTR CWpsSessionDialog::DoModal() {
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
    m_session.Open();
}

void SetWpsArialFont(CWnd& window, CFont& font, UINT id, int height, bool italic) {
    if (!font.GetSafeHandle()) {
        LOGFONTA face{};
        face.lfHeight = -height;
        face.lfWeight = FW_BOLD;
        face.lfItalic = italic ? TRUE : FALSE;
        lstrcpynA(face.lfFaceName, kFontFace, LF_FACESIZE);
        if (!font.CreateFontIndirect(&face))
            return;
    }
    const HFONT wanted = HFONT(font);
    // Set once: a page sets its fonts on every paint.
    if (reinterpret_cast<HFONT>(::SendDlgItemMessageA(window.m_hWnd, id, WM_GETFONT, 0, 0)) != wanted)
        ::SendDlgItemMessageA(window.m_hWnd, id, WM_SETFONT, reinterpret_cast<WPARAM>(wanted), TRUE);
}

void CWpsSessionDialog::SetArialFont(CFont& font, UINT id, int height, bool italic) {
    SetWpsArialFont(*this, font, id, height, italic);
}

void CWpsSessionDialog::OnCancel() {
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
    if (m_progress.m_hWnd)
        m_progress.SetPos(percent);
}

void CWpsSessionDialog::ShowBox(WpsBox box) {
    const WpsBoxTexts& texts = WpsBoxTextsOf(box);
    sv::win::ShowMessageBox(m_hWnd, WpsTextOf(texts.text).c_str(), WpsTextOf(texts.caption).c_str(),
                            MB_OK | MB_ICONERROR);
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
    SaveWpsCredential(credential);
}

void CWpsSessionDialog::RelinkDefault() {
    RelinkDefaultProfile();
}
