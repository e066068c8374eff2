// The process-wide values of the current client that more than one file uses (values of one
// file are static in it). The shell fills most of them; ResetProcessState gives each its start
// value, before WinMain and again whenever a test wants a fresh process.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "common/guarded_value.h"
#include "common/profile_record.h"
#include "svllib/svl_records.h"
#include "current/engine/core/ics_sharing_setup.h"
#include "current/engine/core/link_status_text.h"
#include "current/engine/core/operating_mode.h"
#include "current/engine/core/os_version_code.h"

// Gives every value of this header its start value. Call it only while no worker thread runs.
void ResetProcessState();

// The program's global objects are constructed before WinMain in one fixed order across files
// (globals.cpp, then the application object, then globals.cpp again, then the skin's language
// table) and destroyed in the reverse order. GCC runs lower priorities first, and everything
// without a priority after these.
#define SV_CONSTRUCT_BEFORE_APP __attribute__((init_priority(1001)))
#define SV_CONSTRUCT_APP __attribute__((init_priority(1002)))
#define SV_CONSTRUCT_AFTER_APP __attribute__((init_priority(1003)))
#define SV_CONSTRUCT_LAST __attribute__((init_priority(1004)))

constexpr int kDriverPathSize = 300;

// Name of the folder holding the program; the base of the program's registry values.
extern std::string g_installFolder;
// What SV_GetDriverPath returned at adapter start; its last 4 characters name the adapter key.
// The window thread sets it at an adapter start while a worker may be saving profiles.
extern GuardedText<kDriverPathSize> g_driverPath;
extern int g_osCode; // an OsCode
extern std::atomic<int> g_uiType;
extern std::atomic<int> g_opMode;   // an OpMode
extern std::atomic<int> g_meshMode; // a MeshMode
extern std::atomic<uint8_t> g_vwifiEnabled;
extern std::atomic<uint8_t> g_classicApMode;
extern std::atomic<uint8_t> g_adapterReady;

// ---- Debug log ----
constexpr int kLogPathSize = 260;
extern char g_logPath[kLogPathSize];
extern std::atomic<uint8_t> g_logEnabled;

// ---- Link engine ----
constexpr int kNicNameSize = 50;
// The profile the link thread applies; read and written through CurrentProfile() and
// SetCurrentProfile() (link_engine.h), which hold its lock.
extern ProfileRecord g_currentProfile;
extern std::atomic<uint8_t> g_linkInProgress;  // the link thread runs LinkProfile
extern std::atomic<uint8_t> g_defaultLinkBusy; // UILinkDefaultProfile runs
// The network-properties editor is in use (modal dialog open or its tab active): no relink.
extern std::atomic<uint8_t> g_propertyPageOpen;
// The adapter's network interface GUID text; the window thread and the disable worker set it,
// the link thread and the mode and sharing workers read it.
extern GuardedText<kNicNameSize> g_nicName;
// An address request the link thread applies after the link (SV_SetNicTcpipAddr's arguments);
// the arguments are set, whole, before the pending flag is set.
struct TcpipRequest {
    std::string nicName;
    int dhcp = 0;
    std::string ip, mask, gateway, dns;
};
extern GuardedValue<TcpipRequest> g_tcpipSetArgs;
extern std::atomic<uint8_t> g_tcpipSetPending;
extern std::string g_apProfileName;
extern std::string g_hostedNetworkProfileName;
extern std::string g_dataFolderPath;
constexpr int kIcsPublicNameBytes = 128;
// The public connection handed to the sharing set-up (StartIcsSetup).
extern char g_icsPublicName[kIcsPublicNameBytes];

// ---- Start-up and settings ----
constexpr int kWindowTitleSize = 255;
constexpr int kPageCaptionCount = 15;
constexpr int kRegulatoryDomainCount = 45;

using Flag = std::atomic<uint8_t>;

extern std::string g_appSettingsIniPath; // "AppSettings.ini"; the frame makes it program folder + it
extern std::string g_settingsIniPath;    // "6405.ini" until start-up sets program folder + "6405.ini"
extern std::string g_stringIniPath;      // "string.ini"
extern std::string g_otherUtilityTitle;  // "Tremo S1 Utility"
extern std::string g_uiConfigSection;    // "UI Config", "98UI Config" below version code 103
extern char g_windowTitle[kWindowTitleSize];
// The title the program gives its frame and by which other programs (and its own parts) find
// it; tests running side by side on one desktop give theirs titles of their own.
extern std::string g_programWindowTitle; // "SvwLan6405T914V3HideWindow"
extern Flag g_isXpOrLater;
extern Flag g_linkOnStartRequest;
// The easy setup wizard runs, or is asked for by the start-up switch "/E".
extern Flag g_startWizard;
// The running Windows' name and service pack, beside g_osCode.
extern std::string g_osName;
extern std::string g_osServicePack;
extern std::atomic<int> g_frameStartsHidden;
extern std::atomic<int> g_hideFramePending;

