// CBrennicPageLinkInfoDlg: the first page of the skinned main window. While the adapter is linked
// it shows, once a second, the link's profile name, SSID, access point, network type, speed,
// security, channel, throughput, authentication, band letter, frame totals and the signal and
// link-quality bars; "Trend Chart" opens the data-rate dialog. Part of its data comes from the
// Native Wifi service (WlanClient) and the IP Helper interface table, the rest from the driver
// library and the link state the tray update keeps.
#pragma once

#include "current/skin/float_button.h"
#include "current/skin/interface_table.h"
#include "current/skin/link_info_text.h"
#include "current/skin/signal_static.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "current/skin/wlan_client.h"

#include <string>

class CBrennicPageDatarateDlg;

// Where the page reads the name of the adapter the tree view selected (the text the view hands
// to the Native Wifi library). The shell binds it; without one the page searches for no
// interface.
using AdapterTextReader = std::string (*)();
void SetAdapterTextReader(AdapterTextReader reader);

class CBrennicPageLinkInfoDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageLinkInfoDlg)
public:
    // The page's one-second timer.
    static constexpr UINT_PTR kTickTimerId = 0;
    static constexpr UINT kTickPeriodMs = 1000;
    static constexpr int kAdapterDescriptionSize = 512;

    CBrennicPageLinkInfoDlg();
    BOOL OnInitDialog() override;

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnTrendChart();
    // Empties the fourteen values, drops both bars and restarts the octet and frame counts.
    void ClearFields();

    // The text of a value field (by control id), for the window thread.
    CString ValueText(int controlId) const;
    UINT SignalLevel() const { return m_stSignal.GetLevel(); }
    UINT QualityLevel() const { return m_stQuality.GetLevel(); }

    WlanClient m_wlanClient;
    // The data-rate dialog while it runs modally, else null.
    CBrennicPageDatarateDlg* m_pDatarateDlg = nullptr;

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 32;

    void FindAdapterInterface();
    void ShowSecurity();
    void ShowChannel();
    void ShowSignal();
    void ShowTransmitSpeed();
    void ShowThroughput();
    void ShowTotals();
    void SetValue(int controlId, const std::string& text);

    AdapterOctetReader m_octets;
    StatisticsCounterArray m_baseline{};
    int m_transmitMbps = 0;
    wchar_t m_adapterDescription[kAdapterDescriptionSize] = {};
    CTransparentStatic m_texts[kTextCount];
    CSignalStatic m_stSignal;
    CSignalStatic m_stQuality;
    CFloatButton m_btnTrendChart;
    UINT_PTR m_timerId = 0;
    bool m_timerRunning = false;
};
