// What the tray's tests link to in the simulated world: two networks of the neighbourhood and
// the profiles that reach (or, with a wrong WEP key, fail to reach) them.
#pragma once

#include "common/profile_record.h"

#include <cstring>

namespace tray_test {

// An open network.
constexpr char kCafeNetwork[] = R"(
[network.cafe]
ssid = CafeFree
bssid = 02:5A:B0:10:00:01
channel = 1
mode = b,g
signal = 82
security = open
cipher = none
subnet = 192.168.10
)";

// A WEP network whose key the tests get wrong.
constexpr char kOldHomeNetwork[] = R"(
[network.wep]
ssid = OldHome
bssid = 02:5A:B0:10:00:02
channel = 6
mode = b,g
signal = 64
security = wep
cipher = wep
wep_key1 = 1A2B3C4D5E
default_key = 1
subnet = 192.168.20
)";

inline ProfileRecord OpenProfile(const char* ssid) {
    ProfileRecord r{};
    std::strncpy(r.ProfileName, ssid, sizeof r.ProfileName - 1);
    std::strncpy(r.Ssid, ssid, sizeof r.Ssid - 1);
    r.Flags.SetInfrastructure(true);
    r.Channel = 99;
    return r;
}

inline ProfileRecord WrongWepProfile() {
    ProfileRecord r = OpenProfile("OldHome");
    const unsigned char wrong[5] = {1, 2, 3, 4, 5};
    r.Flags.SetPrivacy(true);
    r.Flags.SetCipher(1);
    r.WepKeyLength[0] = 5;
    std::memcpy(r.WepKey[0], wrong, 5);
    return r;
}

} // namespace tray_test