// ---- Network-properties editor ----
class CNetworkProperty;
// The open modal editor, or null; the frame and the adapter view cancel it when they close,
// hide, suspend or lose the adapter.
extern CNetworkProperty* g_propertyEditor;
// The profile page hides the editor's asterisk box (set before it opens the editor).
extern Flag g_editorHideAsterisk;
// The settings file allows the asterisk box ([WLan Utility] EnableAsterisked not empty).
extern Flag g_enableAsterisked;
// An editor has filled its lists; from then on the 802.1X choices are offered.
extern Flag g_propertyPageReady;

// ---- Texts of the pages and the tray ----
extern std::string g_trayCaption;
// Security names of the network-properties editor ("String.ini" [WLanStatusPage]), also used by
// the easy setup's access-point step.
extern std::string g_openSystemText;
extern std::string g_sharedKeyText;
extern std::string g_disabledText;
// The texts of the view's commands ("String.ini" [PopupMEMU]), in the order of TrayMenuText.
constexpr int kTrayMenuTextCount = 7;
enum TrayMenuText {
    kTrayMenuHide,
    kTrayMenuAbout,
    kTrayMenuConfig,
    kTrayMenuSvSetWizard,
    kTrayMenuSetSsid,
    kTrayMenuSetIcs,
    kTrayMenuQuit,
};
extern std::string g_trayMenuText[kTrayMenuTextCount];
// Tab captions, in the order of kPageCaption... below ("String.ini" [PageName]).
extern std::string g_pageCaption[kPageCaptionCount];
extern const char* const g_regulatoryDomainNames[kRegulatoryDomainCount];

// ---- Main frame ----
struct FramePlacement {
    int left, top, width, height;
};
extern FramePlacement g_frameRect; // width 730, height 570 until the frame remembers its own
extern Flag g_commandBarShown;
extern Flag g_trayIconWanted;
extern Flag g_applyUiConfigPending;

// Feature switches of the settings file's user-interface section.
extern Flag g_macFilterPageShown, g_svSetEnabled, g_linkAnyEnabled, g_ezConfigPageShown,
    g_simpleConfigPageShown, g_wpsPageShown, g_advancedPageShown, g_debugPageShown, g_icsPageShown,
    g_vwifiShown;
// The transmit power percentage and its slider are shown ("TxPowerPercentage_SHOW").
extern Flag g_txPowerShown;

// ---- Adapter, radio and mode state shared with the workers ----
extern Flag g_adapterUnplugged;
extern Flag g_adapterInTree;
extern Flag g_adapterWasMissing;
extern Flag g_refreshPaused;
extern Flag g_refreshWhileHidden;
extern Flag g_hwRadioOff;
extern Flag g_swRadioOff;
// The advanced settings were loaded and applied since the adapter start (cleared by the start).
extern Flag g_advancedPagesLoaded;
// The WMM feature switch; the advanced page turns it on again and off while the driver does not
// answer the WMM query.
extern Flag g_wmmShown;
extern Flag g_forceRelink;
extern Flag g_wdsApMode;
extern Flag g_meshActive;
extern Flag g_wzcOwnsAdapter;
extern Flag g_disableAdapterBusy;
extern Flag g_selectedAdapterUnusable;
extern Flag g_softApRunning;
extern std::atomic<int> g_softApStatus;
extern Flag g_firstLinkPending;
extern Flag g_profileTabPresent;
extern Flag g_stationViewRebuildPending, g_apViewRebuildPending, g_meshViewRebuildPending;
extern Flag g_apIcsActive; // sharing was set up for access-point operation
// The sharing pair SvlICS last reported (g_icsState), shared by the workers and the
// access-point pages; read and written whole under its lock.
IcsSharingPair IcsState();
void SetIcsState(const IcsSharingPair& pair);
extern Flag g_icsBusy;                 // the virtual Wi-Fi tab's sharing worker runs
extern Flag g_vwifiIcsEnabled;         // the tab's sharing box is on ("VWiFi_ICS_Enable")
extern Flag g_icsListRefreshRequest;   // the sharing tab checks the service at its next refresh
extern Flag g_radioOffRequested;       // box 11007 was checked when the radio command ran
extern Flag g_disableAdapterRequested; // box 11008 was checked when the disable command ran
// The progress box advances every 500 ms by g_progressStep (tick times step, up to 1000) over
// g_progressTotal ticks; the total is 0 while no progress box exists (FinishProgress).
extern std::atomic<int> g_progressTick, g_progressStep, g_progressTotal;
extern Flag g_progressFinishing;
extern std::atomic<int> g_tickCounter;     // 4
extern std::atomic<int> g_initRetryBudget; // 60

// ---- Link state (the tray update keeps these every poll tick) ----
extern Flag g_linked;
// Set whenever a page asks for a new link; the link status answers "not linked to it" meanwhile.
extern Flag g_linkDirty;
extern Flag g_linkStateBusy;
extern Flag g_surveyRunning;
extern Flag g_wpsSessionActive;
// The link texts every tray redraw keeps; the General tab and the skinned pages read them.
extern char g_linkStatusText[kLinkStatusTextSize];
extern char g_linkTypeText[kLinkTypeTextSize];
extern char g_linkSsidText[kLinkSsidTextSize];
extern unsigned char g_linkBssidText[6];

