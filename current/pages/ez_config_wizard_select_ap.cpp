/*
 * Drives one wizard page from arrival to departure. OnSetActive copies the sheet's SSID and calls
 * OnRefresh, which starts a worker on a fresh EzConfigScanJob; the worker posts
 * WM_EZCONFIG_SCAN_DONE and OnScanDone copies the job's entries into m_entries and the list.
 * OnItemChanged then keeps one row checked, and OnKillActive writes that row's entry to the sheet.
 * The worker touches only its job, and a scan serial carried in the message ties each result to
 * the scan that produced it, so StopScan has to run before a new scan or before the page goes
 * away.
 */
#include "current/pages/ez_config_wizard_select_ap.h"

#include <cstdio>
#include <cstring>

#include "common/mac_text.h"
#include "current/engine/runtime/program_messages.h"
#include "current/pages/ez_config_wizard.h"
#include "current/pages/ez_config_wizard_rules.h"
#include "current/pages/page_texts.h"
#include "current/pages/site_survey_list.h"
#include "platform/mfc/data_exchange.h"
#include "svllib/svllib.h"

// What the scan thread shares with the page: its own table, filled before it posts the page.
struct EzConfigScanJob {
    std::string ssid;
    SiteSurveyEntry table[kEzConfigScanEntries] = {};
    // Written after the table has been filtered and left at 0 when no attempt finds a match, so 0
    // means an empty result.
    std::atomic<int> kept{0};
};

namespace {

constexpr int kScanAttempts = 3;
// How long leaving the page waits for a scan to end (it checks its stop flag between attempts).
constexpr DWORD kScanStopWaitMs = 5000;
constexpr char kListSection[] = "WLanAvailableNetworkPage";

struct Column {
    const char* key;
    const char* text;
    int format;
    int width;
};
// The order is fixed by OnScanDone, which writes the BSSID as the item text, the channel to
// subitem 1 and the signal to subitem 2.
const Column kColumns[] = {
    {"BSSID", "BSSID", LVCFMT_LEFT, 200},
    {"Channel", "Channel", LVCFMT_RIGHT, 60},
    {"Signal", "Signal", LVCFMT_RIGHT, 60},
};

constexpr UINT kStateImageShift = 12;
constexpr UINT kCheckedStateImage = 2;

// The list view keeps a row's check box as a state image index in bits 12 to 15: 1 is unchecked, 2
// is checked. A state of 0x2000 masks and shifts to 2 and counts as checked; 0x1000 gives 1 and
// does not.
bool CheckedState(UINT state) {
    return ((state & LVIS_STATEIMAGEMASK) >> kStateImageShift) == kCheckedStateImage;
}

// Tries up to three times and stops at the first attempt that keeps at least one entry. The stop
// flag is read only between attempts, so a driver call already under way runs to its end.
DWORD ScanForAccessPoints(EzConfigScanJob& job, const std::atomic<bool>& stop) {
    for (int attempt = 0; attempt < kScanAttempts && !stop; ++attempt) {
        // Each attempt starts from a zeroed table, so entries of the previous one cannot mix with
        // the new ones.
        std::memset(job.table, 0, sizeof job.table);
        const int found = EzConfigScanCount(SV_AutoCfgScan(job.table, 0, job.ssid.c_str()));
        const int kept = SelectEzConfigAccessPoints(job.table, found, job.ssid.c_str());
        if (kept > 0) {
            job.kept = kept;
            break;
        }
    }
    return 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CEzConfigWizardSelectAP, CPropertyPage)
ON_BN_CLICKED(IDC_EZ_REFRESH, OnRefresh)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_EZ_AP_LIST, OnItemChanged)
ON_WM_DESTROY()
ON_MESSAGE(WM_EZCONFIG_SCAN_DONE, OnScanDone)
END_MESSAGE_MAP()

CEzConfigWizardSelectAP::CEzConfigWizardSelectAP(CEzConfigWizard& sheet)
    : CPropertyPage(IDD_EZ_CONFIG_SELECT_AP), m_sheet(sheet),
      m_entries(new SiteSurveyEntry[kEzConfigScanEntries]()) {}

CEzConfigWizardSelectAP::~CEzConfigWizardSelectAP() {
    StopScan();
}

void CEzConfigWizardSelectAP::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EZ_AP_LIST, m_list);
}

BOOL CEzConfigWizardSelectAP::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    InitList();
    return TRUE;
}

void CEzConfigWizardSelectAP::InitList() {
    CreateSurveyImageList(m_images);
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    for (int i = 0; i < int(sizeof kColumns / sizeof kColumns[0]); ++i) {
        const Column& c = kColumns[i];
        m_list.InsertColumn(i, LanguageText(kListSection, c.key, c.text).c_str(), c.format, c.width);
    }
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
}

// Posted rather than sent because a property sheet sets its own buttons while it activates a page;
// a message handled after that activation has the last word.
void CEzConfigWizardSelectAP::PostButtons(DWORD flags) {
    m_sheet.PostMessage(PSM_SETWIZBUTTONS, 0, flags);
}

BOOL CEzConfigWizardSelectAP::OnSetActive() {
    m_filterSsid = m_sheet.m_configSsid;
    PostButtons(0);
    // The sheet's choice is emptied on each visit; if the page is left with no row checked, it
    // stays all zeros.
    std::memset(m_sheet.m_bssid, 0, sizeof m_sheet.m_bssid);
    m_sheet.m_channel = 0;
    OnRefresh();
    if (m_activated)
        UpdateData(FALSE);
    m_activated = true;
    return TRUE;
}

