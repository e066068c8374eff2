/*
 * Pure conversions without system calls or shared state: signal strength to percent, Native Wifi
 * codes to NDIS codes, PHY radio states to one pair of flags, and version numbers to a single
 * code.
 */
#include "orvmedia/link_values.h"

namespace orv {

int SignalPercent(int rssi) {
    const int r = rssi < -200 ? -200 : (rssi > -10 ? -10 : rssi);
    if (r >= -50) {
        return 100;
    }
    if (r >= -80) {
        // Integer arithmetic: -65 gives 24 + 15 * 26 / 10 = 63, and -51 gives 99, just below the
        // 100 above.
        return 24 + (r + 80) * 26 / 10;
    }
    if (r >= -90) {
        // Meets the range above: -81 gives 23, -80 gives 24.
        return (r + 90) * 26 / 10;
    }
    return 0;
}

uint32_t NdisEncryptionOf(uint32_t cipher) {
    switch (cipher) {
    case 0x101: // WEP
        return 0;
    case 2: // TKIP
        return 4;
    case 4: // CCMP
        return 6;
    default:
        return 1;
    }
}

uint32_t NdisAuthenticationOf(uint32_t auth) {
    switch (auth) {
    case 2: // shared key
        return 1;
    case 3: // WPA
    case 4: // WPA-PSK
    case 5: // WPA-None
    case 6: // RSNA
    case 7: // RSNA-PSK
        return auth;
    default:
        return 0;
    }
}

RadioWalk WalkRadioStates(const PhyRadio* phys, size_t count) {
    RadioWalk walk;
    for (size_t i = 0; i < count; ++i) {
        const PhyRadio& phy = phys[i];
        // Such a PHY is passed over; if this holds for all of them, or count is 0, the defaults 0
        // and 1 are returned.
        if (phy.software == kRadioOff && phy.hardware == kRadioOn) {
            continue;
        }
        if (phy.software == kRadioUnknown) {
            walk.softwareOn = 1;
            walk.hardwareAvailable = 0;
        } else if (phy.hardware == kRadioOff) {
            walk.hardwareAvailable = 0;
            walk.softwareOn = 0;
        } else if (phy.software == kRadioOn) {
            walk.softwareOn = 1;
        }
        // The first PHY not skipped ends the walk, even when no branch matched.
        break;
    }
    return walk;
}

int OsVersionCode(const OsVersionInfo& v) {
    if (v.platformId == 1) {
        if (v.major == 4 && v.minor == 0) {
            return 2;
        }
        if (v.major == 4 && v.minor == 10) {
            return v.build == 2222 ? 4 : 3;
        }
        if (v.major == 4 && v.minor == 90) {
            return 5;
        }
        return 0;
    }
    if (v.platformId != 2) {
        return 0;
    }
    if (v.major <= 4) {
        return 6;
    }
    if (v.major == 5 && v.minor == 0) {
        return 7;
    }
    if (v.major == 5 && v.minor == 1) {
        return 8;
    }
    if (v.major == 5 && v.minor == 2) {
        return v.workstation ? kOsVersionXpX64 : 9;
    }
    if (v.major == 6) {
        return 11;
    }
    // Reached by major versions above 6, such as 10.0.
    return v.workstation ? 12 : 13;
}

} // namespace orv
