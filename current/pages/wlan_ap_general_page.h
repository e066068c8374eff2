// CWLanAPGeneralPage: the General tab of the access-point set: the adapter's SSID, its MAC address
// as BSSID and the association table of connected stations; Config edits the access-point
// profile. On Windows 7 and later it is also the station set's "Virtual WiFi" tab, which starts
// and stops the SoftAP and shares a chosen public connection towards it. The class also carries
// the mode-profile operations the easy setup wizard uses to build, store and link the
// access-point profile.
#pragma once

#include "common/profile_record.h"
#include "current/pages/mode_profile_answers.h"
#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/list_ctrl.h"
#include "svllib/svl_records.h"

#include <initializer_list>

class CWLanAPGeneralPage : public CPropertyViewPage {
public:
    CWLanAPGeneralPage() : CPropertyViewPage(IDD_WLAN_AP_GENERAL_PAGE) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The page's refresh, called with TRUE on a forced refresh (the flag is not used).
    void UpdatePage(BOOL force);

    afx_msg void OnConfig();
    afx_msg void OnSoftApStart();
    afx_msg void OnIcsEnable();
    afx_msg void OnIcsApply();
    // Lists the connections that can be shared towards the SoftAP in the public network list and
    // selects the public side; nothing unless the sharing box is on.
    void FillSharedNetworkList();

    // The wizard's operations; none uses a page object.
    static void LinkModeProfile();
    static void GetModeProfile(ProfileRecord* record);
    static void StoreModeProfile(ProfileRecord* record);
    // Builds the access-point profile from the answers, stores and links it; false (nothing
    // stored) when the answers do not pass CheckModeProfileAnswers.
    static bool SetModeProfile(const ModeProfileAnswers& answers);
    // The Windows connection name of the adapter with that GUID text (out: 100 bytes).
    static BOOL GetConnectionName(const char* adapterGuid, char* name);

    CListCtrl m_stations;
    CComboBox m_publicList;
    PageRefreshCount m_refreshes;
    // The connections SvlICS listed for the public network list.
    IcsConnectionEntry IcsConnectionTable[kIcsTableEntries] = {};
    int m_icsCount = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    afx_msg LRESULT OnFillSharedNetworks(WPARAM, LPARAM);
    // The refresh itself; UpdatePage counts the dispatcher's calls in m_refreshes first.
    void Refresh();
    void RefreshVirtualWifi();
    void FillStationTable();
    void InitVirtualWifi();
    void ShowControls(std::initializer_list<UINT> ids, bool show);
    void EnableControls(std::initializer_list<UINT> ids, bool enable);
    void SetSoftApCaption(const char* status);
    bool m_justInitialised = false;
    bool m_inIcsEnable = false;
};

// The size of GetConnectionName's output.
constexpr int kConnectionNameSize = 100;
