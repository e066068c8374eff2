// CWLanAvailableNetworkPage: the "Available Network" tab. Its list shows the networks in range,
// sorted by channel and SSID, with the joined one marked; from there the user joins a network
// or starts a profile for it. The survey runs on a worker thread that only surveys and sorts
// into a table of its own; the page's window thread fills the list, the rows of the skinned
// survey views and the last complete table from it. A survey still running 5 seconds after its
// start is hung: the next Refresh gives its worker up (the worker returns when the driver does,
// and its result is dropped) and starts a new survey.
#pragma once

#include "current/pages/available_network_rules.h"
#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "current/pages/site_survey_run.h"
#include "current/pages/site_survey_table.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_ctrl.h"

#include <array>
#include <vector>

// No survey runs: g_surveyIdle is signalled.
bool SurveyIdle();
// Workers of surveys given up as hung whose driver call has not returned yet.
int SurveysGivenUpStillRunning();

class CWLanAvailableNetworkPage : public CPropertyViewPage {
public:
    CWLanAvailableNetworkPage();
    // Waits for a running survey worker, bounded and dispatching messages; never stops it.
    ~CWLanAvailableNetworkPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // A skinned page's scan: the tab's activation, and while only a link holds that back (the
    // skinned page waits for rows) the survey anyway, whose worker lets the link finish first.
    void SurveyForSkinnedPage();
    // The page's refresh (the dispatcher's); force does not change what is done.
    void UpdatePage(BOOL force);

    afx_msg void OnRefresh();
    afx_msg void OnAddToProfile();
    afx_msg void OnSetWirelessMode();
    afx_msg void OnJoinNetwork(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    // The worker: its parameter is the job OnRefresh made, which it owns.
    static UINT SurveyThread(LPVOID job);
    // The entry of the network the adapter is joined to, or -1.
    static int FindConnectedEntry(const SiteSurveyEntry* entries, unsigned count);

    CListCtrl& List() { return m_list; }
    CComboBox& ModeCombo() { return m_modeCombo; }
    CImageList& Images() { return m_imageList; }
    const SurveyTable& WorkingTable() const { return m_working; }
    const SurveyTable& LastCompleteTable() const { return m_lastComplete; }

    // The rows of the skinned survey views, in list order; the station view's page keeps them
    // for every survey.
    std::vector<SiteSurveyRow> m_rows;
    PageRefreshCount m_refreshes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnSurveyResult(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void FillModeCombo();
    void ShowModeControls(bool modeChoice);
    void ShowResult(const SurveyTable& table, int joined);
    int SelectedEntry() const;
    bool Skipped() const;

    CImageList m_imageList;
    std::array<int, kWirelessModeSlots> m_modeTable{};
    SurveyTable m_working;
    SurveyTable m_lastComplete;
    CComboBox m_modeCombo;
    CListCtrl m_list;
    SurveyTexts m_texts;
};
