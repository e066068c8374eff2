// CSvWLanView: the left pane of the main frame, a tree of the machine's wireless adapters. It
// starts the selected adapter (svwlan_view.cpp), runs the 800 ms poll with the registry requests
// and the page refresh (svwlan_view_poll.cpp), follows device, session and power events
// (svwlan_view_events.cpp) and owns the tray icon and its commands (svwlan_view_tray.cpp).
#pragma once

#include "current/engine/core/link_status_text.h"
#include "current/engine/core/tray_tooltip.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/program_messages.h"
#include "current/engine/shell/adapter_view_host.h"
#include "platform/mfc/tree_view.h"

#include <shellapi.h>

#include <functional>
#include <string>

class CBrennicPageMainUIDlg;

constexpr UINT_PTR kPollTimerId = 789;
constexpr UINT kPollPeriodMs = 800;
constexpr UINT kTrayIconId = 9000;

// The waits of the poll, the adapter start and the session and power handling (the resume's
// 3000 ms, the 3000 ms before the previous adapter stops, the console disconnect's 1000 ms ...).
// The program waits pumping this thread's messages; tests install their own. nullptr restores
// the program's.
using ViewWaitFunction = void (*)(DWORD ms);
void SetViewWaitFunction(ViewWaitFunction wait);
void ViewWait(DWORD ms);
// The key whose value "GinaDLL" turns the session handling off below Windows Vista; tests point
// it at a key of their own (nullptr restores the system's).
void SetWinlogonKeyPath(const char* path);

// Icons the adapter view keeps for the tray and the pages (g_listIcons), by slot.
enum StatusIconSlot {
    kIconSlotAdapter = 0,
    kIconSlotSignalFirst = 1, // five signal steps, weakest first
    kIconSlotSignalUnknown = 6,
    kIconSlotDisconnected = 7,
    kIconSlotAccessPoint = 8,
    kIconSlot185 = 9,
    kIconSlotMesh = 10,
    kStatusIconCount = 11
};
extern HICON g_listIcons[kStatusIconCount];
// The kept icon loaded from icon resource resourceId (the first slot holding it), or null.
HICON StatusIcon(int resourceId);
// The program's icon (program folder "T914-V3.ico", else icon resource 128).
extern HICON g_appIcon;

// OrvMedia's exports, bound by the first successful adapter start (null when missing); the
// link engine binds the 802.1X one itself (BindOrvMediaLink).
using OrvEnumInterfaceFn = int (*)(char* out);
using OrvSelectInterfaceFn = int (*)(const char* description, HWND window);
extern OrvEnumInterfaceFn g_pfnOrvEnumInterface;
extern OrvSelectInterfaceFn g_pfnOrvSelectInterface;
extern FARPROC g_pfnOrvInitCertList;
// The library's file name (tests name one that is missing).
void SetOrvMediaLibraryName(const char* name);

// How long the adapter start waits for a running site-survey worker to end. A survey call of
// the driver takes a few seconds; a worker still running after this is taken as stuck: the start
// gives up (the selection is marked unusable) and the poll tries again later, so the adapter is
// never stopped under a survey call in flight.
constexpr DWORD kSurveyStopWaitMs = 15000;
// Tests shorten that bound (0 restores it).
void SetSurveyStopWait(DWORD ms);

class CSvWLanView : public CTreeView {
    DECLARE_DYNCREATE(CSvWLanView)
public:
    CSvWLanView();
    ~CSvWLanView() override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // Adapter tree and adapter start.
    int UpdateTree();
    void OnDblclk(NMHDR* pNMHDR, LRESULT* pResult);
    int DetectChip(const char* driverName);
    int LoadOrvMedia();
    void ApplyStartupMode();
    int ShowSkinMainDialog();
    // Destroys and deletes the skinned window; while one of its modal dialogs runs, only ends
    // them and returns false: the handler running it is still on the stack, so the delete waits
    // for a later call.
    bool ReleaseSkinMainDialog();
    BOOL SelectStartedAdapter();
    void SetCardSelected(BOOL selected);
    void CloseAdapterSelected();

