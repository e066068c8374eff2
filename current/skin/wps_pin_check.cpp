/*
 * Rejects a typed PIN on length, then on any non-digit, and only then on its checksum.
 */
#include "current/skin/wps_pin_check.h"

#include "common/wps_pin_checksum.h"

PinCheck CheckPin(const std::string& pin) {
    constexpr size_t kPinLength = 8;
    if (pin.size() != kPinLength)
        return PinCheck::Invalid;
    unsigned value = 0;
    for (char c : pin) {
        if (c < '0' || c > '9')
            return PinCheck::Invalid;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    // For 12345670, value / 10 is 1234567 and value % 10 is 0.
    return WpsPinChecksum(value / 10) == static_cast<int>(value % 10) ? PinCheck::Ok
                                                                      : PinCheck::ChecksumWrong;
}
