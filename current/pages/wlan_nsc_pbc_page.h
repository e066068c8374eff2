// CWLanNSC_PBCPage: the modal push-button WPS dialog (template 189). Its timers and buttons
// drive a WpsSession over the driver library; the session's effects land on its controls, on
// the station set view and on the profile page.
#pragma once

#include "current/engine/wps/svllib_wps_driver.h"
#include "current/engine/wps/wps_session.h"
#include "current/pages/res/pages_resource.h"
#include "platform/mfc/basic_controls.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/dialog.h"

class CWLanNSC_PBCPage : public CDialog, private WpsWindow {
public:
    explicit CWLanNSC_PBCPage(CWnd* pParent = nullptr);
    ~CWLanNSC_PBCPage() override;

    // While the dialog runs, the program's close ends its session first and is held until the
    // caller of DoModal is done.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    afx_msg void OnPbc();
    afx_msg void OnTimer(UINT_PTR nIDEvent);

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
    void RelinkDefault() override;

    SvlLibWpsDriver m_driver;
    WpsSession m_session;
    CFont m_captionFont;
};
