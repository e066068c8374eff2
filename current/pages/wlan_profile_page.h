// CWLanProfilePage: a tab page whose own behaviour is not built yet; it shows its template and
// refreshes nothing.
#pragma once

#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

class CWLanProfilePage : public CPropertyViewPage {
public:
    CWLanProfilePage() : CPropertyViewPage(IDD_WLAN_PROFILE_PAGE) {}
    // The page's refresh, called with TRUE on a forced refresh.
    void UpdatePage(BOOL force) {}
    // The index of the first default profile, or -1 (none yet).
    int GetDefaultIndex() const { return -1; }
};
