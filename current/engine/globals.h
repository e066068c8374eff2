// Process-wide values of the current client that the profile store reads. The client's shell
// owns and fills them; each keeps the start value the program gives it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "common/profile_record.h"

constexpr int kDriverPathSize = 300;

// Name of the folder holding the program; the base of the program's registry values.
extern std::string g_installFolder;
// What SV_GetDriverPath returned at adapter start; its last 4 characters name the adapter key.
extern char g_driverPath[kDriverPathSize];
extern int g_osCode;
extern std::atomic<int> g_uiType;
extern std::atomic<int> g_opMode;   // 1 station, 2 access point, 3 access point with WDS
extern std::atomic<int> g_meshMode; // 0 none, 1 MP, 2 MAP, 3 MPP, 4 MSTA
extern std::atomic<uint8_t> g_vwifiEnabled;
extern std::atomic<uint8_t> g_classicApMode;
extern std::atomic<uint8_t> g_adapterReady;

// ---- Link engine ----
constexpr int kNicNameSize = 50;
// The profile the link thread applies; read and written through CurrentProfile() and
// SetCurrentProfile() (link_engine.h), which hold its lock.
extern ProfileRecord g_currentProfile;
extern std::atomic<uint8_t> g_linkInProgress; // the link thread runs LinkProfile
extern std::atomic<uint8_t> g_defaultLinkBusy; // UILinkDefaultProfile runs
// The network-properties editor is in use (modal dialog open or its tab active): no relink.
extern std::atomic<uint8_t> g_propertyPageOpen;
extern char g_nicName[kNicNameSize]; // the adapter's network interface GUID text
// An address request the link thread applies after the link (SV_SetNicTcpipAddr's arguments);
// the arguments are written before the pending flag is set.
struct TcpipRequest {
    std::string nicName;
    int dhcp = 0;
    std::string ip, mask, gateway, dns;
};
extern TcpipRequest g_tcpipSetArgs;
extern std::atomic<uint8_t> g_tcpipSetPending;
extern std::string g_apProfileName;
extern std::string g_hostedNetworkProfileName;
extern std::string g_dataFolderPath;
