/*
 * Turns the driver's running counters into the six texts of the Statistics tab by subtracting a
 * baseline that the caller keeps between refreshes.
 */
#include "current/pages/statistics_rows.h"

#include "current/skin/link_info_text.h"

static_assert(kStatisticsCounterCount == kStatisticsCounters, "one counter array");

const StatisticsCounterSpec StatisticsCounterNames[kStatisticsCounterCount] = {
    {"TxOK", "Tx OK"},
    {"TxError", "Tx Error"},
    {"TxRetry", "Tx Retry"},
    {"TxBeaconOK", "Tx Beacon OK"},
    {"TxBeaconError", "Tx Beacon Error"},
    {"RxOK", "Rx OK"},
    {"RxPacketCount", "Rx Packet Count"},
    {"RxRetry", "Rx Retry"},
    {"RxCRCError0", "Rx CRC Error(0-500)"},
    {"RxCRCError500", "Rx CRC Error(500-1000)"},
    {"RxCRCError1000", "Rx CRC Error(>1000)"},
    {"RxICVError", "Rx ICV Error"},
};

// Indexes into StatisticsCounterNames: row 2 shows counter 5, "Rx OK".
const int kStatisticsShownCounters[kStatisticsShownRows] = {0, 1, 5, 6, 7, 11};

std::array<std::string, kStatisticsShownRows>
StatisticsRowValues(StatisticsCounterValues& baseline, const StatisticsCounterValues& counters, bool force) {
    if (force)
        baseline.fill(0);
    // Must come before the subtraction, which is unsigned: a counter of 5 under a baseline of 10
    // would show as 4294967291.
    RestartBaselineIfDropped(baseline, counters);
    std::array<std::string, kStatisticsShownRows> values;
    for (int row = 0; row < kStatisticsShownRows; ++row) {
        const int counter = kStatisticsShownCounters[row];
        values[row] = std::to_string(counters[counter] - baseline[counter]);
    }
    return values;
}
