// The link figures both clients show the same way: the driver's transmit rate as text and the
// driver's twelve statistics counters counted from a baseline.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The driver's rate in half-Mbps units (integer division); a negative rate counts as 0.
int HalfMbpsUnits(int driverRate);

// The driver's rate (units of 100 bit/s) in half Mbps steps: "54 Mbps", "5.5 Mbps"; mbps is the
// whole part. A negative rate counts as 0.
struct TransmitSpeed {
    std::string text;
    int mbps;
};
TransmitSpeed TransmitSpeedOf(int driverRate, const std::string& mbpsUnit);

// The twelve driver statistics counters (SV_GetStatistics's order).
constexpr int kStatisticsCounters = 12;
using StatisticsCounterArray = std::array<uint32_t, kStatisticsCounters>;
constexpr int kCounterTransmitted = 0;
constexpr int kCounterReceived = 5;

// When any counter dropped below its baseline value (the driver restarted), the baseline becomes
// a copy of all twelve counters.
void RestartBaselineIfDropped(StatisticsCounterArray& baseline, const StatisticsCounterArray& counters);
