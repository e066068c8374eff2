// NetAddrLib.dll over the simulated world: the addresses come from SvlLib.dll's world, so
// they follow the association and the simulated DHCP.
#include <windows.h>

#include <cstdio>

#include "sim/svllib/sim_exports.h"
#include "svllib/netaddrlib.h"

extern "C" int GetIpInformation(const unsigned char* mac, IpInfoRecord* info) {
    int result = mac && info ? SvSim_GetIpInformation(mac, info) : 0;
    char arguments[64] = "null, out";
    if (mac)
        std::snprintf(arguments, sizeof arguments, "%02X:%02X:%02X:%02X:%02X:%02X, %s", mac[0], mac[1],
                      mac[2], mac[3], mac[4], mac[5], info ? "out" : "null");
    SvSim_JournalAdd("GetIpInformation", arguments, result ? "1" : "0");
    return result;
}