void CEzConfigWizardSelectAP::ShowCheckBoxes(bool on) {
    const DWORD style = m_list.GetExtendedStyle();
    m_list.SetExtendedStyle(on ? style | LVS_EX_CHECKBOXES : style & ~DWORD(LVS_EX_CHECKBOXES));
}

void CEzConfigWizardSelectAP::OnRefresh() {
    StopScan();
    m_checked = -1;
    m_count = 0;
    // Without the check box style OnItemChanged ignores state changes, so the waiting row can
    // never become the checked one.
    ShowCheckBoxes(false);
    ShowSurveyWaitingRow(m_list.m_hWnd,
                         LanguageText(kListSection, "Waitforsearching", "Wait for searching..."));
    auto job = std::make_shared<EzConfigScanJob>();
    job->ssid = m_filterSsid.GetString();
    m_job = job;
    const HWND page = m_hWnd;
    const WPARAM serial = ++m_scanSerial;
    m_scan.reset(new sv::win::WorkerThread);
    // The lambda holds its own reference to the job, so the table lives as long as the worker
    // needs it even after m_job moves on to the next scan. The window handle and serial are copied
    // for the same reason: the worker never reads the page object.
    m_scan->Start([job, page, serial](const std::atomic<bool>& stop) {
        const DWORD result = ScanForAccessPoints(*job, stop);
        if (!stop)
            ::PostMessageA(page, WM_EZCONFIG_SCAN_DONE, serial, 0);
        return result;
    });
}

void CEzConfigWizardSelectAP::StopScan() {
    // A result still on its way belongs to this scan: it is dropped.
    ++m_scanSerial;
    if (!m_scan)
        return;
    m_scan->RequestStop();
    m_scan->Join(kScanStopWaitMs);
    m_scan.reset();
}

LRESULT CEzConfigWizardSelectAP::OnScanDone(WPARAM wParam, LPARAM) {
    // StopScan advances m_scanSerial, so a message queued by scan 4 no longer matches once the
    // page has reached 5.
    if (wParam != m_scanSerial || !m_job || !m_list.m_hWnd)
        return 0;
    m_count = m_job->kept;
    // The copy fits because the job's table and m_entries both have kEzConfigScanEntries elements,
    // and the scan count is limited to that before filtering.
    std::memcpy(m_entries.get(), m_job->table, sizeof(SiteSurveyEntry) * size_t(m_count));
    ShowCheckBoxes(true);
    m_list.DeleteAllItems();
    for (int i = 0; i < m_count; ++i) {
        const SiteSurveyEntry& e = m_entries[size_t(i)];
        char text[32] = {};
        MacToText(e.Bssid, text);
        const int row = m_list.InsertItem(i, text, e.NetworkType);
        // Ties the row to its index in m_entries; OnKillActive goes through this value rather than
        // the row number.
        m_list.SetItemData(row, static_cast<DWORD_PTR>(i));
        std::snprintf(text, sizeof text, "%d", e.Channel);
        m_list.SetItemText(row, 1, text);
        std::snprintf(text, sizeof text, "%d%%", e.Signal);
        m_list.SetItemText(row, 2, text);
    }
    if (m_count == 0 && m_sheet.GetActiveIndex() > 0)
        PostButtons(PSWIZB_BACK);
    return 0;
}

void CEzConfigWizardSelectAP::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if (!(m_list.GetExtendedStyle() & LVS_EX_CHECKBOXES) || change->iItem < 0 ||
        change->iItem >= m_list.GetItemCount() || !(change->uChanged & LVIF_STATE))
        return;
    const bool wasChecked = CheckedState(change->uOldState);
    const bool isChecked = CheckedState(change->uNewState);
    const DWORD back = m_sheet.GetActiveIndex() > 0 ? PSWIZB_BACK : 0;
    if (isChecked && !wasChecked) {
        const int previous = m_checked;
        // Unchecking the old row makes the list notify this handler again before SetCheck returns,
        // and that nested call sets m_checked to -1 and posts the buttons without Next. The new
        // row and its buttons therefore have to be set afterwards.
        if (previous >= 0 && previous != change->iItem)
            m_list.SetCheck(previous, FALSE);
        m_checked = change->iItem;
        PostButtons(PSWIZB_NEXT | back);
    } else if (wasChecked && !isChecked) {
        m_checked = -1;
        PostButtons(back);
    }
}

BOOL CEzConfigWizardSelectAP::OnKillActive() {
    // Stopping first keeps a late result from replacing m_entries under the choice read below.
    StopScan();
    if (m_checked >= 0 && m_checked < m_list.GetItemCount()) {
        const auto index = static_cast<int>(m_list.GetItemData(m_checked));
        if (index >= 0 && index < m_count) {
            std::memcpy(m_sheet.m_bssid, m_entries[size_t(index)].Bssid, sizeof m_sheet.m_bssid);
            m_sheet.m_channel = m_entries[size_t(index)].Channel;
        }
    }
    return TRUE;
}

void CEzConfigWizardSelectAP::OnDestroy() {
    StopScan();
    CPropertyPage::OnDestroy();
}
