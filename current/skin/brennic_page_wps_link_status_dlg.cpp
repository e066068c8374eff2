/*
 * Runs a WPS session for each showing and serves as that session's view. The method, driver,
 * network and PIN fields must be set before the page is shown, because OnShowWindow resets the
 * controls and StartSession builds the WpsSession from them. The session calls back into this page
 * for timers, progress, state text, boxes and the credential, and OnTimer passes the window's
 * ticks to it. Storing a credential leads to ShowResult, which swaps CANCEL for Exit. Hiding the
 * page frees the tab captions but does not stop the session.
 */
#include "current/skin/brennic_page_wps_link_status_dlg.h"

#include "common/profile_record.h"
#include "current/pages/wps_credential_store.h"
#include "current/pages/wps_window_support.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/record_security_names.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_page_styles.h"
#include "current/skin/wps_state_lines.h"
#include "platform/mfc/win_app.h"
#include "platform/win/message_box.h"

#include "brennicimg/brennic_ids.h"

#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr SkinTextStyle kStatusTextStyle = {"Arial", -11, 800, kSkinTextGrey};
constexpr COLORREF kLineBackground = RGB(0xFD, 0xFD, 0xFD);

// Indices into m_texts, in the order of kStatusTexts; note that the security value comes before
// the SSID value.
enum Text { kLabelSsid, kLabelSecurity, kValueSecurity, kValueSsid, kStateText, kPinText };
const SkinTextBinding kStatusTexts[] = {
    {IDC_WPSLINK_LABEL_SSID, &kStatusTextStyle, kNoSkinSlot},
    {IDC_WPSLINK_LABEL_SECURITY, &kStatusTextStyle, kNoSkinSlot},
    {IDC_WPSLINK_VALUE_SECURITY, &kStatusTextStyle, kNoSkinSlot},
    {IDC_WPSLINK_VALUE_SSID, &kStatusTextStyle, kNoSkinSlot},
    {IDC_WPSLINK_STATE, &kStatusTextStyle, kNoSkinSlot},
    {IDC_WPSLINK_LABEL_PIN, &kStatusTextStyle, kNoSkinSlot},
};

// Controls that appear and vanish together. The bullets belong to these groups but have no entry
// in kStatusTexts.
const int kPinLine[] = {IDC_WPSLINK_BULLET_PIN, IDC_WPSLINK_LABEL_PIN};
const int kResultLines[] = {IDC_WPSLINK_LABEL_SSID,  IDC_WPSLINK_LABEL_SECURITY,
                            IDC_WPSLINK_BULLET_SSID, IDC_WPSLINK_BULLET_SECURITY,
                            IDC_WPSLINK_VALUE_SSID,  IDC_WPSLINK_VALUE_SECURITY};

template <size_t N> void ShowControls(CWnd& page, const int (&ids)[N], bool show) {
    for (int id : ids)
        if (CWnd* control = page.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The main window's four tab captions: disabled while a session's page is shown, so that only
// CANCEL or Exit leave it.
void EnableTabCaptions(bool enable) {
    CBrennicPageMainUIDlg* main = g_pMainUIDlg;
    if (!main)
        return;
    for (CWnd* caption :
         {&main->m_stTabLinkInfo, &main->m_stTabSiteSurvey, &main->m_stTabProfile, &main->m_stTabAdapter})
        if (caption->m_hWnd)
            caption->EnableWindow(enable ? TRUE : FALSE);
}

// Calls the tab's handler directly, which works although its caption is disabled while this page
// is shown.
void ShowAdapterTab() {
    if (CBrennicPageMainUIDlg* main = g_pMainUIDlg)
        main->OnTabAdapter();
}

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageWpsLinkStatusDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageWpsLinkStatusDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_WPSLINK_CANCEL, OnCancel)
ON_BN_CLICKED(IDC_WPSLINK_EXIT, OnExit)
END_MESSAGE_MAP()

CBrennicPageWpsLinkStatusDlg::CBrennicPageWpsLinkStatusDlg() : CSkinPageDialog(IDD_SKIN_WPS_LINK_STATUS) {}

CBrennicPageWpsLinkStatusDlg::~CBrennicPageWpsLinkStatusDlg() {
    AbortSession();
}

BOOL CBrennicPageWpsLinkStatusDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    static_assert(sizeof kStatusTexts / sizeof kStatusTexts[0] == kTextCount);
    BindSkinTexts(*this, m_texts, kStatusTexts, kTextCount);
    m_texts[kStateText].SetBackgroundColor(kLineBackground);
    m_texts[kPinText].SetBackgroundColor(kLineBackground);
    HINSTANCE skin = AfxGetResourceHandle();
    if (m_progress.SubclassDlgItem(IDC_WPSLINK_PROGRESS, this)) {
        m_progress.SetBitmaps(IDB_SKIN_WPS_PROGRESS_FILL, IDB_SKIN_WPS_PROGRESS_FRAME, skin);
        m_progress.SetPos(0, TRUE);
    }
    if (m_btnCancel.SubclassDlgItem(IDC_WPSLINK_CANCEL, this))
        m_btnCancel.SetBitmaps(IDB_SKIN_BTN_EXIT_HOVER, IDB_SKIN_BTN_EXIT, skin, 0);
    if (m_btnExit.SubclassDlgItem(IDC_WPSLINK_EXIT, this))
        m_btnExit.SetBitmaps(IDB_SKIN_BTN_EXIT_HOVER, IDB_SKIN_BTN_EXIT, skin, 0);
    return TRUE;
}

void CBrennicPageWpsLinkStatusDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    if (!bShow) {
        EnableTabCaptions(true);
        return;
    }
    // An earlier session may have left Exit and the result lines visible and CANCEL hidden, so
    // each showing goes back to the starting state.
    EnableTabCaptions(false);
    if (CWnd* cancel = GetDlgItem(IDC_WPSLINK_CANCEL))
        cancel->ShowWindow(SW_SHOW);
    if (CWnd* exit = GetDlgItem(IDC_WPSLINK_EXIT))
        exit->ShowWindow(SW_HIDE);
    ShowControls(*this, kPinLine, false);
    ShowControls(*this, kResultLines, false);
    // Comes last because a PIN session shows the PIN line again, which the reset above has just
    // hidden.
    StartSession();
}

// A new session of the method the fields hold; one still running from an earlier showing ends
// first, so the library never runs two.
void CBrennicPageWpsLinkStatusDlg::StartSession() {
    AbortSession();
    m_session.reset();
    m_texts[kStateText].SetText("");
    if (m_progress.m_hWnd)
        m_progress.SetPos(0, TRUE);
    // A method without a skinned kind starts nothing. m_session is already empty then, so timers
    // and CANCEL find no session.
    const std::optional<WpsWindowKind> kind = WpsSkinnedKindOf(m_method);
    if (!kind)
        return;
    m_pushButtonSession = *kind == WpsWindowKind::kSkinnedPushButton;
    // Only a PIN session fills this; a push-button session gets it with its defaults.
    WpsSessionSetup setup;
    if (!m_pushButtonSession) {
        // Both arrays are used as C strings below, so the last byte is forced to zero. A text that
        // fills its whole array loses its last character.
        m_ssid[sizeof m_ssid - 1] = '\0';
        m_pin[sizeof m_pin - 1] = '\0';
        setup.apChosen = m_withAccessPoint;
        setup.ssid = m_ssid;
        std::memcpy(setup.bssid.data(), m_bssid, sizeof m_bssid);
        setup.pinFromAp = m_accessPointPin;
        setup.pin = m_pin;
        m_texts[kPinText].SetText(WpsCurrentPinLine(m_pin).c_str());
        ShowControls(*this, kPinLine, true);
    }
    // The session is held in m_session before it opens, so that OnTimer and OnCancel can reach it
    // as soon as it starts a timer.
    m_session.reset(new WpsSession(*kind, m_driver, *this, ProgramWpsFlags(), std::move(setup)));
    m_session->Open();
}

// The object is kept after the abort, so a session stopped in OnDestroy is aborted again by the
// destructor or by the next StartSession. WpsSession::Abort has to bear such repeated calls.
void CBrennicPageWpsLinkStatusDlg::AbortSession() {
    if (m_session)
        m_session->Abort();
}

// The page's window goes (the adapter is removed, the program ends) while a session may run: it
// stops here, or the link worker, which waits for g_wpsSessionActive to clear, never relinks.
void CBrennicPageWpsLinkStatusDlg::OnDestroy() {
    AbortSession();
    CSkinPageDialog::OnDestroy();
}

