// CWLanAPSetView: the access-point set view and its pages.
#pragma once

#include "current/pages/property_view.h"
#include "current/pages/wlan_ap_advanced_page.h"
#include "current/pages/wlan_ap_general_page.h"
#include "current/pages/wlan_ap_wds_page.h"
#include "current/pages/wlan_mesh_filter_page.h"
#include "current/pages/wlan_soft_page.h"
#include "current/pages/wlan_statistics_page.h"

// The pages are direct members, so they are built with the view and end with it.
class CWLanAPSetView : public CPropertyView {
    DECLARE_DYNCREATE(CWLanAPSetView)
public:
    // The 0 only sets m_wdsIndex; the WDS page shows and stores peer 1 whatever that index holds.
    CWLanAPSetView() : m_wdsPage(0) {}
    void OnInitialUpdate() override;

    CWLanAPGeneralPage m_generalPage;
    CWLanAPAdvancedPage m_advancedPage;
    CWLanStatisticsPage m_statisticsPage;
    WLanSoft m_icsPage;
    WlanAPWDS m_wdsPage;
    CWLanMeshFilter m_macFilterPage;
};
