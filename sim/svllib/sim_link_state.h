// For tests: the network the simulated adapter reports as joined, through the driver library.
#pragma once

#include "svllib/svllib.h"

#include <string>

namespace sv::sim {

// The SSID of the associated network, empty while the adapter is not associated.
inline std::string LinkedSsid() {
    int state = 0, type = 0;
    char ssid[kSvSsidSize] = {};
    unsigned char bssid[6] = {};
    SV_GetStatusLinkInfo(&state, &type, ssid, bssid);
    return state == kSvLinkAssociated ? std::string(ssid) : std::string();
}

} // namespace sv::sim
