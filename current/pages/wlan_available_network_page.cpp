#include "current/pages/wlan_available_network_page.h"

#include "current/engine/core/operating_mode.h"
#include "current/engine/link/link_engine.h"
#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/runtime/program_messages.h"
#include "current/pages/available_network_rules.h"
#include "current/pages/site_survey_done_target.h"
#include "current/pages/site_survey_list.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/security_names.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/win_thread.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "platform/win/tick_clock.h"
#include "svllib/svllib.h"

#include <climits>
#include <memory>
#include <mutex>
#include <string>

namespace {

constexpr char kSection[] = "WLanAvailableNetworkPage";
constexpr char kBoxSection[] = "MessageBox";

// A survey still running this long after its start counts as hung.
constexpr long long kSurveyTimeoutMs = 5000;
// The worker lets a link under way finish first: at most kLinkWaitRounds of kLinkWaitMs.
constexpr int kLinkWaitRounds = 50;
constexpr DWORD kLinkWaitMs = 100;
// How long the page's end waits for a running worker (its link wait and survey included).
constexpr DWORD kWorkerEndWaitMs = 15000;

// Where OnSize puts the controls, from the page's new client size.
constexpr int kListRightMargin = 20;
constexpr int kListBottomMargin = 102;
constexpr int kButtonTopMargin = 92;
constexpr int kButtonBottomMargin = 64;
constexpr int kHintTopMargin = 34;
constexpr int kHintBottomMargin = 18;
constexpr int kNoteTopMargin = 54;
constexpr int kNoteBottomMargin = 10;
constexpr int kKeep = INT_MIN;

const int kColumnWidths[kSurveyColumnCount] = {135, 70, 75, 150, 50, 90, 120, 300, 55};

struct PageText {
    UINT id;
    const char* key;
    const char* text;
};
const PageText kPageTexts[] = {
    {IDC_AN_TITLE, "AvailableNetwork", "Available Network"},
    {IDC_AN_REFRESH, "SITESURVEY_REFRESH", "Refresh"},
    {IDC_AN_ADD_TO_PROFILE, "SITESURVEY_ADD_TO_PROFILE", "Add to Profile"},
    {IDC_AN_NOTE_GROUP, "Note", "Note"},
    {IDC_AN_HINT, "Note_TEXT", "Double click on item to join/create profile."},
};

const UINT kNoteControls[] = {IDC_AN_NOTE_GROUP, IDC_AN_HINT};
const UINT kModeControls[] = {IDC_AN_MODE_GROUP, IDC_AN_MODE, IDC_AN_MODE_LABEL, IDC_AN_SET};

std::string LanguageText(const char* section, const char* key, const char* defaultText) {
    IniFileReader reader;
    reader.SetFileName(g_stringIniPath.c_str());
    return reader.ReadString(section, key, defaultText);
}

std::string PageString(const char* key, const char* defaultText) {
    return LanguageText(kSection, key, defaultText);
}

long long SurveyClockMs() {
    return static_cast<long long>(sv::win::TickCountMs());
}

HWND MainWindowHandle() {
    CWnd* main = AfxGetMainWnd();
    return main ? main->m_hWnd : nullptr;
}

// One survey: made by OnRefresh on the window thread, owned by the worker. The worker writes
// only its own table; the page reads it while the worker waits in SendMessage.
struct SurveyJob {
    unsigned turn = 0; // which survey this is (SurveyTurns)
    HWND page = nullptr;
    HWND list = nullptr;
    std::string waitingText;
    SurveyTable lastComplete;
    SurveyTable working;
    int joined = -1;
};

// Which worker owns the survey flags (g_surveyThread, g_surveyRunning, g_surveyIdle). A worker
// whose survey hung is given up by the next Refresh: it keeps running until the driver returns,
// but its result is dropped and its end leaves the flags, which belong to the new survey by then.
struct SurveyTurns {
    std::mutex lock;
    unsigned current = 0; // the turn of the worker that owns the flags; 0 none
    unsigned last = 0;
    int givenUp = 0; // workers given up that have not returned yet
};

SurveyTurns& Turns() {
    static SurveyTurns turns;
    return turns;
}

// A new worker's turn: it owns the flags from now on.
unsigned StartSurveyTurn() {
    SurveyTurns& turns = Turns();
    std::lock_guard<std::mutex> hold(turns.lock);
    turns.current = ++turns.last == 0 ? ++turns.last : turns.last;
    return turns.current;
}

bool IsCurrentSurvey(unsigned turn) {
    SurveyTurns& turns = Turns();
    std::lock_guard<std::mutex> hold(turns.lock);
    return turn != 0 && turn == turns.current;
}

// The worker of `turn` marks its survey as running and sets the deadline; false, with nothing
// set, for a worker given up meanwhile.
bool BeginSurvey(unsigned turn, long long now) {
    SurveyTurns& turns = Turns();
    std::lock_guard<std::mutex> hold(turns.lock);
    if (turn == 0 || turn != turns.current)
        return false;
    g_surveyRunning = 1;
    g_surveyDeadline = now + kSurveyTimeoutMs;
    return true;
}

// Leaves the flags as no worker ran: thread none, not running, idle.
void ClearSurveyFlags() {
    g_surveyThread = nullptr;
    g_surveyRunning = 0;
    g_surveyIdle.SetEvent();
}

// The worker of `turn` ends: the flags are cleared when it still owns them; a worker given up
// earlier leaves them to the survey that replaced it.
void EndSurveyTurn(unsigned turn) {
    SurveyTurns& turns = Turns();
    std::lock_guard<std::mutex> hold(turns.lock);
    if (turn == 0 || turn != turns.current) {
        if (turns.givenUp > 0)
            --turns.givenUp;
        return;
    }
    turns.current = 0;
    ClearSurveyFlags();
}

// A worker that could not be started: nobody owns the flags, and no survey runs.
void ForgetSurveyTurn(unsigned turn) {
    SurveyTurns& turns = Turns();
    std::lock_guard<std::mutex> hold(turns.lock);
    if (turn == turns.current)
        turns.current = 0;
    g_surveyIdle.SetEvent();
}

// The hung worker stops owning the flags; they are left as no survey had run. Its driver call
// cannot be interrupted: the worker returns when the driver does, and changes nothing then.
void GiveUpHungSurvey() {
    SurveyTurns& turns = Turns();
    std::lock_guard<std::mutex> hold(turns.lock);
    if (turns.current != 0)
        ++turns.givenUp;
    turns.current = 0;
    ClearSurveyFlags();
}

} // namespace

