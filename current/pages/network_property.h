// CNetworkProperty: the network-properties page embedded as the last station tab. Its own
// editor is not built yet; the page shows its template.
#pragma once

#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

class CNetworkProperty : public CPropertyViewPage {
public:
    CNetworkProperty() : CPropertyViewPage(IDD_NETWORK_PROPERTY) {}
};
