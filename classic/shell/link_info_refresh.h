// The Link Info page's once-a-second refresh and the link-state reader it shares with the
// profile deletion and the tray icon.
#pragma once

#include <string>

class TMain_Form;

struct LinkStateReading {
    std::string stateText;
    std::string typeText;
    std::string ssid; // at most 32 characters
    unsigned char bssid[6];
};

// Returns the media status (non-zero: linked) and fills the reading.
int ReadLinkState(const TMain_Form& form, LinkStateReading& reading);

void RefreshLinkInfo(TMain_Form& form);

// The Link Info page's bar pictures.
constexpr int kBarLitBitmap = 1007;
constexpr int kBarUnlitBitmap = 1052;
