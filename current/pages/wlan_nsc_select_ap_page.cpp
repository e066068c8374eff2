/*
 * Surveys for WPS access points on a worker thread and lets the user pick one from a list. Each
 * survey has its own job, shared by the dialog and the worker; the worker fills it and posts
 * WM_WPS_AP_SURVEY_DONE, and the window's thread then copies the table to g_wpsApTable and fills
 * the list. g_wpsApSurveyRunning is set from the start of a survey to its end and blocks refresh,
 * cancel and double-click meanwhile. A pick is stored in the selected SSID and BSSID globals, and
 * the role flags decide whether the dialog just returns or runs the PIN dialog first.
 */
#include "current/pages/wlan_nsc_select_ap_page.h"

#include <algorithm>
#include <iterator>

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/program_messages.h"
#include "current/engine/wps/wps_ap_survey.h"
#include "current/pages/wlan_nsc_pin_page.h"
#include "current/pages/wps_credential_store.h"
#include "current/pages/wps_session_dialog.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/message_box.h"
#include "platform/win/worker_thread.h"
#include "svllib/svllib.h"

namespace {

constexpr UINT_PTR kWatchTimerId = 18113; // WPS_TIMER_SELECTAP_WATCH
constexpr UINT kWatchPeriodMs = 500;
constexpr int kColumnWidth = 150; // pixels
// How long the dialog's end waits for a survey still running.
constexpr DWORD kWorkerEndWaitMs = 10000;

const WpsText kTitle = {"SelectAPPage", "SelectAP_Title", "Wi-Fi Protected Setup - Select AP"};
const WpsText kNoneSelected = {"SelectAPPage", "SelectAP_Msg", "No AP is selected!"};
const WpsText kColumns[] = {{"SelectAPPage", "SelectAP_List1", "WPS AP Name"},
                            {"SelectAPPage", "SelectAP_List2", "WPS AP MAC"}};
constexpr char kScanningText[] = "Scanning...";

const WpsDialogText kDialogTexts[] = {
    {0, kTitle},
    {IDOK, {"SelectAPPage", "SelectAP_Start_Btn", "Select"}},
    {IDC_NSC_SELECT_AP_REFRESH, {"SelectAPPage", "SelectAP_Refresh_Btn", "Refresh"}},
    {IDCANCEL, {"BUTTON", "IDCANCEL", "&Cacnel"}},
};

} // namespace

BEGIN_MESSAGE_MAP(CWLanNSC_SelectAPPage, CDialog)
ON_BN_CLICKED(IDC_NSC_SELECT_AP_REFRESH, OnRefresh)
ON_NOTIFY(NM_DBLCLK, IDC_NSC_SELECT_AP_LIST, OnListDoubleClick)
ON_WM_TIMER()
ON_MESSAGE(WM_WPS_AP_SURVEY_DONE, OnSurveyDone)
END_MESSAGE_MAP()

CWLanNSC_SelectAPPage::CWLanNSC_SelectAPPage(CWnd* pParent) : CDialog(IDD_WLAN_NSC_SELECT_AP_PAGE, pParent) {}

// Clears the flag only when the worker has really ended, which also covers a done message that was
// posted but never handled. If the wait runs out, the flag stays set and the worker clears it when
// its post fails.
CWLanNSC_SelectAPPage::~CWLanNSC_SelectAPPage() {
    // The adapter watch may end the dialog while its worker surveys; the worker writes only its
    // own job, so waiting here keeps nothing from going.
    if (m_worker.Get() && sv::win::JoinThread(m_worker.Get(), kWorkerEndWaitMs))
        g_wpsApSurveyRunning = 0;
}

void CWLanNSC_SelectAPPage::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NSC_SELECT_AP_LIST, m_list);
}

BOOL CWLanNSC_SelectAPPage::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWpsDialogTexts(*this, kDialogTexts);
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
        m_list.InsertColumn(i, WpsTextOf(kColumns[i]).c_str(), LVCFMT_CENTER, kColumnWidth);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    SetTimer(kWatchTimerId, kWatchPeriodMs, nullptr);
    // Started after the columns exist, because it puts the "Scanning..." row into the list at
    // once.
    StartSurvey();
    return TRUE;
}

void CWLanNSC_SelectAPPage::OnRefresh() {
    if (!g_wpsApSurveyRunning)
        StartSurvey();
}

