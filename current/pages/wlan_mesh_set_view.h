// CWLanMeshSetView: the mesh set view and its pages.
#pragma once

#include "current/pages/property_view.h"
#include "current/pages/wlan_ap_general_page.h"
#include "current/pages/wlan_available_network_page.h"
#include "current/pages/wlan_general_mesh_page.h"
#include "current/pages/wlan_mesh_filter_page.h"

// The pages are direct members, so they are built and destroyed with the view. DECLARE_DYNCREATE
// lets MFC create the view from its runtime class, which needs a default constructor.
class CWLanMeshSetView : public CPropertyView {
    DECLARE_DYNCREATE(CWLanMeshSetView)
public:
    void OnInitialUpdate() override;

    CWLanGeneralMeshPage m_generalPage;
    CWLanAvailableNetworkPage m_availableNetworkPage;
    CWLanMeshFilter m_macFilterPage;
    CWLanAPGeneralPage m_mapGeneralPage;
};
