/*
 * Shows the driver's signal, quality and 802.11n rates and feeds a debug session with lines from
 * the command file. Two small classes stand between that session and the outside: one forwards its
 * sends and polls to the SV_ calls, the other turns its output into edit and list control
 * operations. UpdatePage drives the page: it redraws the values, then the batch counter decides
 * whether RunBatch hands the command lines to the session. The wait function is one variable for
 * the whole program, not one per page.
 */
#include "current/pages/wlan_dbg_wnd_page.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/program_folder.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/link_speed_text.h"
#include "platform/mfc/data_exchange.h"
#include "svllib/svllib.h"

#include <cstdint>
#include <fstream>

namespace {

constexpr int kItemColumnWidth = 250;
constexpr int kValueColumnWidth = 150;
constexpr int kPercentRange = 100;

void PumpingDebugWait(unsigned ms) {
    WaitPumping(ms);
}
DebugConsoleWaitFunction s_wait = PumpingDebugWait;

// SV_GetStatusSignalInfoMIMO's signal record: chain mask, chains A-D, overall.
enum SignalField { kChainMask, kSignalA, kSignalB, kSignalC, kSignalD, kOverallSignal, kSignalFields };
constexpr int kQualityFields = 2;

// One bar with its text: shown when its chain's bit is in the mask.
struct ChainDisplay {
    uint32_t maskBit;
    bool quality; // from the quality record, else the signal record
    int field;
    UINT bar;
    UINT text;
};
// Chains A and B have a signal and a quality row, C and D only a signal row, as the quality record
// has two fields. With a chain mask of 0x5, ShowChains updates A's two rows and C's one and leaves
// the rows of B and D alone.
const ChainDisplay kChainDisplays[] = {
    {0x1, false, kSignalA, IDC_DBG_SIGNAL_A_BAR, IDC_DBG_SIGNAL_A_TEXT},
    {0x1, true, 0, IDC_DBG_QUALITY_A_BAR, IDC_DBG_QUALITY_A_TEXT},
    {0x2, false, kSignalB, IDC_DBG_SIGNAL_B_BAR, IDC_DBG_SIGNAL_B_TEXT},
    {0x2, true, 1, IDC_DBG_QUALITY_B_BAR, IDC_DBG_QUALITY_B_TEXT},
    {0x4, false, kSignalC, IDC_DBG_SIGNAL_C_BAR, IDC_DBG_SIGNAL_C_TEXT},
    {0x8, false, kSignalD, IDC_DBG_SIGNAL_D_BAR, IDC_DBG_SIGNAL_D_TEXT},
};

std::string PercentText(uint32_t value) {
    return std::to_string(static_cast<int>(value)) + "%";
}

// Returns an empty string if the file can't be opened. A file longer than
// kMaxDebugCommandFileBytes is cut at that size.
std::string ReadCommandFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::string text(kMaxDebugCommandFileBytes, '\0');
    file.read(&text[0], static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer puts the stream in a failed state, but gcount still tells how
    // many bytes arrived. Without this cut the text would end in a run of NULs.
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
}

class SvlDebugChannel : public DebugChannel {
public:
    int Send(int length, DebugCommandBlock& block) override { return SV_DebugCmdSend(length, &block); }
    bool Check(int& ready) override { return SV_DebugCmdCheck(&ready) != 0; }
    bool Return(DebugReplyBlock& reply) override { return SV_DebuggCmdReturn(&reply) != 0; }
    // The pointer is read at each wait, so a function set later also serves channels that already
    // exist.
    void Wait(unsigned ms) override { s_wait(ms); }
};

// The page's console edit, watch list and title.
class PageConsoleView : public DebugConsoleView {
public:
    // Only references are kept, so the view can be built before the controls have windows. Its
    // methods need the controls attached by DoDataExchange.
    PageConsoleView(CWnd& page, CEdit& console, CListCtrl& list)
        : m_page(page), m_console(console), m_list(list) {}

    void SetTitle(const std::string& title) override { m_page.SetWindowText(title.c_str()); }
    void ClearConsole() override { m_console.SetWindowText(""); }
    void AppendAtConsoleEnd(const std::string& text) override {
        const int end = m_console.GetWindowTextLength();
        // An empty selection at the end makes ReplaceSel insert there; otherwise it would
        // overwrite whatever text the user has selected.
        m_console.SetSel(end, end);
        m_console.LineScroll(m_console.GetLineCount());
        m_console.ReplaceSel(text.c_str());
    }
    int ConsoleLineCount() override { return m_console.GetLineCount(); }
    void AddWatchColumns() override {
        m_list.InsertColumn(0, "Item", LVCFMT_LEFT, kItemColumnWidth);
        m_list.InsertColumn(1, "Value", LVCFMT_RIGHT, kValueColumnWidth);
    }
    int WatchRowCount() override { return m_list.GetItemCount(); }
    std::string WatchRowName(int row) override { return m_list.GetItemText(row, 0).GetString(); }
    int AddWatchRow(const std::string& name) override {
        return m_list.InsertItem(m_list.GetItemCount(), name.c_str());
    }
    void SetWatchValue(int row, const std::string& value) override {
        m_list.SetItemText(row, 1, value.c_str());
    }

private:
    CWnd& m_page;
    CEdit& m_console;
    CListCtrl& m_list;
};

} // namespace

