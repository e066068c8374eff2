/*
 * Defines the process-wide values shared by the client's parts; those without an initializer start
 * as zero or empty, being static.
 */
#include "current/engine/globals.h"

std::string g_installFolder = "SOLVANE SVL640X Wireless LAN Driver and Utility";
char g_driverPath[kDriverPathSize];
int g_osCode;
// Atomics make single reads and writes whole, but two of them together are not one step.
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
