// CWLanNSC_RegCfgPage: the external registrar's progress dialog (template 201). It runs the
// registrar session of the mode g_registrarConfigureAp names on its timers; configuring an
// access point stores the credential as the linked default profile.
#pragma once

#include "current/engine/wps/svllib_wps_driver.h"
#include "current/engine/wps/wps_session.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/dialog.h"

class CWLanNSC_RegCfgPage : public CDialog, private WpsWindow {
public:
    explicit CWLanNSC_RegCfgPage(CWnd* pParent = nullptr);
    ~CWLanNSC_RegCfgPage() override;

    // While the dialog runs, the program's close ends its session first.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    WpsSession& Session() { return m_session; }
    CProgressCtrl m_progress;
    // Off: the session's timers are only noted, and tests call OnTimer themselves.
    bool m_runTimers = true;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    void StartTimer(unsigned id, unsigned periodMs) override;
    void StopTimer(unsigned id) override;
    void SetProgress(int percent) override;
    void ShowState(int state, const char* apName) override;
    void ShowBox(WpsBox box) override;
    void EndWindow() override;
    void ShowStationFirstTab() override;
    void StoreCredential(const WpsCredential& credential) override;
    void RelinkDefault() override {}

    bool m_addDevice;
    SvlLibWpsDriver m_driver;
    WpsSession m_session;
    CFont m_captionFont;
    CFont m_pinFont;
};
