// CWLanStatisticsPage: the "Statistics" tab of the station and access-point pages, six driver
// counters against a baseline that Reset moves (statistics_rows.h).
#pragma once

#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "current/pages/statistics_rows.h"
#include "platform/mfc/list_ctrl.h"

class CWLanStatisticsPage : public CPropertyViewPage {
public:
    CWLanStatisticsPage() : CPropertyViewPage(IDD_WLAN_STATISTICS_PAGE) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void UpdatePage(BOOL force);
    afx_msg void OnReset();

    CListCtrl& List() { return m_list; }
    PageRefreshCount m_refreshes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // The refresh itself; UpdatePage counts the dispatcher's calls in m_refreshes first.
    void Refresh(BOOL force);
    CListCtrl m_list;
    StatisticsCounterValues m_baseline{};
    bool m_busy = false;
};
