// The driver's link info (state, network type, SSID, BSSID) as the status refreshes read it:
// the SSID read only within the buffer handed to the driver and cut at 32 characters.
#pragma once

#include <string>

struct DriverLinkInfo {
    int state;
    int type;
    std::string ssid;
    unsigned char bssid[6];
};

DriverLinkInfo ReadDriverLinkInfo();
