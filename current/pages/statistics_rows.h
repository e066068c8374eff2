// The Statistics tab: six of the driver's twelve counters, each shown against a baseline that
// Reset moves to the current values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The driver's twelve counters in its order (the same array as the Link Info totals use; the
// driver record's name is taken by svl_records.h, so this header names it on its own).
constexpr int kStatisticsCounterCount = 12;
using StatisticsCounterValues = std::array<uint32_t, kStatisticsCounterCount>;

constexpr int kStatisticsShownRows = 6;
constexpr int kStatisticsListRows = 12; // six named rows, then six empty ones

struct StatisticsCounterSpec {
    const char* key; // String.ini [WLanStatisticsPage]
    const char* defaultName;
};
extern const StatisticsCounterSpec StatisticsCounterNames[kStatisticsCounterCount];
// The counters shown in rows 0..5.
extern const int kStatisticsShownCounters[kStatisticsShownRows];

// A refresh: a forced one zeroes the baseline first; a counter below its baseline restarts the
// baseline from all twelve; gives "%u" of counter minus baseline for each shown row.
std::array<std::string, kStatisticsShownRows>
StatisticsRowValues(StatisticsCounterValues& baseline, const StatisticsCounterValues& counters, bool force);
