// Column sorts of the skinned lists (site survey, profile list, the profile editor's scan list):
// which column sorts by what, the direction flag every click toggles, and the sort itself.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

// Direction flag 0 sorts descending, any other value ascending; a click then sets it to 1 when
// it was not 1, else to 0.
inline bool SortsAscending(int direction) {
    return direction != 0;
}
inline int NextSortDirection(int direction) {
    return direction != 1 ? 1 : 0;
}

enum class SortKey { None, Ssid, Name, Channel, Signal };

// The key of a clicked column; None: the click changes nothing, not even a redraw.
SortKey SurveySortKey(int column);      // 1 SSID, 2 channel, 3 signal
SortKey ProfileListSortKey(int column); // 1 name, 2 SSID
SortKey ScanListSortKey(int column);    // 1 SSID

// A channel text as a number, as C's atoi reads it, but clamped instead of overflowing.
int ChannelTextNumber(const std::string& text);

// Sorts rows by the key that keyOf gives (texts compare byte by byte as unsigned characters).
// Rows with equal keys keep their order.
template <class Row, class KeyOf> void SortRows(std::vector<Row>& rows, KeyOf keyOf, bool ascending) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return ascending ? keyOf(a) < keyOf(b) : keyOf(b) < keyOf(a);
    });
}
