// CBrennicPageWpsListViewDlg: the skinned list of the networks that offer Wi-Fi Protected Setup.
// Every showing asks the classic Available Network tab for a survey; its rows arrive with
// WM_SITESURVEY_DONE while this page is the visible one, and only those with the WPS flag stay.
// Next hands the selected network to the progress page and shows it; Exit returns to the
// Adapter tab.
#pragma once

#include "current/pages/site_survey_table.h"
#include "current/skin/float_button.h"
#include "current/skin/image_quick_list.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"
#include "platform/mfc/image_list.h"

#include <vector>

class CBrennicPageWpsListViewDlg : public CSkinPageDialog {
    DECLARE_DYNCREATE(CBrennicPageWpsListViewDlg)
public:
    CBrennicPageWpsListViewDlg();
    BOOL OnInitDialog() override;

    afx_msg void OnScan();
    afx_msg void OnNext();
    afx_msg void OnExit();

    CImageQuickList m_lcNetworks;
    CImageList m_imageList;
    // 1 once a survey's rows were copied, 0 while a survey runs.
    int m_rowsFilled = 0;
    std::vector<SiteSurveyRow> m_rows;

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSurveyDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCellInfo(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CTransparentStatic m_caption;
    CFloatButton m_btnScan;
    CFloatButton m_btnNext;
    CFloatButton m_btnExit;
};
