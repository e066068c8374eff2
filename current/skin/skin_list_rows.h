// What the skinned network and profile lists show in a row besides its texts: the image of its
// network type and security, and the signal, clock and channel texts.
#pragma once

#include <string>

// Images of the lists' image list (skin picture 317).
enum ListImage {
    kImageOpenInfrastructure = 0,
    kImageSecuredInfrastructure = 1,
    kImageOpenAdHoc = 2,
    kImageSecuredAdHoc = 3,
};
int ListImageOf(bool infrastructure, bool secured);

// "%d%%": a signal or link quality.
std::string PercentText(int percent);

// "%d:%d:%d" without leading zeros: the time a survey was asked for.
std::string ClockText(int hour, int minute, int second);

// Skin language slots of the survey details' network type.
constexpr int kSlotSurveyInfrastructure = 98;
constexpr int kSlotSurveyAdHoc = 99;
inline int SurveyNetworkTypeSlot(int networkType) {
    return networkType == 1 ? kSlotSurveyInfrastructure : kSlotSurveyAdHoc;
}