void CBrennicPageWpsLinkStatusDlg::OnTimer(UINT_PTR nIDEvent) {
    // The session says whether the tick was one of its own; other ids go on to the base class.
    if (m_session && m_session->OnTimer(static_cast<unsigned>(nIDEvent)))
        return;
    CSkinPageDialog::OnTimer(nIDEvent);
}

void CBrennicPageWpsLinkStatusDlg::OnCancel() {
    if (m_session)
        m_session->OnCancel();
    ShowAdapterTab();
}

// Leaves the session untouched, unlike CANCEL. The button is hidden at each showing and appears
// once ShowResult has a record.
void CBrennicPageWpsLinkStatusDlg::OnExit() {
    ShowAdapterTab();
}

// The push-button loop names no access point; the PIN loop names the one the library talks to.
void CBrennicPageWpsLinkStatusDlg::ShowState(int state, const char* apName) {
    // Left without a value for push-button or a null name, which tells WpsStateLine that there is
    // no name, as opposed to an empty one.
    std::optional<std::string> name;
    if (!m_pushButtonSession && apName)
        name = apName;
    m_texts[kStateText].SetText(WpsStateLine(state, name).c_str());
}

void CBrennicPageWpsLinkStatusDlg::ShowResult(const ProfileRecord& record) {
    if (CWnd* cancel = GetDlgItem(IDC_WPSLINK_CANCEL))
        cancel->ShowWindow(SW_HIDE);
    if (CWnd* exit = GetDlgItem(IDC_WPSLINK_EXIT))
        exit->ShowWindow(SW_SHOW);
    if (!m_pushButtonSession)
        ShowControls(*this, kPinLine, true);
    ShowControls(*this, kResultLines, true);
    // The SSID field may be full and have no terminator. The buffer is one byte longer and zeroed,
    // so a 32-byte field would get 33 bytes and the text still ends.
    char ssid[sizeof record.Ssid + 1] = {};
    std::memcpy(ssid, record.Ssid, sizeof record.Ssid);
    m_texts[kValueSsid].SetText(ssid);
    m_texts[kValueSecurity].SetText((*g_pSecurityNames)[SecurityTypeOfRecord(record.Flags)].c_str());
}

// ---- The session's effects ----

void CBrennicPageWpsLinkStatusDlg::StartTimer(unsigned id, unsigned periodMs) {
    // The id is noted even if no window timer is started, so m_timers holds what the session asked
    // for and not what Windows runs.
    m_timers.insert(id);
    if (m_runTimers && m_hWnd)
        ::SetTimer(m_hWnd, id, periodMs, nullptr);
}

void CBrennicPageWpsLinkStatusDlg::StopTimer(unsigned id) {
    m_timers.erase(id);
    if (m_hWnd)
        ::KillTimer(m_hWnd, id);
}

void CBrennicPageWpsLinkStatusDlg::SetProgress(int percent) {
    // The cast needs a percentage that is not negative: -1 would become 4294967295.
    if (m_progress.m_hWnd)
        m_progress.SetPos(static_cast<UINT>(percent), TRUE);
}

// The page's boxes have fixed texts.
void CBrennicPageWpsLinkStatusDlg::ShowBox(WpsBox box) {
    const WpsBoxTexts& texts = WpsBoxTextsOf(box);
    sv::win::ShowMessageBox(m_hWnd, texts.text.text, texts.caption.text, MB_OK | MB_ICONERROR);
}

// The page stays after every end of its session, showing the outcome, and relinks nothing: the
// skinned loops never ask for these.
void CBrennicPageWpsLinkStatusDlg::EndWindow() {}
void CBrennicPageWpsLinkStatusDlg::ShowStationFirstTab() {}
void CBrennicPageWpsLinkStatusDlg::RelinkDefault() {}

void CBrennicPageWpsLinkStatusDlg::StoreCredential(const WpsCredential& credential) {
    // ShowResult gets the record through this callback and not the raw credential. The callback
    // holds a plain pointer to the page, so it must not outlive it.
    StoreWpsCredential(credential, WpsCredentialForm::Skinned, m_hWnd,
                       [this](const ProfileRecord& record) { ShowResult(record); });
}
