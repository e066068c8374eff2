// WlanAPWDS: the "WDS" tab of the access-point set: the peer access point's MAC address, handed
// to the driver with the other stored peers, the driver's WDS mode, and the adapter's fixed
// TCP/IP settings, which it also stores.
#pragma once

#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "current/pages/mac_byte_edits.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/ip_address_ctrl.h"

// The stored peer of `index` (from 1): "WDS_AP_ADDRESS<index>" under the installation's key,
// which is never created here.
void WriteWdsAddress(int index, const unsigned char mac[6]);
// Zeroes `mac`, then reads the value; false when there is none of exactly six bytes.
bool ReadWdsAddress(int index, unsigned char mac[6]);
// The stored peers from index 1 up to the first missing one (at most kWdsPeerMax) to the
// driver; the count handed over.
int SetWdsPeerList();

class WlanAPWDS : public CPropertyViewPage {
public:
    explicit WlanAPWDS(int wdsIndex) : CPropertyViewPage(IDD_WLAN_AP_WDS_PAGE), m_wdsIndex(wdsIndex) {}
    int m_wdsIndex;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The page's refresh, called with TRUE on a forced refresh: in WDS mode it re-applies the
    // stored peer and address.
    void UpdatePage(BOOL force);

    afx_msg void OnApplyButton();
    afx_msg void OnMacByteChange(UINT id);
    afx_msg void OnDnsAuto();
    afx_msg void OnDnsManual();

    CEdit m_macBytes[kMacByteEdits];
    CIPAddressCtrl m_address;
    CIPAddressCtrl m_mask;
    CIPAddressCtrl m_gateway;
    CIPAddressCtrl m_primaryDns;
    CIPAddressCtrl m_secondaryDns;
    BOOL m_dnsAutomatic = TRUE;
    PageRefreshCount m_refreshes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // The refresh itself; UpdatePage counts the dispatcher's calls in m_refreshes first.
    void Refresh(BOOL force);
    void ShowStoredPeer();
    // LoadWdsTcpipSettings: the stored address, mask, gateway and DNS into the controls.
    void LoadWdsTcpipSettings();
    // ApplyWdsTcpipSettings: stores the settings and gives them to the adapter (not for 0.0.0.0).
    void ApplyWdsTcpipSettings();
};
