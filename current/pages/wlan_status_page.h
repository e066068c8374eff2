// CWLanStatusPage: the "Status" tab, a three-column list of what the driver reports about the
// adapter and its link. The rows and their values are worked out by status_rows.h.
#pragma once

#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "current/pages/status_rows.h"
#include "platform/mfc/list_ctrl.h"

#include <array>
#include <string>

class CWLanStatusPage : public CPropertyViewPage {
public:
    CWLanStatusPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The refresh (the dispatcher's and the tab's); force does not change what is done.
    void UpdatePage(BOOL force);

    CListCtrl& List() { return m_list; }
    PageRefreshCount m_refreshes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The refresh itself; UpdatePage counts the dispatcher's calls in m_refreshes first.
    void Refresh(BOOL force);
    CListCtrl m_list;
    StatusTexts m_texts;
    std::array<int, kStatusRowCount> m_rowIndex{};
    std::array<std::string, kStatusRowCount> m_values;
    bool m_busy = false;
    bool m_initialised = false;
};