// ---- General tab (window thread) ----
extern std::atomic<int> g_txPowerPercent; // last transmit power percentage read or set; 0 not yet
extern Flag g_generalPageBusy;            // its refresh runs
extern Flag g_generalPageNeedsFull;       // its next activation refreshes in full
extern Flag g_throughputShown;            // the throughput row is shown
extern Flag g_ccxTxPowerShown;            // the transmit power is shown in dBm
// "{GUID}" of the SoftAP adapter, as the General tab last read it.
extern std::string g_softApGuidText;
// The SoftAP's SSID as the tray update last read it (window thread).
extern std::string g_softApSsid;
// Who holds the adapter's WPS button: 0 nobody, 1 a push-button dialog or page (a press restarts
// its session), 2 any other window running a WPS session or dialog (a press is dropped). Every
// WPS window holds it while its session runs (WpsButtonHold); the WPS page opens a push-button
// dialog on a press only while it is 0.
extern Flag g_hwPbcDialogOpen;
// A push-button session ended on an overlap; the WPS page takes it.
extern Flag g_wpsOverlapSeen;
// The PIN of the next PIN session (8 digits and the terminator): this device's or the one typed
// from the access point's label (g_wpsPinFromAp).
extern char g_wpsPinText[9];
extern Flag g_wpsPinFromAp;
// The access point chosen for a PIN or registrar session; in add-device mode the linked network.
constexpr int kWpsSelectedSsidSize = 33; // 32 characters and the terminator
extern char g_wpsSelectedSsid[kWpsSelectedSsidSize];
extern uint8_t g_wpsSelectedBssid[6];
// The last survey of the access points that offer WPS (the select dialog's list), and whether a
// survey runs. Only the window thread writes the table.
extern WpsApEntry g_wpsApTable[kWpsApTableEntries];
extern Flag g_wpsApSurveyRunning;

// ---- Connection sharing (the access-point and virtual Wi-Fi tabs and the sharing workers) ----
// The sharing pair (IcsState()), g_apIcsActive, g_icsBusy, g_vwifiIcsEnabled and
// g_icsListRefreshRequest are declared with the access-point flags above.
extern std::string g_adapterDescription; // the selected adapter's description (window thread)

// ---- WPS dialogs (window thread) ----
// The external registrar configures an access point (1, the start value) or adds a device (0).
extern Flag g_registrarConfigureAp;
// The PIN of the device the registrar configures: 8 digits and the terminator.
constexpr int kRegistrarPinSize = 9;
extern char g_registrarPin[kRegistrarPinSize];
// The registrar's select dialog shows its PIN row: Enter runs Next.
extern Flag g_registrarEnterSubmits;

// ---- Adapter view: adapter start, poll, device, session and power events, tray ----
extern std::atomic<int> g_chipCode;         // from the driver name at adapter start
extern Flag g_adapterStartBusy;             // an adapter start is running
extern Flag g_pollWorkBusy;                 // the every-fourth-tick or resume work runs
extern std::atomic<int> g_adapterFailCount; // work ticks in a row the adapter would not open
extern Flag g_refreshToggle;                // the visible tab is refreshed on calls finding it set
extern Flag g_ipChangeRequest;              // renew the adapter's address (older Windows)
extern Flag g_disableThreadRunning;         // the adapter is being disabled or restarted
extern Flag g_deviceCheckBusy;
extern Flag g_deviceChangeSeen;
extern Flag g_suspended;
extern Flag g_resumePending;
extern Flag g_reshowFrameAfterResume;
extern Flag g_trayWantedBeforeSuspend;
extern Flag g_sessionIsActiveConsole;
extern std::atomic<int> g_startSessionId; // -1 when unknown
extern Flag g_trayIconShown;

// ---- Station profile page ----
class CWinThread;
extern Flag g_profileWriterBusy;                       // a save of the profile table runs
extern std::atomic<CWinThread*> g_profileWriterThread; // the last writer thread started
// The delayed save's countdown: 99 idle, 30..1 counting down (one a timer tick), 0 saving.
extern std::atomic<int> g_profileSaveCountdown;
extern Flag g_profileListBusy; // the profile list is being rebuilt
// The survey entry last double-clicked; its security picks the stored profiles made for it.
extern SiteSurveyEntry g_selectedSurveyEntry;

// ---- Site survey of the Available Network tab ----
extern std::atomic<CWinThread*> g_surveyThread;  // the survey worker while it runs, or null
extern std::atomic<long long> g_surveyDeadline;  // clock (ms) past which a running survey is hung
extern std::atomic<int> g_wirelessModeSelection; // the wireless-mode position last applied or shown
// Feature switches of the settings file that the tab reads as well as the frame.
extern Flag g_apModeEnabled, g_wlanModeTo90;
