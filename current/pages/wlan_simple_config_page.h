// CWLanSimpleConfigPage: a tab page whose own behaviour is not built yet; it shows its template and
// refreshes nothing.
#pragma once

#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

class CWLanSimpleConfigPage : public CPropertyViewPage {
public:
    CWLanSimpleConfigPage() : CPropertyViewPage(IDD_WLAN_SIMPLE_CONFIG_PAGE) {}
    // The page's refresh, called with TRUE on a forced refresh.
    void UpdatePage(BOOL force) {}
};
