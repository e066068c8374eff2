// CWLanNormalSCPage: a tab page whose own behaviour is not built yet; it shows its template and
// only counts the refreshes asked of it.
#pragma once

#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

class CWLanNormalSCPage : public CPropertyViewPage {
public:
    CWLanNormalSCPage() : CPropertyViewPage(IDD_WLAN_NORMAL_SC_PAGE) {}
    // The page's refresh, called with TRUE on a forced refresh.
    void UpdatePage(BOOL force) { m_refreshes.Note(force); }
    PageRefreshCount m_refreshes;
    // Hands a pressed hardware push button to the page (nothing yet).
    void CheckHardwarePushButton() { ++m_pushButtonChecks; }
    int m_pushButtonChecks = 0;
};
