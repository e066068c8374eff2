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

    // The last full enumeration: its record count, the chosen public connection (index into
    // IcsConnectionTable, -1 for none), and how many of its records are sharing candidates.
    int IcsEntryCount = 0;
    int IcsChosenIndex = -1;
    int IcsCandidateCount = 0;
    IcsConnectionEntry IcsConnectionTable[kIcsTableEntries] = {};
    PageRefreshCount m_refreshes;
};
