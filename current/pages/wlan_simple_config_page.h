// CWLanSimpleConfigPage: the "Simple Config" tab. Its list shows the networks of the driver's
// WPS survey with the linked one marked; its buttons start a WPS session by this device's PIN
// or by push button, stop it and show the PIN. The session is the plainest WpsSession: polls
// only, no progress, time-out or overlap; its credential becomes the linked default profile.
#pragma once

#include <array>

#include "current/engine/wps/svllib_wps_driver.h"
#include "current/engine/wps/wps_session.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "current/pages/site_survey_table.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_ctrl.h"

class CWLanSimpleConfigPage : public CPropertyViewPage, private WpsWindow {
public:
    CWLanSimpleConfigPage();
    ~CWLanSimpleConfigPage() override;

    BOOL OnInitDialog() override;
    // The page's refresh, called with TRUE on a forced refresh: the list refreshes on its button.
    void UpdatePage(BOOL force) {}

    afx_msg void OnStart();
    afx_msg void OnStop();
    afx_msg void OnGetPin();
    afx_msg void OnPbc();
    afx_msg void OnRefresh();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    // The entry of the network the adapter is linked to among the first `count`, or -1.
    int FindLinkedEntry(int count) const;

    CListCtrl& List() { return m_list; }
    WpsSession& Session() { return m_session; }
    // Off: the session's timers are only noted, and tests call OnTimer themselves.
    bool m_runTimers = true;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void StartTimer(unsigned id, unsigned periodMs) override;
    void StopTimer(unsigned id) override;
    void SetProgress(int) override {}
    void ShowState(int, const char*) override {}
    void ShowBox(WpsBox) override {}
    void EndWindow() override {}
    void ShowStationFirstTab() override {}
    void StoreCredential(const WpsCredential& credential) override;
    void RelinkDefault() override {}
    void ShowDevicePin(const char* pin) override;
    void ShowPollCount(int count) override;
    void ShowReceivedSsid(const char* ssid) override;

    std::array<SiteSurveyEntry, kSvSurveyTableEntries> m_table{};
    SurveyTexts m_texts;
    CImageList m_imageList;
    CListCtrl m_list;
    SvlLibWpsDriver m_driver;
    WpsSession m_session;
};
