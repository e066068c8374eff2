/*
 * Fixed tables and two small lookups that turn plan numbers and list positions into names and
 * driver values.
 */
#include "current/pages/channel_plans.h"

const char* const ChannelPlanNames[kChannelPlanCount] = {"FCC", "IC",   "ETSI",   "Spain", "France",
                                                         "MKK", "MKK1", "Israel", "TELEC", "Default"};

// Indexed by region, giving a plan number: region 19 holds 7, "Israel".
const int RegionChannelPlan[kRegionCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 2, 0, 2, 0,
                                             2, 2, 2, 2, 7, 2, 2, 0, 2, 2, 2, 5, 6, 2, 2,
                                             0, 2, 2, 0, 2, 2, 4, 2, 2, 0, 2, 2, 2, 2, 0};

std::string ChannelPlanText(int plan) {
    if (plan >= 0 && plan < kChannelPlanCount)
        return ChannelPlanNames[plan];
    return std::to_string(plan);
}

int ChannelPlanOfListIndex(int index) {
    // Index 9 gives 15; lower ones, negatives included, pass unchanged.
    return index >= kDefaultPlanIndex ? kDefaultChannelPlan : index;
}
