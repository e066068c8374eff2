/*
 * Defines the process-wide values and puts them into a known state before WinMain. Objects with
 * constructors are built in two groups, one before and one after the application object, while
 * plain values are zero from program load. The last object of the second group calls
 * ResetProcessState, which overwrites whatever earlier constructors left in the values it covers.
 * Tests call the same function again for a fresh start. It takes no common lock over the values,
 * so no worker may run meanwhile.
 */
#include "current/engine/runtime/globals.h"

#include "current/engine/runtime/idle_events.h"

#include <cstring>

// The global objects, in their construction order (see SV_CONSTRUCT_BEFORE_APP); their start
// values come from ResetProcessState, which runs once they all exist and still before WinMain.
#define BEFORE_APP SV_CONSTRUCT_BEFORE_APP
// Objects marked this way do not exist yet while the application object is constructed, so its
// constructor must not touch them. Within one priority the order of definition in this file
// decides, so moving a line changes the construction order.
#define AFTER_APP SV_CONSTRUCT_AFTER_APP

BEFORE_APP std::string g_trayCaption;
// The arguments mean not signalled at first and manual reset: once set, such an event stays set
// and releases every waiter until it is reset. ResetProcessState does not touch the events, so a
// test that needs them in a certain state has to arrange that itself.
BEFORE_APP CEvent g_stationSwitchIdle(FALSE, TRUE);
BEFORE_APP CEvent g_apSwitchIdle(FALSE, TRUE);
BEFORE_APP CEvent g_meshSwitchIdle(FALSE, TRUE);
BEFORE_APP CEvent g_icsSetupIdle(FALSE, TRUE);
BEFORE_APP CEvent g_radioTaskIdle(FALSE, TRUE);
BEFORE_APP CEvent g_spareWorkerIdle(FALSE, TRUE);
BEFORE_APP CEvent g_surveyIdle(FALSE, TRUE);
BEFORE_APP std::string g_openSystemText;
BEFORE_APP std::string g_sharedKeyText;
BEFORE_APP std::string g_disabledText;
BEFORE_APP CEvent g_linkThreadIdle(FALSE, TRUE);
BEFORE_APP CEvent g_adapterStartGate(FALSE, TRUE);
BEFORE_APP std::string g_dataFolderPath;
// Here the application object (SV_CONSTRUCT_APP).
AFTER_APP std::string g_trayMenuText[kTrayMenuTextCount];
AFTER_APP std::string g_pageCaption[kPageCaptionCount];
AFTER_APP std::string g_osName;
AFTER_APP std::string g_osServicePack;
AFTER_APP std::string g_appSettingsIniPath;
AFTER_APP std::string g_stringIniPath;
AFTER_APP std::string g_settingsIniPath;
AFTER_APP std::string g_installFolder;
AFTER_APP std::string g_uiConfigSection;
AFTER_APP std::string g_otherUtilityTitle;
const char* const g_regulatoryDomainNames[kRegulatoryDomainCount] = {
    "FCC Standard",  "IC Standard",     "ETSI Standard",  "Spain Standard", "France Standard", "MKK Standard",
    "MKK1 Standard", "Israel Standard", "TELEC Standard", "African",        "Australia",       "Belgium",
    "Canada",        "China",           "Colombia",       "Czech Republic", "Egypt",           "Europe",
    "France",        "Gaza Strip",      "Germany",        "Greece",         "Hong Kong",       "India",
    "Israel",        "Italy",           "Japan(MKK)",     "Japan(MKK1)",    "Korea",           "Luxembourg",
    "Malaysia",      "Mexico",          "Netherlands",    "New Zealand",    "Poland",          "Portugal",
    "Singapore",     "South Africa",    "Spain",          "Taiwan",         "Thailand",        "Turkey",
    "Ukraine",       "United Kingdom",  "United States"};
// Objects of this program beyond those above.
AFTER_APP GuardedValue<TcpipRequest> g_tcpipSetArgs;
// Guarded, unlike the plain strings around it, because window thread and workers use it at the
// same time.
AFTER_APP GuardedText<kDriverPathSize> g_driverPath;
AFTER_APP GuardedText<kNicNameSize> g_nicName;
AFTER_APP std::string g_apProfileName;
AFTER_APP std::string g_hostedNetworkProfileName;
AFTER_APP std::string g_programWindowTitle;
AFTER_APP std::string g_softApGuidText;
AFTER_APP std::string g_softApSsid;
AFTER_APP std::string g_adapterDescription;
// Here the skin's language table (SV_CONSTRUCT_LAST).

