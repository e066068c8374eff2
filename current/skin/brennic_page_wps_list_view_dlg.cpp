/*
 * Turns surveyed networks into a three-column list and passes the chosen one to the progress page.
 * Each showing starts a scan that empties m_rows; the survey's message later refills it from the
 * classic tab's rows, keeping those with a non-zero wps field. Cell contents are not stored in the
 * list: it is redrawn with a row count and asks for each cell, which is answered from m_rows.
 * Painting and Next both use the list's row number as an index into m_rows, so the two must stay
 * in step.
 */
#include "current/skin/brennic_page_wps_list_view_dlg.h"

#include "common/mac_text.h"
#include "current/engine/runtime/program_messages.h"
#include "current/pages/wlan_set_view.h"
#include "current/skin/brennic_page_main_ui_dlg.h"
#include "current/skin/brennic_page_wps_link_status_dlg.h"
#include "current/skin/quick_list_cell_info.h"
#include "current/skin/quick_list_messages.h"
#include "current/skin/skin_list_rows.h"
#include "current/skin/skin_page_styles.h"
#include "current/skin/skin_page_setup.h"
#include "current/skin/survey_page_windows.h"
#include "current/skin/tab_serial_dialog.h"
#include "platform/mfc/win_app.h"

#include "brennicimg/brennic_ids.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kCaption[] = "WPS List";
// The order here sets the column numbers OnGetCellInfo switches on: 0 is the picture, 1 the SSID,
// and its default branch the MAC. kColumnCount has to follow the number of entries.
const SkinListColumn kColumns[] = {{"", 0.24}, {"SSID", 0.33}, {"MAC", 0.33}};
constexpr int kColumnCount = 3;

} // namespace

IMPLEMENT_DYNCREATE(CBrennicPageWpsListViewDlg, CSkinPageDialog)

BEGIN_MESSAGE_MAP(CBrennicPageWpsListViewDlg, CSkinPageDialog)
ON_WM_SHOWWINDOW()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_WPSLIST_SCAN, OnScan)
ON_BN_CLICKED(IDC_WPSLIST_NEXT, OnNext)
ON_BN_CLICKED(IDC_WPSLIST_EXIT, OnExit)
ON_MESSAGE(WM_QUICKLIST_GETCELLINFO, OnGetCellInfo)
ON_MESSAGE(WM_SITESURVEY_DONE, OnSurveyDone)
END_MESSAGE_MAP()

CBrennicPageWpsListViewDlg::CBrennicPageWpsListViewDlg() : CSkinPageDialog(IDD_SKIN_WPS_LIST) {}

BOOL CBrennicPageWpsListViewDlg::OnInitDialog() {
    CSkinPageDialog::OnInitDialog();
    if (m_caption.SubclassDlgItem(IDC_WPSLIST_TITLE, this)) {
        LOGFONTA font = SkinLogFont(kSkinTitleStyle);
        m_caption.SetTextColorAndFont(kSkinTitleStyle.colour, &font);
        m_caption.SetText(kCaption);
    }
    HINSTANCE skin = AfxGetResourceHandle();
    if (m_btnScan.SubclassDlgItem(IDC_WPSLIST_SCAN, this))
        m_btnScan.SetBitmaps(IDB_SKIN_BTN_SCAN_HOVER, IDB_SKIN_BTN_SCAN, skin, 0);
    if (m_btnNext.SubclassDlgItem(IDC_WPSLIST_NEXT, this))
        m_btnNext.SetBitmaps(IDB_SKIN_BTN_NEXT_HOVER, IDB_SKIN_BTN_NEXT, skin, 0);
    if (m_btnExit.SubclassDlgItem(IDC_WPSLIST_EXIT, this))
        m_btnExit.SetBitmaps(IDB_SKIN_BTN_EXIT_HOVER, IDB_SKIN_BTN_EXIT, skin, 0);

    // The survey worker finds this page by its window while it is the visible one.
    PublishSurveyPageWindow(SurveyPage::WpsList, m_hWnd);
    // The window was published before this early return, so the page is known to the survey side
    // even if the list control could not be subclassed.
    if (!m_lcNetworks.SubclassDlgItem(IDC_WPSLIST_LIST, this))
        return TRUE;
    SetUpSurveyList(m_lcNetworks, m_imageList, kColumns, kColumnCount);
    return TRUE;
}

