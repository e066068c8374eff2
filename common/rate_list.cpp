/*
 * Formats a list of rate bytes as text by sorting them into basic and other rates, keeping their
 * order within each group, and joining each group with commas.
 */
#include "common/rate_list.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kMaxRateBytes = 100;
constexpr unsigned char kBasicRateBit = 0x80;

std::string JoinRates(const std::vector<int>& units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i)
        text += (i ? "," : "") + FormatRateText(units[i]);
    return text;
}

} // namespace

std::string FormatRateText(int units) {
    char text[32];
    // 11 units give 5 with a remainder of 1, so "5.5M"; 22 give "11M".
    std::snprintf(text, sizeof text, "%d%sM", units / 2, units % 2 ? ".5" : "");
    return text;
}

std::string FormatRateList(const unsigned char* rates, int count) {
    std::vector<int> basic;
    std::vector<int> other;
    for (int i = 0; i < count && i < kMaxRateBytes; ++i) {
        if (!rates[i])
            continue;
        if (rates[i] & kBasicRateBit)
            basic.push_back(rates[i] & ~kBasicRateBit);
        else
            other.push_back(rates[i]);
    }
    const std::string basicText = basic.empty() ? "" : JoinRates(basic) + "(Basic)";
    const std::string otherText = JoinRates(other);
    if (!basic.empty() && !other.empty())
        return basicText + "; " + otherText;
    return basic.empty() ? otherText : basicText;
}
