/*
 * Shows how far a mode switch or sharing set-up should have come, judged by time and not by
 * reports from the worker. ShowWorkerProgress picks the job's row and reads its texts,
 * ShowProgress passes them to the one box, and Show starts the tick timer. Each tick advances the
 * bar; the last one swaps the tick timer for the hide timer. OnInitDialog must have run before
 * Show, which uses the size stored there.
 */
#include "current/engine/shell/progress_dig.h"

#include "current/engine/core/progress_ticks.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/engine/shell/res/shell_resource.h"
#include "current/engine/shell/switch_progress.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"

#include <iterator>
#include <string>

BEGIN_MESSAGE_MAP(CProgressDig, CDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

CProgressDig* g_progressDlg = nullptr;

namespace {

// The box's size as its template made it, kept for every showing.
SIZE s_progressSize{};

struct ProgressJob {
    const char* textKey;
    const char* defaultText;
    int seconds;
};

// In the order of WorkerProgress; the sharing job's texts are read apart.
constexpr ProgressJob kProgressJobs[] = {
    {"Msg10_Value", "Switching from AP mode to Station mode...", 36},
    {"Msg11_Value", "Switching from Station mode to AP mode...", 6},
    {"Msg11_Value", "Switching from Station mode to AP mode...", 4},
    {"Msg33_Value", "Switching to Mesh mode...", 8},
    {nullptr, nullptr, 80},
};

// Indexed by role minus kMeshModeMp, so the order must follow the mesh mode constants.
constexpr const char* kMeshRoleMarks[] = {"(MP)..", "(MAP)..", "(MPP)..", "(MSTA).."};

// "..." at the end of the mesh text names the role: "(MP)..", "(MAP)..", ...
std::string WithMeshRole(std::string text) {
    // Read once, so the range check and the index use the same value even if the mode changes
    // meanwhile. For kMeshModeMp, "Switching to Mesh mode..." becomes "Switching to Mesh
    // mode(MP)..", and a text without dots stays unchanged.
    const int role = g_meshMode;
    const size_t dots = text.find("...");
    if (dots != std::string::npos && role >= kMeshModeMp && role <= kMeshModeMsta)
        text.replace(dots, 3, kMeshRoleMarks[role - kMeshModeMp]);
    return text;
}

} // namespace

CProgressDig::CProgressDig() : CDialog(IDD_PROGRESS) {}

void CProgressDig::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_PROGRESS_BAR, m_progress);
    DDX_Control(pDX, IDC_PROGRESS_TEXT, m_text);
}

BOOL CProgressDig::OnInitDialog() {
    CDialog::OnInitDialog();
    m_progress.SetRange32(0, kProgressFull);
    RECT rect{};
    ::GetWindowRect(m_hWnd, &rect);
    s_progressSize = {rect.right - rect.left, rect.bottom - rect.top};
    return TRUE;
}

void CProgressDig::Show(const char* caption, const char* text, int seconds) {
    g_progressFinishing = 0;
    RECT owner{};
    CWnd* main = AfxGetMainWnd();
    if (main && main->m_hWnd)
        ::GetWindowRect(main->m_hWnd, &owner);
    // An owner from 100 to 900 and a box 300 wide give (100 + 900 - 300) / 2 = 350.
    const int left = (owner.left + owner.right - s_progressSize.cx) / 2;
    const int top = (owner.top + owner.bottom - s_progressSize.cy) / 2;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, left, top, s_progressSize.cx, s_progressSize.cy,
                   SWP_SHOWWINDOW | SWP_FRAMECHANGED);
    SetWindowText(caption);
    m_text.SetWindowText(text && *text ? text : "Please wait....");
    ShowWindow(SW_SHOW);
    ProgressTicks ticks;
    m_progress.SetPos(StartProgressTicks(ticks, seconds));
    StoreProgressTicks(ticks);
    // A hide timer left from the previous job would otherwise close the box during the new one.
    KillTimer(kProgressHideTimerId);
    SetTimer(kProgressTimerId, kProgressTickMs, nullptr);
}

void CProgressDig::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kProgressHideTimerId) {
        // Windows timers repeat, so this one is stopped at its first tick.
        KillTimer(kProgressHideTimerId);
        ShowWindow(SW_HIDE);
        return;
    }
    ProgressTicks ticks = LoadProgressTicks();
    bool done = false;
    m_progress.SetPos(AdvanceProgressTicks(ticks, done));
    StoreProgressTicks(ticks);
    if (done) {
        // The full bar stays a second without holding the window thread.
        KillTimer(kProgressTimerId);
        SetTimer(kProgressHideTimerId, kProgressHideDelayMs, nullptr);
    }
}

// Both timers are stopped, since either may be running when Esc arrives.
void CProgressDig::Hide() {
    KillTimer(kProgressTimerId);
    KillTimer(kProgressHideTimerId);
    ShowWindow(SW_HIDE);
}

// Esc: the bar fills and the box hides; it is never destroyed before the frame.
void CProgressDig::OnCancel() {
    m_progress.SetPos(kProgressFull);
    Hide();
}

void ShowProgress(const char* caption, const char* text, int seconds) {
    if (g_progressDlg && g_progressDlg->m_hWnd)
        g_progressDlg->Show(caption, text, seconds);
}

void ShowWorkerProgress(WorkerProgress kind) {
    // The enum value is the row number, so a kind without a row is ignored.
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= static_cast<int>(std::size(kProgressJobs)))
        return;
    const ProgressJob& job = kProgressJobs[index];
    // This row has no text key, so the branch must return before the key is used below.
    if (kind == WorkerProgress::Sharing) {
        std::string caption =
            ReadIniText(g_stringIniPath, "MAIN", "SetICS", "Setting Internet Connection Sharing (ICS)");
        ShowProgress(caption.c_str(), "", job.seconds);
        return;
    }
    std::string caption = ReadIniText(g_stringIniPath, "MessageBox", "Msg10_Title", "Waiting Setup Up...");
    std::string text = ReadIniText(g_stringIniPath, "MessageBox", job.textKey, job.defaultText);
    if (kind == WorkerProgress::ToMesh)
        text = WithMeshRole(text);
    ShowProgress(caption.c_str(), text.c_str(), job.seconds);
}
