// The driver's channel plans and the regulatory regions that map onto them.
#pragma once

#include <string>

constexpr int kChannelPlanCount = 10;   // the plan list: 0..8 and "Default"
constexpr int kDefaultPlanIndex = 9;    // "Default" in the plan list
constexpr int kDefaultChannelPlan = 15; // what "Default" gives the driver
constexpr int kRegionCount = 45;        // the region list

extern const char* const ChannelPlanNames[kChannelPlanCount];
extern const int RegionChannelPlan[kRegionCount];

// The plan's name for plans 0..9, else its number.
std::string ChannelPlanText(int plan);
// The plan the driver is given for an entry of the plan list: "Default" and beyond give 15.
int ChannelPlanOfListIndex(int index);
