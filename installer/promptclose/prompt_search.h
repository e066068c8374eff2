// When promptclose stops looking for the prompt: the rule on the 32-bit millisecond tick
// count, portable so that its cases (a wrapping count among them) are tested natively.
#pragma once

#include <cstdint>

namespace sv::promptclose {

// The search ends once more than this many whole seconds have passed.
constexpr uint32_t kPromptSearchLimitSeconds = 20;

// True when (now - start) / 1000, computed on unsigned 32-bit ticks so that a count that
// wrapped in between still gives the true elapsed time, is above limitSeconds.
bool PromptSearchTimedOut(uint32_t startTicks, uint32_t nowTicks, uint32_t limitSeconds);

// The limit from a test's setting text: decimal digits only (at most 9), else the default.
uint32_t SearchLimitFromText(const char* text, uint32_t defaultSeconds);

} // namespace sv::promptclose
