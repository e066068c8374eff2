// CBrennicPageWpsLinkStatusDlg: the skinned Wi-Fi Protected Setup progress page. Every showing
// runs a new session of the method its fields hold (push button, or a PIN with or without the
// chosen access point) on the page's own timers, shows the library's state and a picture
// progress bar, and on success stores the network as a profile and shows its SSID and security.
// While it is shown the main window's tab captions are disabled: CANCEL or Exit lead back to the
// Adapter tab. A session never outlives the page's window.
#pragma once

#include "current/engine/wps/svllib_wps_driver.h"
#include "current/engine/wps/wps_session.h"
#include "current/skin/float_button.h"
#include "current/skin/process_static.h"
#include "current/skin/skin_page_dialog.h"
#include "current/skin/transparent_static.h"

#include <memory>
#include <set>

struct ProfileRecord;

class CBrennicPageWpsLinkStatusDlg : public CSkinPageDialog, protected WpsWindow {
    DECLARE_DYNCREATE(CBrennicPageWpsLinkStatusDlg)
public:
    CBrennicPageWpsLinkStatusDlg();
    ~CBrennicPageWpsLinkStatusDlg() override;
    BOOL OnInitDialog() override;

    // The fields the opening dialog or the WPS list page fill before the page is shown.
    int m_method = 0;               // 0 push button; 1 or 2 PIN
    bool m_withAccessPoint = false; // the PIN session is bound to the chosen access point
    bool m_accessPointPin = false;  // the PIN was read from the access point
    char m_ssid[33] = {};           // chosen access point, always terminated
    unsigned char m_bssid[6] = {};
    char m_pin[9] = {};

    CProcessStatic m_progress;
    // Off: the session's timers are only noted, and tests call OnTimer themselves.
    bool m_runTimers = true;

    // The session of the last showing; null before the first and for an unknown method.
    WpsSession* Session() { return m_session.get(); }
    // The session timers running on the page (noted even while m_runTimers is off).
    const std::set<unsigned>& RunningTimers() const { return m_timers; }

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    // CANCEL: the session stops and the Adapter tab comes back. (IDCANCEL never reaches a page.)
    void OnCancel() override;
    afx_msg void OnExit();
    // The library's state in the state line.
    void ShowState(int state, const char* apName) override;
    // The stored network's SSID and security type; Exit instead of CANCEL.
    void ShowResult(const ProfileRecord& record);

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    void StartTimer(unsigned id, unsigned periodMs) override;
    void StopTimer(unsigned id) override;
    void SetProgress(int percent) override;
    void ShowBox(WpsBox box) override;
    void EndWindow() override;
    void ShowStationFirstTab() override;
    void StoreCredential(const WpsCredential& credential) override;
    void RelinkDefault() override;

private:
    static constexpr int kTextCount = 6; // SSID and security labels and values, state, PIN

    // Ends the running session (the library stops, g_wpsSessionActive clears); nothing without one.
    void AbortSession();
    void StartSession();

    SvlLibWpsDriver m_driver;
    std::unique_ptr<WpsSession> m_session;
    bool m_pushButtonSession = false;
    std::set<unsigned> m_timers;
    CTransparentStatic m_texts[kTextCount];
    CFloatButton m_btnCancel;
    CFloatButton m_btnExit;
};
