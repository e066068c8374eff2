// CWLanMeshFilter: a tab page whose own behaviour is not built yet; it shows its template and
// refreshes nothing.
#pragma once

#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

class CWLanMeshFilter : public CPropertyViewPage {
public:
    CWLanMeshFilter() : CPropertyViewPage(IDD_WLAN_MESH_FILTER_PAGE) {}
    // The page's refresh, called with TRUE on a forced refresh.
    void UpdatePage(BOOL force) {}
};
