// CWLanNormalSCPage: the "Wi-Fi Protected Setup" tab (template 192). It makes and shows this
// device's PIN, opens the PIN, select-AP and push-button dialogs, takes the adapter's hardware
// WPS button on the view's refresh, and keeps the PBC button off for a while after an overlap.
#pragma once

#include "current/pages/page_refresh_count.h"
#include "current/pages/property_view_page.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/dc.h"

class CWLanNormalSCPage : public CPropertyViewPage {
public:
    CWLanNormalSCPage();
    // The page's refresh, called with TRUE on a forced refresh.
    void UpdatePage(BOOL force) { m_refreshes.Note(force); }
    PageRefreshCount m_refreshes;

    BOOL OnInitDialog() override;
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnPaint();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPin();
    afx_msg void OnPbc();
    afx_msg void OnExternalRegistrar();
    afx_msg void OnInputPinFromAp();

    // Called by the view's refresh while the tab is switched on, has a window and the adapter is
    // ready: a pressed hardware button opens the push-button dialog.
    void CheckHardwarePushButton();
    int m_pushButtonChecks = 0;

    CEdit m_pinEdit;
    CButton m_pbcButton;
    // Off: the page's timers are only noted, and tests call OnTimer themselves.
    bool m_runTimers = true;
    int CooldownTicks() const { return m_cooldownTicks; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    static bool RadioOff();
    void EnableSessionButtons(bool enable);
    bool TakeTypedPin();
    void RunPushButtonDialog();
    void StartPageTimer(UINT_PTR id, UINT periodMs);

    int m_cooldownTicks = 0;
    CFont m_titleFont;
    CFont m_boldFont;
};
