/*
 * Turns survey entries into display rows and copies a chosen entry into the caller's buffers.
 */
#include "current/engine/wps/wps_ap_survey.h"

#include <algorithm>
#include <cstring>

#include "common/mac_text.h"

std::vector<WpsApRow> WpsApRows(const WpsApEntry* table, int count) {
    std::vector<WpsApRow> rows;
    if (!table)
        return rows;
    const int shown = std::clamp(count, 0, kWpsApTableEntries);
    for (int i = 0; i < shown; ++i) {
        const WpsApEntry& entry = table[i];
        char mac[kMacTextSize];
        MacToText(entry.Bssid, mac);
        // An SSID that fills its field has no terminator, so the field size bounds the length.
        rows.push_back({std::string(entry.Ssid, strnlen(entry.Ssid, sizeof entry.Ssid)), mac});
    }
    return rows;
}

void SelectWpsAp(const WpsApEntry& entry, char (&ssid)[33], uint8_t (&bssid)[6]) {
    std::memset(ssid, 0, sizeof ssid);
    // The terminator is the zero left by the memset.
    std::memcpy(ssid, entry.Ssid, sizeof entry.Ssid);
    std::memcpy(bssid, entry.Bssid, sizeof bssid);
}
