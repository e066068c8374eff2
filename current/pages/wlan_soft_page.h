// WLanSoft: a tab page whose own behaviour is not built yet; it shows its template and
// refreshes nothing.
#pragma once

#include "current/engine/property_view_page.h"
#include "current/pages/res/pages_resource.h"

class WLanSoft : public CPropertyViewPage {
public:
    WLanSoft() : CPropertyViewPage(IDD_WLAN_SOFT_PAGE) {}
    // The page's refresh, called with TRUE on a forced refresh.
    void UpdatePage(BOOL force) {}
};
