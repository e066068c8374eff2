// CWLanSetView: the station set view; its pages come and go with the frame's tab set.
#pragma once

#include "current/pages/network_property.h"
#include "current/pages/property_view.h"
#include "current/pages/wlan_advanced_page.h"
#include "current/pages/wlan_ap_general_page.h"
#include "current/pages/wlan_available_network_page.h"
#include "current/pages/wlan_dbg_wnd_page.h"
#include "current/pages/wlan_ez_config_page.h"
#include "current/pages/wlan_general_page.h"
#include "current/pages/wlan_normal_sc_page.h"
#include "current/pages/wlan_profile_page.h"
#include "current/pages/wlan_simple_config_page.h"
#include "current/pages/wlan_statistics_page.h"
#include "current/pages/wlan_status_page.h"

// Holds its pages by value, so they are constructed before the constructor's body sets
// g_pStationSetView and destroyed after the destructor's body has cleared it. Page constructors
// and destructors therefore cannot reach the view through that pointer, and page code tests it for
// null first, as CWLanProfilePage::OnAdd does.
class CWLanSetView : public CPropertyView {
    // Lets the framework create the view from its runtime class, which needs the constructor
    // without arguments.
    DECLARE_DYNCREATE(CWLanSetView)
public:
    CWLanSetView();
    ~CWLanSetView() override;
    void OnInitialUpdate() override;

    CWLanGeneralPage m_generalPage;
    CWLanProfilePage m_profilePage;
    CWLanAvailableNetworkPage m_availableNetworkPage;
    CWLanAdvancedPage m_advancedPage;
    CWLanStatusPage m_statusPage;
    CWLanStatisticsPage m_statisticsPage;
    CWLanEzConfigPage m_ezConfigPage;
    CWLanSimpleConfigPage m_simpleConfigPage;
    CWLanNormalSCPage m_wpsPage;
    CWLanDbgWndPage m_debugPage;
    CWLanAPGeneralPage m_vwifiPage;
    CNetworkProperty m_networkProperty;
};

// The one station view while it exists, or null.
extern CWLanSetView* g_pStationSetView;
