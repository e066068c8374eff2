#include "current/engine/runtime/globals.h"

std::string g_installFolder = "SOLVANE SVL640X Wireless LAN Driver and Utility";
char g_driverPath[kDriverPathSize];
int g_osCode;
std::atomic<int> g_uiType{0};
std::atomic<int> g_opMode{0};
std::atomic<int> g_meshMode{0};
std::atomic<uint8_t> g_vwifiEnabled{0};
std::atomic<uint8_t> g_classicApMode{0};
std::atomic<uint8_t> g_adapterReady{0};

ProfileRecord g_currentProfile;
std::atomic<uint8_t> g_linkInProgress{0};
std::atomic<uint8_t> g_defaultLinkBusy{0};
std::atomic<uint8_t> g_propertyPageOpen{0};
char g_nicName[kNicNameSize];
TcpipRequest g_tcpipSetArgs;
std::atomic<uint8_t> g_tcpipSetPending{0};
std::string g_apProfileName;
std::string g_hostedNetworkProfileName;
std::string g_dataFolderPath;

std::string g_settingsIniPath = "6405.ini";
std::string g_appSettingsIniPath = "AppSettings.ini";
std::string g_stringIniPath = "string.ini";
std::string g_otherUtilityTitle = "Tremo S1 Utility";
std::string g_uiConfigSection = "UI Config";
char g_windowTitle[kWindowTitleSize];
std::string g_programWindowTitle = "SvwLan6405T914V3HideWindow";
std::string g_osName;
std::string g_osServicePack;
Flag g_isXpOrLater{1};
Flag g_linkOnStartRequest{0};
Flag g_startWizard{0};
std::atomic<int> g_frameStartsHidden{0};
std::atomic<int> g_hideFramePending{0};
Flag g_enableAsterisked{0};

std::string g_trayCaption;
std::string g_pageCaption[kPageCaptionCount];
const char* const g_regulatoryDomainNames[kRegulatoryDomainCount] = {
    "FCC Standard", "IC Standard", "ETSI Standard", "Spain Standard", "France Standard", "MKK Standard",
    "MKK1 Standard", "Israel Standard", "TELEC Standard", "African", "Australia", "Belgium", "Canada", "China",
    "Colombia", "Czech Republic", "Egypt", "Europe", "France", "Gaza Strip", "Germany", "Greece", "Hong Kong",
    "India", "Israel", "Italy", "Japan(MKK)", "Japan(MKK1)", "Korea", "Luxembourg", "Malaysia", "Mexico",
    "Netherlands", "New Zealand", "Poland", "Portugal", "Singapore", "South Africa", "Spain", "Taiwan", "Thailand",
    "Turkey", "Ukraine", "United Kingdom", "United States"};

FramePlacement g_frameRect = {0, 0, 730, 570};
Flag g_frameClosing{0};
Flag g_commandBarShown{0};
Flag g_trayIconWanted{1};
Flag g_applyUiConfigPending{0};

Flag g_apModeEnabled{0}, g_wdsApModeEnabled{0}, g_macFilterPageShown{0}, g_svSetEnabled{0}, g_linkAnyEnabled{1},
    g_ezConfigPageShown{0}, g_simpleConfigPageShown{0}, g_wpsPageShown{0}, g_advancedPageShown{0},
    g_debugPageShown{0}, g_wlanModeTo90{0}, g_meshModeEnabled{0}, g_icsPageShown{1}, g_zeroConfigShown{1},
    g_wmmShown{1}, g_txPowerShown{0}, g_vwifiShown{0};

Flag g_adapterUnplugged{0};
Flag g_adapterInTree{0};
Flag g_adapterWasMissing{0};
Flag g_refreshPaused{0};
Flag g_refreshWhileHidden{0};
Flag g_hwRadioOff{0};
Flag g_swRadioOff{0};
Flag g_forceRelink{1};
Flag g_wdsApMode{0};
Flag g_meshActive{0};
Flag g_wzcOwnsAdapter{0};
Flag g_disableAdapterBusy{0};
Flag g_selectedAdapterUnusable{0};
Flag g_icsBusy{0};
Flag g_softApRunning{0};
std::atomic<int> g_softApStatus{0};
Flag g_firstLinkPending{0};
Flag g_vwifiEnabledBefore{0};
Flag g_profileTabPresent{0};
std::atomic<int> g_vwifiTabIndex{0};
Flag g_stationViewRebuildPending{0}, g_apViewRebuildPending{0}, g_meshViewRebuildPending{0};
std::atomic<int> g_tickCounter{4};
std::atomic<int> g_initRetryBudget{60};

Flag g_linked{0};
Flag g_linkDirty{0};
Flag g_linkStateBusy{0};
Flag g_linkStateGone{0};
Flag g_wepKeyMismatch{0};
Flag g_statusAdapterGone{0};
Flag g_surveyRunning{0};
Flag g_wpsSessionActive{0};
std::atomic<int> g_deviceCheckCountdown{0};

std::atomic<int> g_chipCode{0};
Flag g_secondChip{0};
Flag g_adapterStartBusy{0};
Flag g_advancedPagesLoaded{0};
Flag g_pollWorkBusy{0};
std::atomic<int> g_adapterFailCount{0};
Flag g_refreshToggle{0};
Flag g_ipChangeRequest{0};
Flag g_disableThreadRunning{0};
Flag g_disableThreadRunningBefore{0};
Flag g_deviceCheckBusy{0};
Flag g_deviceChangeSeen{0};
Flag g_suspended{0};
Flag g_resumePending{0};
Flag g_reshowFrameAfterResume{0};
Flag g_trayWantedBeforeSuspend{0};
Flag g_sessionIsActiveConsole{0};
std::atomic<int> g_startSessionId{-1};
Flag g_trayIconShown{0};
