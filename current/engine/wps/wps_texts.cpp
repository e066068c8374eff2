/*
 * Turns the numeric state and box codes of a WPS session into the texts a window shows. An entry
 * names a String.ini section and key beside its English wording, but nothing here reads the file.
 * The PIN line is therefore built from a text its caller has already read, while the registrar
 * line returns the entry with a flag telling whether the name goes in front. The entries are
 * constants that live as long as the program, so the returned references stay valid.
 */
#include "current/engine/wps/wps_texts.h"

namespace {

// The order matters: WpsStateText and WpsRegistrarStateLine pick entries by position, so a new
// text belongs at the end.
const WpsText kStateTexts[] = {
    {"WPSStatus", "WPS_Status_1", "Initial WPS ..."},
    {"WPSStatus", "WPS_Status_2", "AP Sitesurvey ..."},
    {"WPSStatus", "WPS_Status_3", "Selected AP ..."},
    {"WPSStatus", "WPS_Status_4", "Message Timeout!Restart AP Sitesurvey..."},
    {"WPSStatus", "WPS_Status_5", "WPS Protocol Communication ..."},
};

const WpsText kUpnpInitText = {"WPSStatus", "WPS_Status_40", "UPnP initialization ..."};
const WpsText kWaitEnrolleeText = {"WPSStatus", "WPS_Status_44",
                                   "Set Selected Registrar and wait for message ..."};

const WpsText kTimeoutCaption = {"Registrar", "NSC_Reg_Error", "Timeout"};

} // namespace

const WpsText& WpsStateText(int state) {
    switch (state) {
    case kWpsStateInitial:
        return kStateTexts[0];
    case kWpsStateApSurvey:
        return kStateTexts[1];
    case kWpsStateApSelected:
        return kStateTexts[2];
    case kWpsStateMessageTimeout:
        return kStateTexts[3];
    default:
        // Any state without its own case, even an unknown one, reads as protocol communication.
        return kStateTexts[4];
    }
}

std::string WpsPinStateLine(int state, const std::string& stateText, const char* apName) {
    // A null name becomes an empty one, because building a std::string from null is undefined; the
    // line then shows "[]".
    const std::string name = apName ? apName : "";
    switch (state) {
    case kWpsStateInitial:
    case kWpsStateApSurvey:
    case kWpsStateMessageTimeout:
        return stateText;
    case kWpsStateApSelected:
        return stateText + "[" + name + "]";
    default:
        // With the name "Home", a selected access point gives "Selected AP ...[Home]", and later
        // states give "[Home] WPS Protocol Communication ...".
        return "[" + name + "] " + stateText;
    }
}

WpsStateLine WpsRegistrarStateLine(bool addDevice, int state) {
    if (!addDevice)
        return state == kWpsStateInitial ? WpsStateLine{kStateTexts[0], false}
                                         : WpsStateLine{kStateTexts[4], true};
    // Both ends of the range count as UPnP initialization.
    if (state >= kWpsStateUpnpInitFirst && state <= kWpsStateUpnpInitLast)
        return {kUpnpInitText, false};
    if (state == kWpsStateWaitEnrollee)
        return {kWaitEnrolleeText, false};
    return {kStateTexts[4], true};
}

const WpsBoxTexts& WpsBoxTextsOf(WpsBox box) {
    static const WpsBoxTexts kOverlap = {{nullptr, nullptr, "Session Overlap"},
                                         {nullptr, nullptr, "Session Overlap"}};
    static const WpsBoxTexts kWalk = {{nullptr, nullptr, "TimeOut!!Please Click Cancel or PBC to continue !"},
                                      {nullptr, nullptr, "Timeout"}};
    static const WpsBoxTexts kPin = {{"WPSStatus", "WPS_Status_Error_3", "TimeOut!!Please retry again"},
                                     kTimeoutCaption};
    static const WpsBoxTexts kRegistrarTimeout = {
        {"Registrar", "NSC_Reg_Error_1", "Message exchange timeout !"}, kTimeoutCaption};
    static const WpsBoxTexts kRegistrarError = {
        {"Registrar", "NSC_Reg_Error_2", "UPnP initialization fail !"},
        {"Registrar", "NSC_Reg_Error_3", "Error"}};
    switch (box) {
    case WpsBox::kSessionOverlap:
        return kOverlap;
    case WpsBox::kWalkTimeout:
        return kWalk;
    case WpsBox::kPinTimeout:
        return kPin;
    case WpsBox::kRegistrarTimeout:
        return kRegistrarTimeout;
    case WpsBox::kRegistrarError:
        return kRegistrarError;
    }
    // Reached only by a value outside the enum, since each listed box returns above.
    return kOverlap;
}

const WpsBoxTexts kWpsCredentialRefusedBox = {
    {nullptr, nullptr, "The access point sent a network key that cannot be used. No profile was stored."},
    {nullptr, nullptr, "Wi-Fi Protected Setup"}};

const WpsText kWpsNoProfileNameLeft = {nullptr, nullptr, "To many profiles"};
