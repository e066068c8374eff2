// CBrennicPageSiteSurveyDlg: the page of the skinned SiteSurvey tab. It lists the networks the
// classic Available Network tab surveyed (its rows arrive with WM_SITESURVEY_DONE while this page
// is the visible one), shows the details of the clicked network, sorts by column, and joins the
// selected network through the classic pages: an open one at once, a secured one through the
// skinned security wizard. Every showing asks for a new survey.
#pragma once

#include "current/pages/site_survey_table.h"
#include "current/skin/float_button.h"
#include "current/skin/image_quick_list.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "platform/mfc/image_list.h"

#include <ctime>
#include <vector>

class CBrennicPageSiteSurveyDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageSiteSurveyDlg)
public:
    CBrennicPageSiteSurveyDlg();
    BOOL OnInitDialog() override;

    // The list shows as many lines as there are rows (one waiting line during a survey).
    void RedrawList();

    afx_msg void OnRescan();
    afx_msg void OnConnect();
    afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);

    CImageQuickList m_lcNetworks;
    CImageList m_imageList;
    // 1 once a survey's rows were copied, 0 while a survey runs.
    int m_resultValid = 0;
    int m_sortDirection = 0;
    // When the last rescan was asked for.
    std::time_t m_surveyTime = 0;
    std::vector<SiteSurveyRow> m_rows;

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnGetCellInfo(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSurveyDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTextCount = 12; // two titles, five labels, five values

    int SelectedRow() const;
    void ShowDetails(const SiteSurveyRow* row);

    CTransparentStatic m_texts[kTextCount];
    CFloatButton m_btnRescan;
    CFloatButton m_btnConnect;
};
