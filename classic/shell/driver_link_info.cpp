#include "classic/shell/driver_link_info.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

#include <cstring>

namespace {

// Room beyond what the driver should write, so a driver writing past 33 bytes stays inside.
constexpr size_t kSsidBufferSize = 256;
constexpr size_t kBssidBufferSize = 32;
constexpr size_t kSsidMaxLength = kSvSsidSize - 1;

} // namespace

DriverLinkInfo ReadDriverLinkInfo() {
    DriverLinkInfo info{kSvLinkChecking, -1, {}, {}};
    char ssid[kSsidBufferSize] = {};
    unsigned char bssid[kBssidBufferSize] = {};
    SV_GetStatusLinkInfo(&info.state, &info.type, ssid, bssid);
    info.ssid.assign(ssid, strnlen(ssid, kSsidMaxLength));
    std::memcpy(info.bssid, bssid, sizeof info.bssid);
    return info;
}
