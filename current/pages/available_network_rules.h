// The Available Network tab's rules without windows: the wireless-mode choices an adapter offers,
// the bands each choice enables, and the profile a survey entry starts.
#pragma once

#include <string>
#include <vector>

#include "common/profile_record.h"
#include "svllib/svl_records.h"

// Bits of the driver's supported wireless modes.
constexpr unsigned kSupportsB = 0x01;
constexpr unsigned kSupportsG = 0x02;
constexpr unsigned kSupportsA = 0x04;
constexpr unsigned kSupportsN24 = 0x08;
constexpr unsigned kSupportsN5 = 0x10;

constexpr int kWirelessModeSlots = 7;

struct WirelessModeChoice {
    const char* text;
    int code;
};
struct WirelessModeList {
    std::vector<WirelessModeChoice> choices; // in combo order; the position is the index
    int selection;                           // -1 when the list is empty
};
// The choices for the supported modes and the one selected for the driver's current mode.
WirelessModeList BuildWirelessModeList(unsigned supported, int currentMode);

// The bands SV_EnableWirelessMode enables for a mode code.
struct EnabledBands {
    int a, b, g, n24, n5;
};
EnabledBands BandsOfWirelessMode(int code);

// A new profile for a survey entry: names, BSSID, channel, type, privacy and the entry's
// security words; ad hoc networks get their key management from the cipher.
ProfileRecord ProfileRecordOfSurveyEntry(const SiteSurveyEntry& entry);
