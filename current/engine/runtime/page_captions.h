// The tab captions of the set views ("String.ini" [PageName]), by index into g_pageCaption.
#pragma once

#include <string>

enum PageCaption {
    kCaptionGeneral,
    kCaptionProfile,
    kCaptionAvailableNetwork,
    kCaptionAdvanced,
    kCaptionStatus,
    kCaptionStatistics,
    kCaptionEzConfig,
    kCaptionSoftAp,
    kCaptionIcs,
    kCaptionWds,
    kCaptionMacFilter,
    kCaptionSimpleConfig,
    kCaptionWps,
    kCaptionDebug,
    kCaptionVirtualWifi,
};

// Fills g_pageCaption from the file's [PageName] section, each with its English default.
void LoadPageCaptions(const std::string& stringIniPath);