// Plain values (no constructor of their own).
int g_osCode;
// Static storage is zeroed before any constructor runs, so the values from here on can be read
// early; zero is not the start value of all of them, though.
std::atomic<int> g_uiType;
std::atomic<int> g_opMode;
std::atomic<int> g_meshMode;
std::atomic<uint8_t> g_vwifiEnabled;
std::atomic<uint8_t> g_classicApMode;
std::atomic<uint8_t> g_adapterReady;

char g_logPath[kLogPathSize];
std::atomic<uint8_t> g_logEnabled;

// Neither atomic nor guarded by its type: the lock is taken by the accessor functions, so direct
// access is for times when no other thread uses it.
ProfileRecord g_currentProfile;
std::atomic<uint8_t> g_linkInProgress;
std::atomic<uint8_t> g_defaultLinkBusy;
std::atomic<uint8_t> g_propertyPageOpen;
std::atomic<uint8_t> g_tcpipSetPending;
char g_icsPublicName[kIcsPublicNameBytes];

char g_windowTitle[kWindowTitleSize];
// Each flag is atomic by itself only. A reader can see one of two related flags changed and the
// other not yet, so the order of stores matters where flags depend on each other.
Flag g_isXpOrLater;
Flag g_linkOnStartRequest;
Flag g_startWizard;
std::atomic<int> g_frameStartsHidden;
std::atomic<int> g_hideFramePending;

CNetworkProperty* g_propertyEditor;
Flag g_editorHideAsterisk;
Flag g_enableAsterisked;
Flag g_propertyPageReady;

FramePlacement g_frameRect;
Flag g_commandBarShown;
Flag g_trayIconWanted;
Flag g_applyUiConfigPending;

Flag g_macFilterPageShown, g_svSetEnabled, g_linkAnyEnabled, g_ezConfigPageShown, g_simpleConfigPageShown,
    g_wpsPageShown, g_advancedPageShown, g_debugPageShown, g_icsPageShown, g_vwifiShown;
Flag g_txPowerShown;

Flag g_adapterUnplugged;
Flag g_adapterInTree;
Flag g_adapterWasMissing;
Flag g_refreshPaused;
Flag g_refreshWhileHidden;
Flag g_hwRadioOff;
Flag g_advancedPagesLoaded;
Flag g_wmmShown;
Flag g_swRadioOff;
Flag g_forceRelink;
Flag g_wdsApMode;
Flag g_meshActive;
Flag g_wzcOwnsAdapter;
Flag g_disableAdapterBusy;
Flag g_selectedAdapterUnusable;
Flag g_softApRunning;
std::atomic<int> g_softApStatus;
Flag g_firstLinkPending;
Flag g_profileTabPresent;
Flag g_stationViewRebuildPending, g_apViewRebuildPending, g_meshViewRebuildPending;
Flag g_apIcsActive;
Flag g_icsBusy, g_vwifiIcsEnabled, g_icsListRefreshRequest, g_radioOffRequested, g_disableAdapterRequested;
std::atomic<int> g_progressTick, g_progressStep, g_progressTotal;
Flag g_progressFinishing;
std::atomic<int> g_tickCounter;
std::atomic<int> g_initRetryBudget;

Flag g_linked;
Flag g_linkDirty;
Flag g_linkStateBusy;
Flag g_surveyRunning;
Flag g_wpsSessionActive;
char g_linkStatusText[kLinkStatusTextSize];
char g_linkTypeText[kLinkTypeTextSize];
char g_linkSsidText[kLinkSsidTextSize];
// Six raw address bytes without a terminator, in spite of the name; it must not be handled as a C
// string.
unsigned char g_linkBssidText[6];

std::atomic<int> g_txPowerPercent;
Flag g_generalPageBusy;
Flag g_generalPageNeedsFull;
Flag g_throughputShown;
Flag g_ccxTxPowerShown;
Flag g_hwPbcDialogOpen;
Flag g_wpsOverlapSeen;
char g_wpsPinText[9];
Flag g_wpsPinFromAp;
char g_wpsSelectedSsid[kWpsSelectedSsidSize];
uint8_t g_wpsSelectedBssid[6];
WpsApEntry g_wpsApTable[kWpsApTableEntries];
Flag g_wpsApSurveyRunning;

// One of the few values here with a start value other than zero; ResetProcessState repeats the 1,
// so both places have to agree.
Flag g_registrarConfigureAp{1};
char g_registrarPin[kRegistrarPinSize];
Flag g_registrarEnterSubmits;

std::atomic<int> g_chipCode;
Flag g_adapterStartBusy;
Flag g_pollWorkBusy;
std::atomic<int> g_adapterFailCount;
Flag g_refreshToggle;
Flag g_ipChangeRequest;
Flag g_disableThreadRunning;
Flag g_deviceCheckBusy;
Flag g_deviceChangeSeen;
Flag g_suspended;
Flag g_resumePending;
Flag g_reshowFrameAfterResume;
Flag g_trayWantedBeforeSuspend;
Flag g_sessionIsActiveConsole;
std::atomic<int> g_startSessionId;
Flag g_trayIconShown;

