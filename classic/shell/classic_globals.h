// The classic client's process-wide values: the main window's unit state, the activation
// flags and the page flags the tab clicks read. Window thread only, except where atomic.
#pragma once

#include "classic/profiles/classic_profile_globals.h"
#include "common/link_figures.h"
#include "common/profile_record.h"
#include "orvmedia/connect_api.h"
#include "orvmedia/orvmedia_api.h"
#include "platform/win/ini_file.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

constexpr int kAdapterDescriptionSlots = 200;
constexpr size_t kNicGuidSize = 50;

// Main window unit.
extern unsigned char* g_workProfile;
extern std::string g_adapterDescriptions[kAdapterDescriptionSlots];
extern HMODULE g_skinLibrary;
extern std::unique_ptr<sv::win::IniFile> g_langFile;
extern int g_langId;
extern int g_savedTop;
extern int g_savedLeft;
extern UINT g_taskbarCreatedMsg;
extern bool g_isAdminUser;
extern bool g_isXpOrLater;
extern bool g_formCreated;
extern DWORD g_startSessionId;
extern bool g_sessionActive;

// Activation.
extern int gSelectAdapterIdex;
extern std::string g_selectedAdapterDescription;
extern char g_selectedNicGuid[kNicGuidSize];
extern bool g_startPending;
extern bool g_activationBusy;
extern bool g_sessionRestart;
extern bool g_adapterChosen;
// Read by the profile store's renew workers.
extern std::atomic<bool> g_driverStarted;
extern bool g_unplugged;
extern bool g_adapterPresent;

// OrvMedia's four entries; null when the library or the export is missing.
using OrvEnumInterfaceFn = decltype(&OrvEnumInterface);
using OrvSelectInterfaceFn = decltype(&OrvSelectInterface);
using OrvInitCertListFn = decltype(&OrvInitCertList);
using OrvLink802_1xProfileFn = decltype(&OrvLink802_1xProfile);
extern OrvEnumInterfaceFn g_pfnOrvEnumInterface;
extern OrvSelectInterfaceFn g_pfnOrvSelectInterface;
extern OrvInitCertListFn g_pfnOrvInitCertList;
extern OrvLink802_1xProfileFn g_pfnOrvLink802_1xProfile;

// Page flags the tab clicks honour (their pages set them); the profile store keeps its own in
// classic_profile_globals.h.
extern bool g_quickConnectRunning;
extern bool g_wizardAdding;
extern bool g_wizardEditing;
extern bool g_surveyTarget;
extern std::atomic<bool> g_surveyBusy;

// The Profile page: its Connect button is at work; the joined SSID the profile timer saw last.
extern bool g_connectBusy;
extern std::string g_lastLinkedSsid;

// The Site Survey page: the joined network's row of Scanlist (-1: none), the column sort's
// state, the time of the last survey ("hh:nn:ss") and the chosen row with its texts beyond
// those the wizard keeps (g_selSsid ... in classic_profile_globals.h).
extern int g_linkedSurveyRow;
extern bool g_surveySortActive;
extern int g_surveySortToggle;
extern std::string g_selSurveyTime;
extern std::string g_selSignal;
extern std::string g_selBssid;
extern std::string g_selRates;
extern std::string g_selMode;
extern int g_selectedIndex;
// Set when the Link Info page is to take a new statistics baseline on its next refresh.
extern bool g_statisticsBaselineDue;
// Throughput of the last second in kbit/s: the Link Info refresh writes it, the data-rate graph
// reads it.
extern uint32_t g_txKbps;
extern uint32_t g_rxKbps;

// The status refreshes: the driver's counters last read and at the last reset or restart, the
// link uptime in tenths of a second, the previous refresh's link, the extended byte counters.
extern StatisticsCounterArray g_statsCurrent;
extern StatisticsCounterArray g_statsBaseline;
extern uint32_t g_linkUptimeTenths;
extern bool g_wasLinked;
constexpr int kExtendedStatisticsWords = 4;
extern uint32_t g_extStatsCurrent[kExtendedStatisticsWords];
extern uint32_t g_extStatsPrevious[kExtendedStatisticsWords];
