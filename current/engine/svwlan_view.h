// CSvWLanView: the adapter view of the frame's left pane. Its tree, tray icon and poll are not
// built yet; this least form starts the first adapter once, opens the skinned window, keeps the
// link texts every 800 ms and hides the frame on its first tick while that is pending.
#pragma once

#include "current/engine/link_status_text.h"
#include "platform/mfc/view.h"

class CBrennicPageMainUIDlg;

class CSvWLanView : public CView {
    DECLARE_DYNCREATE(CSvWLanView)
public:
    ~CSvWLanView() override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    void OnPowerBroadcast(int eventType, int data) {}

    CBrennicPageMainUIDlg* m_pMainUIDlg = nullptr;

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void StartAdapter();
};

// The link texts every poll tick keeps.
extern char g_linkStatusText[kLinkStatusTextSize];
extern char g_linkTypeText[kLinkTypeTextSize];
extern char g_linkSsidText[kLinkSsidTextSize];
extern unsigned char g_linkBssidText[6];

// Status text, network type, display SSID and BSSID of the current link; true when linked.
bool GetLinkStatusText(char* statusText, char* typeText, char* ssidText, unsigned char bssid[6]);
