// The Statistics tab: six of the driver's twelve counters, each shown against a baseline that
// Reset moves to the current values.
#pragma once

#include "current/skin/link_info_text.h"

#include <array>
#include <string>

constexpr int kStatisticsShownRows = 6;
constexpr int kStatisticsListRows = 12; // six named rows, then six empty ones

struct StatisticsCounterSpec {
    const char* key; // String.ini [WLanStatisticsPage]
    const char* defaultName;
};
extern const StatisticsCounterSpec StatisticsCounterNames[kStatisticsCounters];
// The counters shown in rows 0..5.
extern const int kStatisticsShownCounters[kStatisticsShownRows];

// A refresh: a forced one zeroes the baseline first; a counter below its baseline restarts the
// baseline from all twelve; gives "%u" of counter minus baseline for each shown row.
std::array<std::string, kStatisticsShownRows>
StatisticsRowValues(StatisticsCounters& baseline, const StatisticsCounters& counters, bool force);
