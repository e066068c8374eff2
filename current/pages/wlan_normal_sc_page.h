// CWLanNormalSCPage: a tab page whose own behaviour is not built yet; it shows its template and
// refreshes nothing.
#pragma once

#include "current/engine/property_view_page.h"
#include "current/pages/res/pages_resource.h"

class CWLanNormalSCPage : public CPropertyViewPage {
public:
    CWLanNormalSCPage() : CPropertyViewPage(IDD_WLAN_NORMAL_SC_PAGE) {}
    // The page's refresh, called with TRUE on a forced refresh.
    void UpdatePage(BOOL force) {}
    // Hands a pressed hardware push button to the page (nothing yet).
    void CheckHardwarePushButton() {}
};
