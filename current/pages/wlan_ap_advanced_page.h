// CWLanAPAdvancedPage: the access-point "Advanced" tab: beacon interval, DTIM period, preamble,
// a fixed data rate and WMM. Apply checks the two ranges first; only then does it store the
// values, apply WMM (restarting the adapter when WMM changed), send them to the driver and relink
// the access-point profile.
#pragma once

#include "current/pages/page_refresh_count.h"
#include "current/pages/page_settings.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/combo_box.h"

class CWLanAPAdvancedPage : public CPropertyViewPage {
public:
    CWLanAPAdvancedPage() : CPropertyViewPage(IDD_WLAN_AP_ADVANCED_PAGE) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The page's refresh, called with TRUE on a forced refresh.
    void UpdatePage(BOOL force);

    afx_msg void OnApplyButton();
    afx_msg void OnSetDefaults();
    afx_msg void OnQosEnable();

    CEdit m_beacon;
    CEdit m_dtim;
    CComboBox m_preamble;
    CComboBox m_dataRate;
    CComboBox m_authType;
    CWLanAPAdvancedPageSettings m_settings;
    bool m_wmm = false;
    PageRefreshCount m_refreshes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void Refresh(BOOL force);
    // The stored values into the settings and the controls; WMM from the driver.
    void ReadSettingsFromRegistry();
    // The controls into the settings and the registry; WMM to the driver when it changed.
    void WriteSettingsToRegistry();
    void ShowWmm(bool show);
    int EditNumber(const CEdit& edit) const;
};
