#include "sim/world/wps_pin.h"

#include <cctype>
#include <cstdio>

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

bool WpsPinValid(const std::string& pin) {
    if (pin.size() != 8 && pin.size() != 4)
        return false;
    for (char c : pin)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    if (pin.size() == 4)
        return true;
    unsigned seven = static_cast<unsigned>(std::stoul(pin.substr(0, 7)));
    return WpsPinChecksum(seven) == pin[7] - '0';
}

std::string WpsPinFromSeed(unsigned seed) {
    unsigned seven = seed % 10000000u;
    char text[16];
    std::snprintf(text, sizeof text, "%07u%d", seven, WpsPinChecksum(seven));
    return text;
}
