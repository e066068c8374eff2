// The search-limit rule of promptclose: whole seconds of unsigned tick differences.
#include "installer/promptclose/prompt_search.h"

#include <gtest/gtest.h>

using namespace sv::promptclose;

namespace {

struct LimitCase {
    uint32_t start;
    uint32_t now;
    bool timedOut;
};

const LimitCase kLimitCases[] = {
    {1000, 1000, false},
    {1000, 21999, false}, // 20.999 s
    {1000, 22000, true},  // 21 s
    {0, 20999, false},
    {0, 21000, true},
    {0xFFFFF000u, 0xFFFFF000u + 20999u, false},
    {0xFFFFFF00u, 20743u, false}, // wrapped: 0x100 + 20743 = 20999 ms
    {0xFFFFFF00u, 20744u, true},  // wrapped: exactly 21 s
    {0xFFFFFFFFu, 20998u, false}, // wrapped: 20.999 s
    {0xFFFFFFFFu, 20999u, true},
    {0x80000000u, 0x80000000u + 21000u, true},
    {5000, 4999, true}, // a clock seen going back counts as almost 50 days
};

} // namespace

TEST(PromptSearchLimit, TwentyOneWholeSecondsEndTheSearch) {
    for (const LimitCase& c : kLimitCases) {
        EXPECT_EQ(PromptSearchTimedOut(c.start, c.now, kPromptSearchLimitSeconds), c.timedOut)
            << "start " << c.start << " now " << c.now << " elapsed " << (c.now - c.start);
    }
}

TEST(PromptSearchLimit, ALimitOfZeroEndsAfterOneWholeSecond) {
    EXPECT_FALSE(PromptSearchTimedOut(0xFFFFFE00u, 0x1E7u, 0)); // 999 ms across the wrap
    EXPECT_TRUE(PromptSearchTimedOut(0xFFFFFE00u, 0x1E8u, 0));  // 1000 ms
}

TEST(PromptSearchLimit, LimitTextIsDigitsOnly) {
    struct TextCase {
        const char* text;
        uint32_t limit;
    };
    const TextCase kTextCases[] = {
        {nullptr, 20},      {"", 20},     {"0", 0},
        {"3", 3},           {"120", 120}, {"-1", 20},
        {" 5", 20},         {"5s", 20},   {"999999999", 999999999u},
        {"1000000000", 20}, {"0x10", 20},
    };
    for (const TextCase& c : kTextCases)
        EXPECT_EQ(SearchLimitFromText(c.text, kPromptSearchLimitSeconds), c.limit)
            << (c.text ? c.text : "(null)");
}
