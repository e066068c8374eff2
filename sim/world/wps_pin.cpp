/*
 * Checks and builds WPS PINs; both paths take the eighth digit from WpsPinChecksum over the first
 * seven, so a built PIN passes the check.
 */
#include "sim/world/wps_pin.h"

#include <cctype>
#include <cstdio>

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
    // Seed 10000042 leaves 42, which %07u pads to 0000042 to keep eight digits.
    unsigned seven = seed % 10000000u;
    char text[16];
    std::snprintf(text, sizeof text, "%07u%d", seven, WpsPinChecksum(seven));
    return text;
}
