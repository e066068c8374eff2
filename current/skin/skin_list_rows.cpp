/*
 * Turns row values into what a list cell shows: an image index chosen by two flags, and short
 * number texts without padding.
 */
#include "current/skin/skin_list_rows.h"

#include <cstdio>

int ListImageOf(bool infrastructure, bool secured) {
    if (infrastructure)
        return secured ? kImageSecuredInfrastructure : kImageOpenInfrastructure;
    return secured ? kImageSecuredAdHoc : kImageOpenAdHoc;
}

std::string PercentText(int percent) {
    return std::to_string(percent) + "%";
}

std::string ClockText(int hour, int minute, int second) {
    // Three ints of up to 11 characters, two colons and the closing zero need 36 bytes, so no
    // input is cut.
    char text[40];
    std::snprintf(text, sizeof text, "%d:%d:%d", hour, minute, second);
    return text;
}
