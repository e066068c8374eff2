/*
 * Shows driver counters in a two-column list, measured against a stored baseline. OnInitDialog
 * builds the rows once, and later refreshes rewrite only the value column. Reset reads the current
 * counters into the baseline, which StatisticsRowValues combines with a fresh reading on each
 * refresh.
 */
#include "current/pages/wlan_statistics_page.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "platform/mfc/data_exchange.h"
#include "svllib/svllib.h"

#include <string>

namespace {

constexpr char kSection[] = "WLanStatisticsPage";
constexpr int kNameColumnWidth = 250;
constexpr int kValueColumnWidth = 100;

std::string PageString(const char* key, const char* defaultText) {
    IniFileReader reader;
    reader.SetFileName(g_stringIniPath.c_str());
    return reader.ReadString(kSection, key, defaultText);
}

// The driver's twelve counters; a failed read leaves them as they were.
void ReadCounters(StatisticsCounterValues& counters) {
    SV_GetStatistics(counters.data());
}

} // namespace

BEGIN_MESSAGE_MAP(CWLanStatisticsPage, CPropertyViewPage)
ON_BN_CLICKED(IDC_STATISTICS_RESET, OnReset)
END_MESSAGE_MAP()

void CWLanStatisticsPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyViewPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STATISTICS_LIST, m_list);
}

BOOL CWLanStatisticsPage::OnInitDialog() {
    CPropertyViewPage::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, PageString("CounterName", "Counter Name").c_str(), LVCFMT_LEFT, kNameColumnWidth);
    m_list.InsertColumn(1, PageString("Value", "Value").c_str(), LVCFMT_RIGHT, kValueColumnWidth);
    SetDlgItemText(IDC_STATISTICS_RESET, PageString("RESET", "Reset").c_str());
    m_list.DeleteAllItems();
    for (int row = 0; row < kStatisticsListRows; ++row) {
        std::string name;
        // Rows from kStatisticsShownRows on get an empty name, and Refresh doesn't write to them.
        if (row < kStatisticsShownRows) {
            const StatisticsCounterSpec& counter = StatisticsCounterNames[kStatisticsShownCounters[row]];
            name = PageString(counter.key, counter.defaultName);
        }
        m_list.InsertItem(row, name.c_str());
    }
    m_baseline.fill(0);
    return TRUE;
}

BOOL CWLanStatisticsPage::OnSetActive() {
    CPropertyViewPage::OnSetActive();
    // Calls Refresh directly, so showing the tab isn't counted in m_refreshes.
    if (!g_surveyRunning)
        Refresh(FALSE);
    return TRUE;
}

void CWLanStatisticsPage::OnReset() {
    // Nothing is redrawn here; the new baseline shows at the next refresh that passes its checks.
    ReadCounters(m_baseline);
}

void CWLanStatisticsPage::UpdatePage(BOOL force) {
    m_refreshes.Note(force);
    Refresh(force);
}

void CWLanStatisticsPage::Refresh(BOOL force) {
    // The window check matters because UpdatePage may be called before the list control exists.
    if (g_refreshPaused || g_adapterUnplugged || g_surveyRunning || m_busy || !m_hWnd)
        return;
    m_busy = true;
    // Starts at zero, so a failed read gives zeros rather than undefined values.
    StatisticsCounterValues counters{};
    ReadCounters(counters);
    // The rows are computed in full before the first cell is written.
    const auto values = StatisticsRowValues(m_baseline, counters, force != FALSE);
    for (int row = 0; row < kStatisticsShownRows; ++row)
        m_list.SetItemText(row, 1, values[row].c_str());
    m_busy = false;
}
