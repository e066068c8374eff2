// CWLanAPGeneralPage: the General tab of the access-point set: the adapter's SSID, its MAC address
// as BSSID and the association table of connected stations; Config edits the access-point
// profile. The class also carries the mode-profile operations the easy setup wizard uses to
// build, store and link the access-point profile.
#pragma once

#include "common/profile_record.h"
#include "current/pages/mode_profile_answers.h"
#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/list_ctrl.h"

class CWLanAPGeneralPage : public CPropertyViewPage {
public:
    CWLanAPGeneralPage() : CPropertyViewPage(IDD_WLAN_AP_GENERAL_PAGE) {}

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The page's refresh, called with TRUE on a forced refresh (the flag is not used).
    void UpdatePage(BOOL force);

    afx_msg void OnConfig();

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
    PageRefreshCount m_refreshes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    // The refresh itself; UpdatePage counts the dispatcher's calls in m_refreshes first.
    void Refresh();
    void FillStationTable();
    bool m_justInitialised = false;
};

// The size of GetConnectionName's output.
constexpr int kConnectionNameSize = 100;
