#include "common/wps_pin_checksum.h"

int WpsPinChecksum(unsigned sevenDigits) {
    unsigned accum = 0;
    unsigned pin = sevenDigits % 10000000u;
    // Digits weigh 3 and 1 alternately, starting with 3 at the most significant one.
    accum += 3 * ((pin / 1000000) % 10);
    accum += 1 * ((pin / 100000) % 10);
    accum += 3 * ((pin / 10000) % 10);
    accum += 1 * ((pin / 1000) % 10);
    accum += 3 * ((pin / 100) % 10);
    accum += 1 * ((pin / 10) % 10);
    accum += 3 * (pin % 10);
    return static_cast<int>((10 - accum % 10) % 10);
}