void CBrennicPageWpsListViewDlg::OnDestroy() {
    // Withdrawn while the window goes away, so that the published handle does not outlive it.
    PublishSurveyPageWindow(SurveyPage::WpsList, nullptr);
    CSkinPageDialog::OnDestroy();
}

void CBrennicPageWpsListViewDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CSkinPageDialog::OnShowWindow(bShow, nStatus);
    // Hiding the page changes nothing: the rows stay until the next showing starts a new scan.
    if (bShow) {
        m_rowsFilled = 0;
        OnScan();
    }
}

// The classic tab surveys on its worker; its rows come back with WM_SITESURVEY_DONE.
void CBrennicPageWpsListViewDlg::OnScan() {
    if (g_pStationSetView)
        g_pStationSetView->m_availableNetworkPage.SurveyForSkinnedPage();
    // The old rows go at once, not when the answer comes. Until then the list has zero rows, and
    // OnNext finds no row to hand over.
    m_rows.clear();
    m_rowsFilled = 0;
    RedrawSkinPageList(m_lcNetworks, static_cast<int>(m_rows.size()));
}

LRESULT CBrennicPageWpsListViewDlg::OnSurveyDone(WPARAM, LPARAM) {
    m_rowsFilled = 1;
    m_rows.clear();
    if (g_pStationSetView) {
        const std::vector<SiteSurveyRow>& surveyed = g_pStationSetView->m_availableNetworkPage.m_rows;
        // Rows are copied in survey order, so the page does not depend on the classic tab's vector
        // afterwards. Five networks with wps 0, 1, 0, 1, 1 become rows 0, 1 and 2 here; these
        // indexes differ from those in the classic tab.
        std::copy_if(surveyed.begin(), surveyed.end(), std::back_inserter(m_rows),
                     [](const SiteSurveyRow& row) { return row.wps != 0; });
    }
    RedrawSkinPageList(m_lcNetworks, static_cast<int>(m_rows.size()));
    return 0;
}

LRESULT CBrennicPageWpsListViewDlg::OnGetCellInfo(WPARAM, LPARAM lParam) {
    auto* info = reinterpret_cast<QuickListCellInfo*>(lParam);
    // The list may ask for a cell that m_rows no longer has. With three rows only 0 to 2 are
    // answered; other requests leave the cell as it came.
    if (!info || info->column < 0 || info->column >= kColumnCount || info->row < 0 ||
        info->row >= static_cast<int>(m_rows.size()))
        return 0;
    const SiteSurveyRow& row = m_rows[static_cast<size_t>(info->row)];
    switch (info->column) {
    case 0:
        FillSurveyImageCell(*info, row, m_imageList);
        break;
    case 1:
        info->text = row.ssid;
        info->tooltip = row.ssid;
        break;
    default: {
        char mac[kMacTextSize];
        MacToText(row.bssid, mac);
        info->text = mac;
        break;
    }
    }
    ColourListCell(*info, row.connected == 1);
    return 0;
}

void CBrennicPageWpsListViewDlg::OnNext() {
    CBrennicPageMainUIDlg* main = g_pMainUIDlg;
    if (!m_lcNetworks.m_hWnd || !main || !main->m_pWpsLinkStatusPage)
        return;
    const int selected = m_lcNetworks.GetNextItem(-1, LVNI_SELECTED);
    // GetNextItem gives -1 when nothing is selected; the upper bound guards against a selection
    // left over from a longer list.
    if (selected < 0 || selected >= static_cast<int>(m_rows.size()))
        return;
    const SiteSurveyRow& row = m_rows[static_cast<size_t>(selected)];
    CBrennicPageWpsLinkStatusDlg& status = *main->m_pWpsLinkStatusPage;
    // Zeroing first keeps the name terminated: strncpy writes at most 32 of the 33 bytes, so a
    // 32-character SSID fills bytes 0 to 31 and byte 32 stays zero. The method and PIN fields are
    // not touched here.
    std::memset(status.m_ssid, 0, sizeof status.m_ssid);
    std::strncpy(status.m_ssid, row.ssid.GetString(), sizeof status.m_ssid - 1);
    std::memcpy(status.m_bssid, row.bssid, sizeof status.m_bssid);
    if (g_pTabSerialDialog)
        g_pTabSerialDialog->ShowPage(&status);
}

void CBrennicPageWpsListViewDlg::OnExit() {
    if (CBrennicPageMainUIDlg* main = g_pMainUIDlg)
        main->OnTabAdapter();
}
