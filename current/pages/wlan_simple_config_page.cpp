/*
 * Passes the tab's buttons and timer ticks to m_session, which answers through the WpsWindow
 * overrides below: they run its timers, show its PIN, poll count and SSID, and store the
 * credential. Apart from that, the refresh button surveys into m_table, sorts it and fills the
 * list from it.
 */
#include "current/pages/wlan_simple_config_page.h"

#include <string>

#include "current/pages/page_texts.h"
#include "current/pages/simple_config_rules.h"
#include "current/pages/site_survey_list.h"
#include "current/pages/wps_credential_store.h"
#include "current/pages/wps_window_support.h"
#include "platform/mfc/data_exchange.h"
#include "svllib/svllib.h"

namespace {

// The list's texts are read from this section, whose name is that of another page.
constexpr char kSection[] = "WLanAvailableNetworkPage";
constexpr char kStartFailed[] = "fail";
constexpr char kPushButtonFailed[] = "PBC fail";

const int kColumnWidths[kSurveyColumnCount] = {135, 70, 75, 150, 70, 90, 120, 300, 55};

std::string PageString(const char* key, const char* defaultText) {
    return LanguageText(kSection, key, defaultText);
}

} // namespace

BEGIN_MESSAGE_MAP(CWLanSimpleConfigPage, CPropertyViewPage)
ON_BN_CLICKED(IDC_SC_START, OnStart)
ON_BN_CLICKED(IDC_SC_STOP, OnStop)
ON_BN_CLICKED(IDC_SC_GET_PIN, OnGetPin)
ON_BN_CLICKED(IDC_SC_PBC, OnPbc)
ON_BN_CLICKED(IDC_SC_REFRESH, OnRefresh)
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CWLanSimpleConfigPage::CWLanSimpleConfigPage()
    : CPropertyViewPage(IDD_WLAN_SIMPLE_CONFIG_PAGE),
      m_session(WpsWindowKind::kSimpleConfig, m_driver, *this, ProgramWpsFlags()) {}

CWLanSimpleConfigPage::~CWLanSimpleConfigPage() = default;

void CWLanSimpleConfigPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SC_LIST, m_list);
}

BOOL CWLanSimpleConfigPage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    SetUpSurveyList(m_list, m_imageList, kColumnWidths, PageString);
    m_texts = LoadSurveyTexts(PageString);
    return TRUE;
}

// ---- The survey list ----

int CWLanSimpleConfigPage::FindLinkedEntry(int count) const {
    return FindSimpleConfigLinkedEntry(m_table.data(), count, ReadSurveyLink());
}

void CWLanSimpleConfigPage::OnRefresh() {
    // The waiting row goes in first because the survey call runs in this handler, and the list is
    // not filled until it returns.
    ShowSurveyWaitingRow(m_list.m_hWnd, m_texts.waiting);
    const int count = SurveyCountInTable(SV_SiteSurvey_WS2(m_table.data(), 0));
    m_list.DeleteAllItems();
    // The sort's bounds are both inclusive: five entries give 0 and 4. With none or one there is
    // nothing to sort, and an empty table would give an upper bound of -1.
    if (count > 1)
        SortSurveyEntries(m_table.data(), 0, count - 1);
    // Looked up after the sort, since the index is compared with the row number and sorting moves
    // the entries.
    const int linked = FindLinkedEntry(count);
    for (int i = 0; i < count; ++i) {
        const SiteSurveyEntry& entry = m_table[static_cast<size_t>(i)];
        InsertSurveyRow(m_list.m_hWnd, i, entry, i == linked);
        const SurveyColumns columns = SimpleConfigColumnsOf(entry, m_texts);
        // Starts at 1 because InsertSurveyRow creates the row from the entry, column 0 included.
        for (int column = 1; column < kSurveyColumnCount; ++column)
            SetSurveyCell(m_list.m_hWnd, i, column, columns.text[column]);
    }
}

// ---- The session's buttons ----

void CWLanSimpleConfigPage::OnStart() {
    // A failed start is reported in the PIN's own field, replacing what it showed.
    if (!m_session.StartSimple(WpsSimpleStart::kDevicePinAnyAp))
        SetDlgItemText(IDC_SC_PIN_TEXT, kStartFailed);
}

void CWLanSimpleConfigPage::OnGetPin() {
    if (!m_session.StartSimple(WpsSimpleStart::kDevicePin))
        SetDlgItemText(IDC_SC_PIN_TEXT, kStartFailed);
}

void CWLanSimpleConfigPage::OnPbc() {
    if (!m_session.StartSimple(WpsSimpleStart::kPushButton))
        SetDlgItemText(IDC_SC_PIN_TEXT, kPushButtonFailed);
}

void CWLanSimpleConfigPage::OnStop() {
    m_session.StopSimple();
}

void CWLanSimpleConfigPage::OnTimer(UINT_PTR nIDEvent) {
    m_session.OnTimer(static_cast<unsigned>(nIDEvent));
}

// The tab's window goes (the program ends) while a session polls: the library's session stops
// here and the hardware button is free again.
void CWLanSimpleConfigPage::OnDestroy() {
    if (m_session.Running())
        m_session.StopSimple();
    CPropertyViewPage::OnDestroy();
}

// ---- The session's effects ----

void CWLanSimpleConfigPage::StartTimer(unsigned id, unsigned periodMs) {
    // Without a callback the ticks arrive as WM_TIMER and so reach OnTimer, which hands the id
    // back to the session. With m_runTimers off or no window, no timer is set.
    if (m_runTimers && m_hWnd)
        ::SetTimer(m_hWnd, id, periodMs, nullptr);
}

void CWLanSimpleConfigPage::StopTimer(unsigned id) {
    // Does not look at m_runTimers: killing a timer that was never set merely fails.
    if (m_hWnd)
        ::KillTimer(m_hWnd, id);
}

void CWLanSimpleConfigPage::StoreCredential(const WpsCredential& credential) {
    StoreWpsCredential(credential, WpsCredentialForm::SimpleConfig, m_hWnd);
}

void CWLanSimpleConfigPage::ShowDevicePin(const char* pin) {
    SetDlgItemText(IDC_SC_PIN_TEXT, pin);
}

void CWLanSimpleConfigPage::ShowPollCount(int count) {
    // The poll count and the received SSID share this field, so whichever comes later replaces the
    // other.
    SetDlgItemText(IDC_SC_RESULT_TEXT, std::to_string(count).c_str());
}

void CWLanSimpleConfigPage::ShowReceivedSsid(const char* ssid) {
    SetDlgItemText(IDC_SC_RESULT_TEXT, ssid);
}
