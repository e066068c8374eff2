// CWLanGeneralPage: the station "General" tab: link status, speed, type, encryption, network
// name, signal and link quality, throughput, transmit power with its slider, MAC address, the
// adapter's and the SoftAP's addresses and RENEW. What a refresh shows is general_page_update.h;
// this class binds the driver library, the settings files and the registry, and writes the
// controls.
#pragma once

#include "current/pages/general_page_update.h"
#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/slider_ctrl.h"

class CWLanGeneralPage : public CPropertyViewPage {
public:
    // Loads the link status texts it shares with the tray.
    CWLanGeneralPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The refresh (the dispatcher's and the tab's own).
    void UpdatePage(BOOL force);

    afx_msg void OnRenew();
    afx_msg void OnApplyTxPower();
    afx_msg void OnTxPowerSliderDraw(NMHDR* pNMHDR, LRESULT* pResult);

    CProgressCtrl m_signalBar;
    CProgressCtrl m_qualityBar;
    CSliderCtrl m_txPowerSlider;
    PageRefreshCount m_refreshes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // The refresh itself; UpdatePage counts the dispatcher's calls in m_refreshes first.
    void Refresh(BOOL force);
    void Apply(const GeneralPageChanges& changes);
    void ShowControl(UINT id, bool show);
    void SetLabels();

    ThroughputCounters m_baseline{};
};