Flag g_profileWriterBusy;
std::atomic<CWinThread*> g_profileWriterThread;
std::atomic<int> g_profileSaveCountdown;
Flag g_profileListBusy;
SiteSurveyEntry g_selectedSurveyEntry;
std::atomic<CWinThread*> g_surveyThread;
std::atomic<long long> g_surveyDeadline;
std::atomic<int> g_wirelessModeSelection;
Flag g_apModeEnabled, g_wlanModeTo90;

namespace {

// Kept out of the header so that other files reach the pair only through the two functions below.
AFTER_APP GuardedValue<IcsSharingPair> g_icsState;

} // namespace

// Returns a copy of the whole pair. Changing the copy has no effect until it is handed to
// SetIcsState.
IcsSharingPair IcsState() {
    return g_icsState.Get();
}

void SetIcsState(const IcsSharingPair& pair) {
    g_icsState.Set(pair);
}

// A new global needs a line here as well, or a test that asks for a fresh process keeps the value
// the previous test left.
void ResetProcessState() {
    g_installFolder = "SOLVANE SVL640X Wireless LAN Driver and Utility";
    g_driverPath.Set("");
    g_osCode = kOsCodeUnknown;
    g_uiType = 0;
    g_opMode = 0; // no mode until the adapter start picks one
    g_meshMode = kMeshModeNone;
    g_vwifiEnabled = 0;
    g_classicApMode = 0;
    g_adapterReady = 0;

    // Path and switch are cleared together, so after a reset nothing is logged until a log file is
    // opened again.
    std::memset(g_logPath, 0, sizeof g_logPath);
    g_logEnabled = 0;

    // Written directly and not through the locking accessors, one of the reasons why no link
    // thread may be running.
    g_currentProfile = ProfileRecord{};
    g_linkInProgress = 0;
    g_defaultLinkBusy = 0;
    g_propertyPageOpen = 0;
    g_nicName.Set("");
    // An empty request with the pending flag cleared leaves the link thread no address change to
    // apply.
    g_tcpipSetArgs.Set(TcpipRequest{});
    g_tcpipSetPending = 0;
    g_apProfileName.clear();
    g_hostedNetworkProfileName.clear();
    g_dataFolderPath.clear();
    std::memset(g_icsPublicName, 0, sizeof g_icsPublicName);

    // Bare file names at first; start-up code puts the program folder in front where a full path
    // is needed.
    g_appSettingsIniPath = "AppSettings.ini";
    g_settingsIniPath = "6405.ini";
    g_stringIniPath = "string.ini";
    g_otherUtilityTitle = "Tremo S1 Utility";
    g_uiConfigSection = "UI Config";
    std::memset(g_windowTitle, 0, sizeof g_windowTitle);
    g_programWindowTitle = "SvwLan6405T914V3HideWindow";
    // Assumes a newer Windows until the version has been determined.
    g_isXpOrLater = 1;
    g_linkOnStartRequest = 0;
    g_startWizard = 0;
    g_frameStartsHidden = 0;
    g_hideFramePending = 0;

    // Only forgets the pointer and closes nothing, so no modal editor may be open during a reset.
    g_propertyEditor = nullptr;
    g_editorHideAsterisk = 0;
    g_enableAsterisked = 0;
    g_propertyPageReady = 0;

    g_trayCaption.clear();
    g_openSystemText.clear();
    g_sharedKeyText.clear();
    g_disabledText.clear();
    for (std::string& text : g_trayMenuText)
        text.clear();
    for (std::string& caption : g_pageCaption)
        caption.clear();
    g_osName.clear();
    g_osServicePack.clear();

    // The last two numbers are width and height, not the right and bottom edges.
    g_frameRect = {0, 0, 730, 570};
    g_commandBarShown = 0;
    g_trayIconWanted = 1;
    g_applyUiConfigPending = 0;

    // Until the settings file's switches are read.
    g_macFilterPageShown = 0;
    g_svSetEnabled = 0;
    // On by default, as is the sharing page below; the other page and feature switches of this
    // group start off.
    g_linkAnyEnabled = 1;
    g_ezConfigPageShown = 0;
    g_simpleConfigPageShown = 0;
    g_wpsPageShown = 0;
    g_advancedPageShown = 0;
    g_debugPageShown = 0;
    g_icsPageShown = 1;
    g_vwifiShown = 0;
    g_txPowerShown = 0;

    g_adapterUnplugged = 0;
    g_adapterInTree = 0;
    g_adapterWasMissing = 0;
    g_refreshPaused = 0;
    g_refreshWhileHidden = 0;
    g_hwRadioOff = 0;
    g_advancedPagesLoaded = 0;
    g_wmmShown = 1;
    g_swRadioOff = 0;
    g_forceRelink = 1;
    g_wdsApMode = 0;
    g_meshActive = 0;
    g_wzcOwnsAdapter = 0;
    g_disableAdapterBusy = 0;
    g_selectedAdapterUnusable = 0;
    g_softApRunning = 0;
    g_softApStatus = 0;
    g_firstLinkPending = 0;
    g_profileTabPresent = 0;
    g_stationViewRebuildPending = 0;
    g_apViewRebuildPending = 0;
    g_meshViewRebuildPending = 0;
    g_apIcsActive = 0;
    // Goes through the accessor so that the pair is replaced whole under its lock.
    SetIcsState(IcsSharingPair{});
    g_icsBusy = 0;
    g_vwifiIcsEnabled = 0;
    g_icsListRefreshRequest = 0;
    g_radioOffRequested = 0;
    g_disableAdapterRequested = 0;
    g_progressTick = 0;
    g_progressStep = 0;
    // A total of zero stands for "no progress box", so the tick and step beside it have no meaning
    // yet.
    g_progressTotal = 0;
    g_progressFinishing = 0;
    g_tickCounter = 4;
    g_initRetryBudget = 60;

    g_linked = 0;
    g_linkStateBusy = 0;
    g_surveyRunning = 0;
    g_wpsSessionActive = 0;
    // An empty first byte is enough for C strings, and the old bytes behind it remain. The address
    // below has no terminator and is therefore cleared in full.
    g_linkStatusText[0] = '\0';
    g_linkTypeText[0] = '\0';
    g_linkSsidText[0] = '\0';
    std::memset(g_linkBssidText, 0, sizeof g_linkBssidText);

    g_txPowerPercent = 0;
    g_generalPageBusy = 0;
    g_generalPageNeedsFull = 0;
    g_throughputShown = 0;
    g_ccxTxPowerShown = 0;
    g_softApGuidText.clear();
    g_softApSsid.clear();
    g_adapterDescription.clear();
    g_hwPbcDialogOpen = 0;
    g_wpsOverlapSeen = 0;
    std::memset(g_wpsPinText, 0, sizeof g_wpsPinText);
    g_wpsPinFromAp = 0;
    std::memset(g_wpsSelectedSsid, 0, sizeof g_wpsSelectedSsid);
    std::memset(g_wpsSelectedBssid, 0, sizeof g_wpsSelectedBssid);
    // Clearing by bytes is valid only while the entry type stays plain data; a std::string member
    // would be corrupted by it.
    std::memset(g_wpsApTable, 0, sizeof g_wpsApTable);
    g_wpsApSurveyRunning = 0;
    g_registrarConfigureAp = 1;
    std::memset(g_registrarPin, 0, sizeof g_registrarPin);
    g_registrarEnterSubmits = 0;

    g_chipCode = 0;
    g_adapterStartBusy = 0;
    g_pollWorkBusy = 0;
    g_adapterFailCount = 0;
    g_refreshToggle = 0;
    g_ipChangeRequest = 0;
    g_disableThreadRunning = 0;
    g_deviceCheckBusy = 0;
    g_deviceChangeSeen = 0;
    g_suspended = 0;
    g_resumePending = 0;
    g_reshowFrameAfterResume = 0;
    g_trayWantedBeforeSuspend = 0;
    g_sessionIsActiveConsole = 0;
    // Zero is a valid Windows session number, so unknown needs a value outside the range.
    g_startSessionId = -1;
    g_trayIconShown = 0;

    g_linkDirty = 0;
    g_profileWriterBusy = 0;
    // Drops the pointer without waiting for the thread or ending it; the writer must have finished
    // before.
    g_profileWriterThread = nullptr;
    // Must not be left at zero, which would mean that a save is running; 99 is the idle mark,
    // outside the 30 to 1 countdown.
    g_profileSaveCountdown = 99;
    g_profileListBusy = 0;
    std::memset(&g_selectedSurveyEntry, 0, sizeof g_selectedSurveyEntry);
    g_surveyThread = nullptr;
    // Cleared along with the thread pointer, so no deadline of an earlier survey remains.
    g_surveyDeadline = 0;
    g_wirelessModeSelection = 0;
    g_apModeEnabled = 0;
    g_wlanModeTo90 = 0;
}

namespace {

// Every object above is constructed by now, and it is still before WinMain.
struct StartValues {
    // Runs the reset as a side effect of construction, which is the only purpose of this type.
    StartValues() { ResetProcessState(); }
};
// Has to stay the last object of its priority in this file: the reset assigns to strings and
// guarded values that must already be constructed. The skin's language table comes after it and is
// not touched.
AFTER_APP const StartValues s_startValues;

} // namespace