    // Poll and page refresh.
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    void RefreshPages(BOOL force);

    // Device, session and power events.
    void CheckDeviceChange();
    int OnPowerBroadcast(int eventType, int data);

    // Tray icon and its commands.
    void UpdateTrayIcon();
    afx_msg LRESULT OnTrayNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnHideCommand();
    afx_msg void OnAbout();
    afx_msg void OnConfig();
    afx_msg void OnSvSetWizard();
    afx_msg void OnSetSsid();
    afx_msg void OnSetIcs();
    afx_msg void OnQuit();
    void OnHide();
    // Removes the tray icon when it is shown.
    void RemoveTrayIcon();

    CBrennicPageMainUIDlg* m_pMainUIDlg = nullptr;
    // The text of the adapter item that was started (empty until then).
    std::string m_adapterText;
    BYTE m_firstRefresh = 1;
    HMODULE m_orvMedia = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    afx_msg void OnRefresh();
    DECLARE_MESSAGE_MAP()

private:
    void LoadTrayTexts();
    TrayState ReadTrayState();
    void ShowMainWindow();
    void ShowTrayMenu();

    // Poll and events (svwlan_view_poll.cpp, svwlan_view_events.cpp).
    // ViewWait that tells whether the view outlived it: the wait dispatches messages, and the
    // shutdown may destroy the view (and delete this object) meanwhile.
    bool WaitKeepingView(DWORD ms);
    // Serves the "ReStart" request; true when the tick must end (the program quits).
    bool ServeRestartRequest();
    // False when the view was destroyed during the resume work.
    bool RunResumeWork();
    void RunPollWork();
    // The work tick's adapter check while the adapter is not ready (quits when it keeps failing).
    void CheckAdapterNotReady();
    void RunFirstLink();
    void RefreshApPages(AdapterViewHost* frame, BOOL force);
    // False when the station pages leave the hardware push button to the Wi-Fi Protected Setup page.
    bool RefreshStationPages(AdapterViewHost* frame, BOOL force);
    // False when the view was destroyed meanwhile.
    bool OnSessionChange(WPARAM code);
    void OnSuspending();
    void OnResumed();

    // Adapter tree and adapter start.
    void CreateTreeImages();
    bool HasDeviceIndex(HTREEITEM item) const;
    bool IsRemovedOrDisabled(HTREEITEM item) const;
    // Copies the scan's record of the item's device and takes its GUID text into g_nicName.
    void TakeNicName(HTREEITEM item);
    // Picks an adapter item when none or the root is selected; false when there is none.
    bool SelectUsableAdapter();
    // Runs the start once the item is chosen (steps after the selection); false when the view
    // was destroyed during one of its waits.
    bool StartSelectedAdapter(HTREEITEM item);
    void ArbitrateZeroConfig();
    CImageList m_treeImages;
    HTREEITEM m_startedItem = nullptr;
    std::string m_lastClickedText;
    std::string m_candidateText;
    bool m_cardInApMode = false;

    char* m_interfaceBuffer = nullptr; // 4096 bytes for OrvEnumInterface
    // The Windows XP form of the record (504 bytes in the 32-bit program), which every
    // system from XP on takes.
    NOTIFYICONDATAA m_trayIcon{};
    TrayTooltipTemplates m_tooltipTemplates;
    BYTE m_trayUpdateBusy = 0;
    BYTE m_trayNotifyBusy = 0;
};

// The Shell and menu calls of the tray icon; tests replace them to record what is sent (an
// empty function: the real call).
struct TrayShellCalls {
    std::function<BOOL(DWORD message, NOTIFYICONDATAA* data)> notifyIcon;
    std::function<BOOL(HMENU menu, UINT flags, int x, int y, HWND owner)> trackMenu;
};
void SetTrayShellCalls(TrayShellCalls calls);
// The kept icon of a tray state (loaded again when it is missing).
HICON TrayIcon(TrayIconSlot slot);

// Status text, network type, display SSID and BSSID of the current link; true when linked.
bool GetLinkStatusText(char* statusText, char* typeText, char* ssidText, unsigned char bssid[6]);
