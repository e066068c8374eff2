// CWLanEzConfigPage: the station view's Easy Config tab (template 146). The user picks the
// push-button or the question-answer method; Start runs the EasyConfig wizard for it.
#pragma once

#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"

class CWLanEzConfigPage : public CPropertyViewPage {
public:
    CWLanEzConfigPage() : CPropertyViewPage(IDD_WLAN_EZ_CONFIG_PAGE) {}

    BOOL OnInitDialog() override;
    afx_msg void OnTouchButton();
    afx_msg void OnQuestionAnswer();
    afx_msg void OnStart();
    // The page's refresh: a forced one chooses the push-button method again.
    void UpdatePage(BOOL force);

    // 0 until a method is chosen, then 1 (push button) or 2 (question and answer).
    int m_method = 0;
    PageRefreshCount m_refreshes;

protected:
    DECLARE_MESSAGE_MAP()
};
