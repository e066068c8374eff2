// CMainFrame: the classic main window of the program, behind the skinned window. It carries
// menu 128, the command bar (template 130) and a splitter whose left pane is the adapter view
// and whose right pane stacks the no-adapter, station, access-point and mesh views. It reads
// the feature switches, keeps the tab sets in step with the adapter and ends the program in
// order on WM_UTILITY_CLOSE; a profile save still held back is written before the program or
// the session ends.
#pragma once

#include "current/engine/runtime/program_messages.h"
#include "current/engine/shell/adapter_view_host.h"
#include "current/engine/shell/multi_view_splitter.h"
#include "current/engine/runtime/pumping_wait.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/menu.h"

class CCmdUI;
class CPropertyView;
class CPropertyViewPage;

class CMainFrame : public CFrameWnd, public AdapterViewHost {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // After the usual route, commands go to the adapter tree too: it is never the active view,
    // yet the menu's Refresh is its command.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    virtual int OnPowerBroadcast(int eventType, int data);

    CWnd* GetView(int index) const override;
    void ShowView(int index) override;
    void ApplyUiConfig() override;
    void UpdateCommandBar(bool show) override;

    // Tab sets.
    void UpdateStationView();
    void RebuildStationPages() override;
    void UpdateVirtualWifiTab();
    LRESULT OnUpdateApView(WPARAM = 0, LPARAM = 0);
    LRESULT OnUpdateStationView(WPARAM = 0, LPARAM = 0);
    LRESULT OnUpdateMeshView(WPARAM = 0, LPARAM = 0);
    void RemoveAllPages();
    void RefreshAdapterState(bool force) override;
    void OnAdapterRemoved() override;

    // Start the matching switch worker unless it runs.
    void StartSwitchToStation();
    void StartSwitchToAp();
    void StartSwitchToMesh();

    int m_viewIds[kViewCount] = {-1, -1, -1, -1, -1};
    CDialogBar m_commandBar;
    AW_CMultiViewSplitter m_splitter;
    // Set by the skinned window's "More"; while 0 every paint hides the frame again.
    int m_showAllowed = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg LRESULT OnDeviceChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAdapterRemovedSeen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPowerBroadcastMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMyClose(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQueryEndSession(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEndSession(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnShowMainWindow(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRelinkDefault(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUncheckTrayIcon(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnToggleClassicFrame(WPARAM wParam, LPARAM lParam);
    afx_msg void OnShowTrayIcon();
    afx_msg void OnZeroConfig();
    afx_msg void OnStationMode();
    afx_msg void OnAccessPointMode();
    afx_msg void OnSvSetWizard();
    afx_msg void OnApWdsMode();
    afx_msg void OnMeshMode(UINT nID);
    afx_msg void OnUpdateAccessPoint(CCmdUI* pCmdUI);
    afx_msg void OnRadioOff();
    afx_msg void OnDisableAdapter();
    afx_msg LRESULT OnWorkerShowProgress(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWorkerFinishProgress(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWorkerUpdateCommandBar(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Common part of the mode commands: false when the command ends early (adapter not ready,
    // no menu, or a paused refresh where that matters).
    bool ModeCommandAllowed(int opMode, bool pauseMatters);
    bool MenuItemChecked(UINT commandId) const;
    void RememberFrameRect();
    void CreateProgressBox();
    // The end of a mode switch's rebuild: the progress finishes and, unless the frame starts
    // hidden, the frame is shown at its remembered place.
    void FinishSwitch();
    void SetCommandBarTexts();
    void RebuildMenu();
    void ShowDisableAdapterBox();
    void RemoveTabs(CPropertyView* view, int keep);
    bool WaitWhileRefreshPaused();
    bool AddTab(CPropertyView* view, CPropertyViewPage* page, int captionIndex);
    void CloseSkinnedDialogs();
    // Writes a profile save the profile page still holds back; every way out of the program and
    // the session's end come here, and a second call finds nothing left to write.
    void SavePendingProfiles();

    CMenu m_menu;
    bool m_deviceNotifyRegistered = false;
    HDEVNOTIFY m_deviceNotify = nullptr;
};

// Registers the frame for arrival and removal of network adapters; 1, or 0 on failure.
int RegisterDeviceNotifications(HWND hWnd, HDEVNOTIFY* handle = nullptr);
bool IsLimitedWzcUser();
