// The access points that offer WPS, as the select dialog lists them and as the chosen one is
// handed to the PIN and registrar sessions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "svllib/svl_records.h"

struct WpsApRow {
    std::string ssid;  // at most 32 characters
    std::string bssid; // "XX:XX:XX:XX:XX:XX"
};

// The rows of a survey that reported `count` entries of `table` (kWpsApTableEntries long): a
// count above the table's size is capped, a negative one is none.
std::vector<WpsApRow> WpsApRows(const WpsApEntry* table, int count);

// The chosen access point: the entry's 32 SSID bytes (terminated here) and its BSSID.
void SelectWpsAp(const WpsApEntry& entry, char (&ssid)[33], uint8_t (&bssid)[6]);
