/*
 * Builds the progress page's text from a session state and an optional access point name, keeping
 * no state of its own.
 */
#include "current/skin/wps_state_lines.h"

namespace {
// A line about an access point: "<prefix>:[name]" with its name, "<prefix> ..." without.
std::string ApLine(const char* prefix, const std::optional<std::string>& apName) {
    // "Selected AP" gives "Selected AP :[Home]" for Home and "Selected AP ..." for nullopt; a
    // present but empty name still gets its brackets.
    return apName ? std::string(prefix) + " :[" + *apName + "]" : std::string(prefix) + " ...";
}
} // namespace

std::string WpsStateLine(int state, const std::optional<std::string>& apName) {
    switch (state) {
    case kWpsStateInitial:
        return "Initial WPS ...";
    case kWpsStateApSurvey:
        return "AP Sitesurvey ...";
    case kWpsStateApSelected:
        return ApLine("Selected AP", apName);
    case kWpsStateMessageTimeout:
        return "Message Timeout!Restart AP Sitesurvey...";
    // Any unlisted value lands here too.
    default:
        return ApLine("WPS Protocol Communication", apName);
    }
}

std::string WpsCurrentPinLine(const std::string& pin) {
    return "Current Pin: " + pin;
}
