// WLanSoft: the ICS page of the access-point set view. Its least form keeps the table of
// network connections that can be shared and the chosen one, and counts the refreshes asked of
// it; its window shows its template.
#pragma once

#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "svllib/svl_records.h"

class WLanSoft : public CPropertyViewPage {
public:
    WLanSoft() : CPropertyViewPage(IDD_WLAN_SOFT_PAGE) {}
    // The page's refresh (TRUE: forced). With the adapter ready in access-point mode (not WDS),
    // a forced or while-hidden refresh lists the connections again.
    void UpdatePage(BOOL force);

    IcsConnectionEntry m_connections[kIcsTableEntries] = {};
    int m_connectionCount = 0;
    // Index into m_connections, -1 for none.
    int m_chosenConnection = -1;
    PageRefreshCount m_refreshes;
};