void SetDebugConsoleWaitFunction(DebugConsoleWaitFunction wait) {
    s_wait = wait ? wait : PumpingDebugWait;
}

// The session refers to the channel and the view, and the view to the two controls. The class
// declares them in that order, so each exists before its user is built and is destroyed after it.
CWLanDbgWndPage::CWLanDbgWndPage()
    : CPropertyViewPage(IDD_WLAN_DBG_WND_PAGE), m_channel(std::make_unique<SvlDebugChannel>()),
      m_view(std::make_unique<PageConsoleView>(*this, m_console, m_watchList)),
      m_session(*m_channel, *m_view) {}

CWLanDbgWndPage::~CWLanDbgWndPage() = default;

void CWLanDbgWndPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DBG_WATCH_LIST, m_watchList);
    DDX_Control(pDX, IDC_DBG_CONSOLE, m_console);
}

BOOL CWLanDbgWndPage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    // A dialog created again reads the command file again at its first batch, so an edited file
    // takes effect then.
    m_commandFileRead = false;
    m_commands.clear();
    m_session.StartDialog();
    for (const ChainDisplay& chain : kChainDisplays)
        SendDlgItemMessage(chain.bar, PBM_SETRANGE32, 0, kPercentRange);
    return TRUE;
}

BOOL CWLanDbgWndPage::PreTranslateMessage(MSG* pMsg) {
    // There is no command entry: the hidden edit's keys go on unchanged.
    const bool key = pMsg->message == WM_KEYDOWN || pMsg->message == WM_CHAR;
    // FALSE lets the message go on to the edit control without the base class seeing it.
    if (key && pMsg->hwnd == ::GetDlgItem(m_hWnd, IDC_DBG_COMMAND))
        return FALSE;
    return CPropertyViewPage::PreTranslateMessage(pMsg);
}

void CWLanDbgWndPage::UpdatePage(BOOL force) {
    m_refreshes.Note(force);
    if (!m_hWnd)
        return;
    // ShowChains skips chains missing from the mask, so their old values would stay on a forced
    // refresh if they weren't emptied here.
    if (force)
        ClearChains(true);
    if (SV_GetStatusMediaStatus()) {
        ShowChains();
    } else {
        ClearChains(false);
        SetDlgItemText(IDC_DBG_TX_RATE, "");
        SetDlgItemText(IDC_DBG_RX_RATE, "");
    }
    // The counter advances with or without a link, but not while the page has no window.
    if (m_batchCounter.Tick())
        RunBatch();
}

void CWLanDbgWndPage::ShowChains() {
    // Zeroed records mean that a driver call which writes nothing gives mask 0: no chain row is
    // touched and the overall signal reads 0%.
    uint32_t signal[kSignalFields] = {};
    uint32_t quality[kQualityFields] = {};
    SV_GetStatusSignalInfoMIMO(signal, quality);
    SetDlgItemText(IDC_DBG_OVERALL_SIGNAL, PercentText(signal[kOverallSignal]).c_str());
    for (const ChainDisplay& chain : kChainDisplays) {
        if (!(signal[kChainMask] & chain.maskBit))
            continue;
        const uint32_t value = chain.quality ? quality[chain.field] : signal[chain.field];
        SendDlgItemMessage(chain.bar, PBM_SETPOS, value);
        SetDlgItemText(chain.text, PercentText(value).c_str());
    }
    SetDlgItemText(IDC_DBG_TX_RATE, LinkSpeedText(SV_GetStatus_11N_Txrate(), 0, false).c_str());
    SetDlgItemText(IDC_DBG_RX_RATE, LinkSpeedText(SV_GetStatus_11N_Rxrate(), 0, false).c_str());
    SetDlgItemText(IDC_DBG_INITIAL_TX_RATE, LinkSpeedText(SV_GetInitial_11N_Txrate(), 0, false).c_str());
    SetDlgItemText(IDC_DBG_RETRY_COUNT, std::to_string(SV_Get_11N_Retry_Count()).c_str());
}

void CWLanDbgWndPage::ClearChains(bool overallToo) {
    if (overallToo)
        SetDlgItemText(IDC_DBG_OVERALL_SIGNAL, "");
    for (const ChainDisplay& chain : kChainDisplays) {
        SendDlgItemMessage(chain.bar, PBM_SETPOS, 0);
        SetDlgItemText(chain.text, "");
    }
}

// The tick that led here is already used up, so a batch skipped because the adapter isn't ready
// waits for the counter's next turn.
void CWLanDbgWndPage::RunBatch() {
    if (!g_adapterReady || !m_console.m_hWnd)
        return;
    LoadCommandFile();
    m_session.RunBatch(m_commands);
}

void CWLanDbgWndPage::LoadCommandFile() {
    if (m_commandFileRead)
        return;
    // Set before the read, so a missing file isn't looked for again either until OnInitDialog
    // clears the flag.
    m_commandFileRead = true;
    // From the program folder, never the current directory: the file drives the driver.
    m_commands = DebugCommandLines(ReadCommandFile(GetProgramFolder() + kDebugCommandFileName));
}