void CWLanNSC_SelectAPPage::StartSurvey() {
    // The last worker has handed its table over and only returns: its end comes at once.
    if (m_worker.Get() && !sv::win::JoinThread(m_worker.Get(), kWorkerEndWaitMs))
        return;
    g_wpsApSurveyRunning = 1;
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->EnableWindow(FALSE);
    m_list.DeleteAllItems();
    m_list.InsertItem(0, kScanningText);
    // With no entries counted, no row passes the range test in Select, so the placeholder cannot
    // be taken for an access point.
    m_entries = 0;
    // A new job for each survey: the worker's lambda holds its own reference, so the table it
    // writes to stays alive even if the dialog is destroyed first.
    m_job = std::make_shared<SurveyJob>();
    m_job->dialog = m_hWnd;
    std::shared_ptr<SurveyJob> job = m_job;
    m_worker = sv::win::StartThread([job] {
        SurveyThread(job);
        return DWORD(0);
    });
    // When no thread could be started, the dialog posts the done message itself, so the same
    // handler removes the placeholder, enables Cancel and clears the flag.
    if (!m_worker.Get())
        PostMessage(WM_WPS_AP_SURVEY_DONE);
}

void CWLanNSC_SelectAPPage::SurveyThread(std::shared_ptr<SurveyJob> job) {
    job->count = SV_WPSAPSurvey(job->table);
    // With the dialog gone nobody takes the table: the survey is over here.
    if (!::PostMessageA(job->dialog, WM_WPS_AP_SURVEY_DONE, 0, 0))
        g_wpsApSurveyRunning = 0;
}

LRESULT CWLanNSC_SelectAPPage::OnSurveyDone(WPARAM, LPARAM) {
    if (!m_job)
        return 0;
    const std::vector<WpsApRow> rows = WpsApRows(m_job->table, m_job->count);
    // Select uses the list row as an index into this copy, so the rows must keep the order of the
    // table.
    std::copy(std::begin(m_job->table), std::end(m_job->table), std::begin(g_wpsApTable));
    m_list.DeleteAllItems();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        m_list.InsertItem(i, rows[i].ssid.c_str());
        m_list.SetItemText(i, 1, rows[i].bssid.c_str());
    }
    m_entries = static_cast<int>(rows.size());
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->EnableWindow(TRUE);
    g_wpsApSurveyRunning = 0;
    return 0;
}

void CWLanNSC_SelectAPPage::OnTimer(UINT_PTR nIDEvent) {
    // Unlike OnCancel, this does not wait for a survey to finish; the destructor deals with a
    // worker that is still busy.
    if (nIDEvent == kWatchTimerId && g_adapterUnplugged)
        EndDialog(IDCANCEL);
}

void CWLanNSC_SelectAPPage::OnCancel() {
    // Tests the flag as well as relying on the disabled button, so a cancel from elsewhere is
    // ignored too while a survey runs.
    if (g_wpsApSurveyRunning)
        return;
    KillTimer(kWatchTimerId);
    // The PIN path removed the Windows profiles before this dialog; no session will relink.
    if (m_pinRole)
        RelinkDefaultProfile();
    EndDialog(IDCANCEL);
}

void CWLanNSC_SelectAPPage::OnListDoubleClick(NMHDR*, LRESULT* pResult) {
    if (pResult)
        *pResult = 0;
    if (!g_wpsApSurveyRunning)
        Select();
}

void CWLanNSC_SelectAPPage::OnOK() {
    if (m_list.GetNextItem(-1, LVNI_SELECTED) >= 0)
        KillTimer(kWatchTimerId);
    Select();
}

void CWLanNSC_SelectAPPage::Select() {
    // Cleared before the row is checked, so a failed pick leaves no earlier access point behind in
    // the globals.
    std::fill(std::begin(g_wpsSelectedSsid), std::end(g_wpsSelectedSsid), '\0');
    std::fill(std::begin(g_wpsSelectedBssid), std::end(g_wpsSelectedBssid), uint8_t(0));
    // Only a row of the survey shown counts: the "Scanning..." row is no access point.
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    // With three access points listed, rows 0 to 2 pass. With nothing selected the index is -1,
    // and during a survey m_entries is 0, so both end in the box and the dialog stays open.
    if (selected < 0 || selected >= m_entries) {
        sv::win::ShowMessageBox(m_hWnd, WpsTextOf(kNoneSelected).c_str(), WpsTextOf(kTitle).c_str(),
                                MB_OK | MB_ICONERROR);
        return;
    }
    SelectWpsAp(g_wpsApTable[selected], g_wpsSelectedSsid, g_wpsSelectedBssid);
    // In the registrar role alone the pick itself is the result: IDOK tells the opener that the
    // globals now hold an access point.
    if (m_registrarRole && !m_pinRole) {
        EndDialog(IDOK);
        return;
    }
    {
        // The PIN role is passed on as apChosen: when set, the session setup takes over the access
        // point just stored; otherwise it carries the PIN alone.
        CWLanNSC_PINPage pin(m_pinRole, this);
        pin.DoModal();
    }
    // IDCANCEL here does not mean that the user gave up; the PIN dialog has already run, and
    // nothing is left for the opener to do with the pick.
    EndDialog(IDCANCEL);
}
