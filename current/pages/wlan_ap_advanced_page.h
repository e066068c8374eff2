// CWLanAPAdvancedPage: a tab page whose own behaviour is not built yet; it shows its template and
// only counts the refreshes asked of it.
#pragma once

#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

class CWLanAPAdvancedPage : public CPropertyViewPage {
public:
    CWLanAPAdvancedPage() : CPropertyViewPage(IDD_WLAN_AP_ADVANCED_PAGE) {}
    // The page's refresh, called with TRUE on a forced refresh.
    void UpdatePage(BOOL force) { m_refreshes.Note(force); }
    PageRefreshCount m_refreshes;
};
