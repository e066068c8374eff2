/*
 * Turns the driver's raw station buffer into table rows. BuildStationRows walks the buffer once,
 * copies out each record, skips those not valid and associated, and inserts the rest at their
 * sorted place, so no separate sort follows. LifeTimeText formats the seconds each station has
 * left.
 */
#include "current/pages/ap_station_rows.h"

#include "common/mac_text.h"
#include "svllib/svl_records.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr long long kSecondsPerDay = 86400;
constexpr long long kSecondsPerMinute = 60;
constexpr uint64_t kTicksPerSecond = 10000000;

} // namespace

std::string LifeTimeText(long long seconds) {
    char text[48];
    // Both limits are strict: 86400 prints as "1440:00" and 86401 as "24:00:01", while 60 prints
    // as "60". A negative value falls through to the plain number.
    if (seconds > kSecondsPerDay)
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
    else if (seconds > kSecondsPerMinute)
        std::snprintf(text, sizeof text, "%lld:%02lld", seconds / 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%lld", seconds);
    return text;
}

std::vector<StationRow> BuildStationRows(const uint8_t* first, size_t available, int recordSize, uint64_t now,
                                         int liveTime) {
    std::vector<StationRow> rows;
    // Also turns away zero and negative strides before the cast to size_t below.
    if (!first || recordSize < static_cast<int>(sizeof(StationListEntry)))
        return rows;
    for (int index = 0; index < kStationListMaxRecords; ++index) {
        const size_t offset = static_cast<size_t>(index) * static_cast<size_t>(recordSize);
        if (offset + sizeof(StationListEntry) > available)
            break;
        StationListEntry entry;
        // Copied because a record at this stride need not be aligned for the struct.
        std::memcpy(&entry, first + offset, sizeof entry);
        if (!entry.Valid || !entry.Associated)
            continue;
        const long long elapsed =
            now > entry.LastSeen ? static_cast<long long>((now - entry.LastSeen) / kTicksPerSecond) : 0;
        char mac[kMacTextSize];
        MacToText(entry.Mac, mac);
        StationRow row{entry.AssociationId, mac, LifeTimeText(liveTime - elapsed)};
        auto place = std::find_if(rows.begin(), rows.end(), [&](const StationRow& other) {
            return other.associationId > row.associationId;
        });
        rows.insert(place, row);
    }
    return rows;
}
