/*
 * Holds the time-limit arithmetic and the parsing of its setting, both free of Windows calls.
 */
#include "installer/promptclose/prompt_search.h"

namespace sv::promptclose {

namespace {

constexpr uint32_t kTicksPerSecond = 1000;
constexpr int kMaxLimitDigits = 9;

} // namespace

bool PromptSearchTimedOut(uint32_t startTicks, uint32_t nowTicks, uint32_t limitSeconds) {
    // From 0xFFFFFF00 to 20744 this gives 256 + 20744 = 21000 ticks.
    uint32_t elapsedTicks = nowTicks - startTicks;
    return elapsedTicks / kTicksPerSecond > limitSeconds;
}

uint32_t SearchLimitFromText(const char* text, uint32_t defaultSeconds) {
    if (!text || !*text)
        return defaultSeconds;
    uint32_t value = 0;
    int digits = 0;
    for (const char* c = text; *c; ++c) {
        // Nine digits reach at most 999999999, so the sum below cannot overflow.
        if (*c < '0' || *c > '9' || ++digits > kMaxLimitDigits)
            return defaultSeconds;
        value = value * 10 + static_cast<uint32_t>(*c - '0');
    }
    return value;
}

} // namespace sv::promptclose
