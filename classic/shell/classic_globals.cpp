/*
 * Defines the state shared by the client's windows and workers, with the values it holds until
 * some code sets it.
 */
#include "classic/shell/classic_globals.h"

unsigned char* g_workProfile = nullptr;
std::string g_adapterDescriptions[kAdapterDescriptionSlots];
HMODULE g_skinLibrary = nullptr;
std::unique_ptr<sv::win::IniFile> g_langFile;
int g_langId = 0;
int g_savedTop = 0;
int g_savedLeft = 0;
UINT g_taskbarCreatedMsg = 0;
// Starts true, so the user counts as an administrator until a check clears it.
bool g_isAdminUser = true;
bool g_isXpOrLater = false;
bool g_formCreated = false;
DWORD g_startSessionId = 0;
bool g_sessionActive = false;

int gSelectAdapterIdex = 0;
std::string g_selectedAdapterDescription;
char g_selectedNicGuid[kNicGuidSize] = {};
bool g_startPending = false;
bool g_activationBusy = false;
bool g_sessionRestart = false;
bool g_adapterChosen = false;
// Starts true as well: a worker that reads it before anyone has set it finds the driver started.
std::atomic<bool> g_driverStarted{true};
bool g_unplugged = false;
bool g_adapterPresent = true;

// Null until resolved, so a caller tests the pointer first, as ReadCertificateNames does.
OrvEnumInterfaceFn g_pfnOrvEnumInterface = nullptr;
OrvSelectInterfaceFn g_pfnOrvSelectInterface = nullptr;
OrvInitCertListFn g_pfnOrvInitCertList = nullptr;
OrvLink802_1xProfileFn g_pfnOrvLink802_1xProfile = nullptr;

bool g_quickConnectRunning = false;
bool g_wizardAdding = false;
bool g_wizardEditing = false;
bool g_surveyTarget = false;
std::atomic<bool> g_surveyBusy{false};
bool g_connectBusy = false;
std::string g_lastLinkedSsid;
// Starts at -1 because 0 is a valid row.
int g_linkedSurveyRow = -1;
bool g_surveySortActive = false;
int g_surveySortToggle = 0;
std::string g_selSurveyTime;
std::string g_selSignal;
std::string g_selBssid;
std::string g_selRates;
std::string g_selMode;
// Also -1 for no row, so test for a negative value before using it as an index.
int g_selectedIndex = -1;
bool g_statisticsBaselineDue = false;
uint32_t g_txKbps = 0;
uint32_t g_rxKbps = 0;
// Both arrays start zeroed, so they agree before the first read.
StatisticsCounterArray g_statsCurrent{};
StatisticsCounterArray g_statsBaseline{};
uint32_t g_linkUptimeTenths = 0;
bool g_wasLinked = false;
uint32_t g_extStatsCurrent[kExtendedStatisticsWords] = {};
uint32_t g_extStatsPrevious[kExtendedStatisticsWords] = {};