int SurveysGivenUpStillRunning() {
    SurveyTurns& turns = Turns();
    std::lock_guard<std::mutex> hold(turns.lock);
    return turns.givenUp;
}

bool SurveyIdle() {
    return WaitForSingleObject(g_surveyIdle, 0) == WAIT_OBJECT_0;
}

BEGIN_MESSAGE_MAP(CWLanAvailableNetworkPage, CPropertyViewPage)
ON_BN_CLICKED(IDC_AN_REFRESH, OnRefresh)
ON_BN_CLICKED(IDC_AN_ADD_TO_PROFILE, OnAddToProfile)
ON_BN_CLICKED(IDC_AN_SET, OnSetWirelessMode)
ON_NOTIFY(NM_DBLCLK, IDC_AN_LIST, OnJoinNetwork)
ON_WM_SIZE()
ON_MESSAGE(WM_SURVEY_RESULT, OnSurveyResult)
END_MESSAGE_MAP()

CWLanAvailableNetworkPage::CWLanAvailableNetworkPage() : CPropertyViewPage(IDD_WLAN_AVAILABLE_NETWORK_PAGE) {
    g_surveyRunning = 0;
    m_texts = LoadSurveyTexts(PageString);
    m_modeTable.fill(-1);
}

CWLanAvailableNetworkPage::~CWLanAvailableNetworkPage() {
    // The worker holds only this page's window; once the wait is over, the window goes first so
    // that a late result finds no page to write.
    if (!SurveyIdle() &&
        sv::win::WaitWithMessages(g_surveyIdle.m_hObject, kWorkerEndWaitMs) != sv::win::WaitResult::Signaled)
        WriteLog("Site survey still running as its page closes; its result is dropped");
    if (m_hWnd)
        DestroyWindow();
}

void CWLanAvailableNetworkPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AN_MODE, m_modeCombo);
    DDX_Control(pDX, IDC_AN_LIST, m_list);
}

BOOL CWLanAvailableNetworkPage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    SetUpSurveyList(m_list, m_imageList, kColumnWidths, PageString);
    for (const PageText& text : kPageTexts)
        SetDlgItemText(text.id, PageString(text.key, text.text).c_str());
    m_lastComplete.count = 0;
    ShowModeControls(g_wlanModeTo90 != 0);
    return TRUE;
}

void CWLanAvailableNetworkPage::ShowModeControls(bool modeChoice) {
    for (UINT id : kNoteControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(modeChoice ? SW_HIDE : SW_SHOW);
    for (UINT id : kModeControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(modeChoice ? SW_SHOW : SW_HIDE);
}

bool CWLanAvailableNetworkPage::Skipped() const {
    return g_linkInProgress || g_refreshPaused || g_adapterUnplugged;
}

BOOL CWLanAvailableNetworkPage::OnSetActive() {
    CPropertyViewPage::OnSetActive();
    if (Skipped())
        return TRUE;
    if (g_wlanModeTo90)
        FillModeCombo();
    OnRefresh();
    return TRUE;
}

void CWLanAvailableNetworkPage::SurveyForSkinnedPage() {
    OnSetActive();
    if (g_linkInProgress && !g_refreshPaused && !g_adapterUnplugged)
        OnRefresh();
}

void CWLanAvailableNetworkPage::FillModeCombo() {
    const WirelessModeList modes = BuildWirelessModeList(SV_GetSupportedWirelessMode(), SV_GetWirelessMode());
    m_modeCombo.ResetContent();
    m_modeTable.fill(-1);
    for (size_t i = 0; i < modes.choices.size() && i < m_modeTable.size(); ++i) {
        m_modeCombo.AddString(modes.choices[i].text);
        m_modeTable[i] = modes.choices[i].code;
    }
    g_wirelessModeSelection = modes.selection;
    m_modeCombo.SetCurSel(modes.selection);
}

void CWLanAvailableNetworkPage::UpdatePage(BOOL force) {
    m_refreshes.Note(force);
    if (Skipped() || !g_adapterReady || !m_hWnd)
        return;
    const int show = g_wzcOwnsAdapter ? SW_HIDE : SW_SHOW;
    if (CWnd* add = GetDlgItem(IDC_AN_ADD_TO_PROFILE))
        add->ShowWindow(show);
    // With the wireless-mode choice in its place the hint stays hidden.
    if (CWnd* hint = GetDlgItem(IDC_AN_HINT); hint && !g_wlanModeTo90)
        hint->ShowWindow(show);
}

void CWLanAvailableNetworkPage::OnRefresh() {
    switch (DecideSurveyStart(g_surveyRunning != 0, SurveyIdle(), SurveyClockMs(), g_surveyDeadline)) {
    case SurveyStart::kUnderWay:
    case SurveyStart::kFinishing:
        return;
    case SurveyStart::kReplaceHung:
        WriteLog("Site survey past its deadline; given up, a new one starts");
        GiveUpHungSurvey();
        break;
    case SurveyStart::kStart:
        break;
    }
    auto job = std::make_unique<SurveyJob>();
    job->turn = StartSurveyTurn();
    job->page = m_hWnd;
    job->list = m_list.m_hWnd;
    job->waitingText = m_texts.waiting;
    job->lastComplete = m_lastComplete;
    g_surveyIdle.ResetEvent();
    // A worker still waiting for a link has not started its survey: it cannot be hung yet.
    g_surveyDeadline = LLONG_MAX;
    // Suspended until g_surveyThread holds it: the worker clears it as it ends.
    CWinThread* thread = AfxBeginThread(SurveyThread, job.get(), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (!thread) {
        ForgetSurveyTurn(job->turn);
        return;
    }
    job.release();
    g_surveyThread = thread;
    thread->ResumeThread();
}

UINT CWLanAvailableNetworkPage::SurveyThread(LPVOID param) {
    std::unique_ptr<SurveyJob> job(static_cast<SurveyJob*>(param));
    if (!job) {
        ClearSurveyFlags();
        return 0;
    }
    struct EndOfWorker {
        unsigned turn;
        ~EndOfWorker() { EndSurveyTurn(turn); }
    } endOfWorker{job->turn};
    for (int round = 0; g_linkInProgress && round < kLinkWaitRounds; ++round)
        Sleep(kLinkWaitMs);
    if (!BeginSurvey(job->turn, SurveyClockMs()))
        return 0;
    if (!g_adapterReady || !::IsWindow(job->list))
        return 0;
    ShowSurveyWaitingRow(job->list, job->waitingText);
    job->joined = RunSurvey(CurrentSurveyDriver(), job->working, job->lastComplete);
    // A survey given up meanwhile has been replaced: its result is not offered.
    if (IsCurrentSurvey(job->turn))
        ::SendMessageA(job->page, WM_SURVEY_RESULT, 0, reinterpret_cast<LPARAM>(job.get()));
    return 0;
}

int CWLanAvailableNetworkPage::FindConnectedEntry(const SiteSurveyEntry* entries, unsigned count) {
    const int inTable =
        static_cast<int>(count < unsigned(kSvSurveyTableEntries) ? count : unsigned(kSvSurveyTableEntries));
    return FindLinkedEntry(entries, inTable, ReadSurveyLink());
}

LRESULT CWLanAvailableNetworkPage::OnSurveyResult(WPARAM, LPARAM lParam) {
    const auto* job = reinterpret_cast<const SurveyJob*>(lParam);
    // The result of a survey given up while this message waited is dropped.
    if (!job || !IsCurrentSurvey(job->turn)) {
        WriteLog("Site survey result of a survey given up; dropped");
        return 0;
    }
    m_working = job->working;
    ShowResult(m_working, job->joined);
    return 0;
}

void CWLanAvailableNetworkPage::ShowResult(const SurveyTable& table, int joined) {
    m_list.DeleteAllItems();
    const HWND target = SurveyDoneTarget();
    // The skinned views always read the station view's rows, whichever page surveyed.
    std::vector<SiteSurveyRow>& rows =
        g_pStationSetView ? g_pStationSetView->m_availableNetworkPage.m_rows : m_rows;
    rows.clear();
    for (int i = 0; i < table.count; ++i) {
        const SiteSurveyEntry& entry = table.entries[i];
        InsertSurveyRow(m_list.m_hWnd, i, entry, i == joined);
        const SurveyColumns columns = SurveyColumnsOf(entry, m_texts);
        for (int column = 1; column < kSurveyColumnCount; ++column)
            SetSurveyCell(m_list.m_hWnd, i, column, columns.text[column]);
        rows.push_back(SurveyRowOf(entry, m_texts, *g_pSecurityNames));
    }
    if (joined >= 0 && joined < static_cast<int>(rows.size()))
        rows[joined].connected = 1;
    if (target)
        ::SendMessageA(target, WM_SITESURVEY_DONE, 0, 0);
    m_lastComplete = table;
}

int CWLanAvailableNetworkPage::SelectedEntry() const {
    const int row = m_list.m_hWnd ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    // The waiting row, or a row of a list the table no longer matches, has no entry.
    return row >= 0 && row < m_working.count ? row : -1;
}

void CWLanAvailableNetworkPage::OnSetWirelessMode() {
    if (!g_wlanModeTo90 || m_modeCombo.GetCount() <= 1)
        return;
    const int position = m_modeCombo.GetCurSel();
    if (position < 0 || position >= kWirelessModeSlots || m_modeTable[position] < 0)
        return;
    const bool changed = position != g_wirelessModeSelection;
    g_wirelessModeSelection = position;
    const int code = m_modeTable[position];
    const EnabledBands bands = BandsOfWirelessMode(code);
    SV_EnableWirelessMode(bands.a, bands.b, bands.g, bands.n24, bands.n5);
    SV_SetWirelessMode(code);
    WriteLogNameValue("SV_SetWirelessMode(mode)", code);
    SV_SetAdhocDefaultWirelessMode(code);
    if (changed) {
        UILinkDefaultProfile();
        SV_Rescan();
    }
}

void CWLanAvailableNetworkPage::OnAddToProfile() {
    if (!SurveyIdle())
        return;
    const int entry = SelectedEntry();
    if (entry < 0 || !g_pStationSetView)
        return;
    const ProfileRecord record = ProfileRecordOfSurveyEntry(m_working.entries[entry]);
    CNetworkProperty& editor = g_pStationSetView->m_networkProperty;
    editor.LoadProfile(&record, FALSE, TRUE, TRUE);
    g_pStationSetView->SetActivePage(&editor);
}

void CWLanAvailableNetworkPage::OnJoinNetwork(NMHDR*, LRESULT* pResult) {
    if (pResult)
        *pResult = 0;
    if (g_wzcOwnsAdapter)
        return;
    const int selected = SelectedEntry();
    if (selected < 0) {
        const std::string caption = LanguageText(kBoxSection, "Msg3_Title", "Wireless configuration");
        const std::string text = LanguageText(kBoxSection, "Msg3_Value", "No wireless network is selected!");
        sv::win::ShowOnlyMessageBox(MainWindowHandle(), text.c_str(), caption.c_str(), MB_ICONERROR);
        return;
    }
    const SiteSurveyEntry& entry = m_working.entries[selected];
    g_selectedSurveyEntry = entry;
    if (!g_pStationSetView)
        return;
    CWLanProfilePage& profiles = g_pStationSetView->m_profilePage;
    const std::string ssid = SurveyEntrySsid(entry);
    const BOOL infrastructure = entry.NetworkType != 0;
    if (profiles.CountMatchingProfiles(ssid.c_str(), infrastructure) == 0) {
        OnAddToProfile();
        return;
    }
    if (!entry.Privacy) {
        const std::string caption = LanguageText(kBoxSection, "Msg4_Title", "Unsecured network");
        const std::string text =
            LanguageText(kBoxSection, "Msg4_Value1", "You are connecting to the unsecured network") + " \" " +
            ssid + " \". \n " +
            LanguageText(
                kBoxSection, "Msg4_Value2",
                "Information sent over this network is not encrypted and might be visible to other people.");
        if (sv::win::ShowOnlyMessageBox(MainWindowHandle(), text.c_str(), caption.c_str(),
                                        MB_ICONINFORMATION | MB_OKCANCEL | MB_TOPMOST) != IDOK)
            return;
    }
    if (!IsAccessPointMode(g_opMode))
        g_pStationSetView->SetActivePage(&profiles);
    profiles.ConnectMatchingProfile(ssid.c_str(), infrastructure);
}

void CWLanAvailableNetworkPage::OnSize(UINT nType, int cx, int cy) {
    CPropertyViewPage::OnSize(nType, cx, cy);
    if (g_wlanModeTo90 || !m_list.m_hWnd)
        return;
    // Each control keeps its left edge and the edges given as kKeep.
    auto place = [this](UINT id, int right, int top, int bottom) {
        CWnd* control = GetDlgItem(id);
        if (!control || !control->m_hWnd)
            return;
        RECT rect;
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        rect.right = right == kKeep ? rect.right : right;
        rect.top = top == kKeep ? rect.top : top;
        rect.bottom = bottom == kKeep ? rect.bottom : bottom;
        control->MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    };
    place(IDC_AN_LIST, cx - kListRightMargin, kKeep, cy - kListBottomMargin);
    place(IDC_AN_ADD_TO_PROFILE, kKeep, cy - kButtonTopMargin, cy - kButtonBottomMargin);
    place(IDC_AN_REFRESH, kKeep, cy - kButtonTopMargin, cy - kButtonBottomMargin);
    place(IDC_AN_HINT, kKeep, cy - kHintTopMargin, cy - kHintBottomMargin);
    place(IDC_AN_NOTE_GROUP, kKeep, cy - kNoteTopMargin, cy - kNoteBottomMargin);
}
