#include <gtest/gtest.h>

#include "current/skin/page_host_core.h"

#include <string>
#include <vector>

namespace {

// Pages are named by letters; '-' pops one, '*' pops all, a letter pushes that page.
struct Case {
    const char* script;
    const char* popped; // what each '-' or '*' returned, '0' for null
    size_t depth;
    char bottom; // the bottom left in place at the end, '0' for none
};

TEST(PageHostCoreTest, BackStackPopsInReverseAndPopAllReturnsTheBottom) {
    static const Case kCases[] = {
        {"-", "0", 0, '0'},        // an empty stack pops null
        {"*", "0", 0, '0'},        // and pops all to null
        {"ABC*", "A", 0, '0'},     // pop all returns the first pushed and empties the stack
        {"ABC-", "C", 2, 'A'},     // pop returns the last pushed
        {"AA--", "AA", 0, '0'},    // a page pushed twice is popped twice
        {"AB---", "BA0", 0, '0'},  // popping past the bottom gives null
        {"AB-C*-", "BA0", 0, '0'}, // after pop all nothing is left
        {"BA", "", 2, 'B'},        // the bottom is the first pushed
    };
    int pages[26] = {};
    for (const Case& c : kCases) {
        PageHostCore<int> core;
        std::string popped;
        for (const char* p = c.script; *p; ++p) {
            if (*p == '-' || *p == '*') {
                int* page = *p == '-' ? core.Pop() : core.PopAll();
                popped += page ? static_cast<char>('A' + (page - pages)) : '0';
            } else {
                core.Push(&pages[*p - 'A']);
            }
        }
        EXPECT_EQ(c.popped, popped) << c.script;
        EXPECT_EQ(c.depth, core.Depth()) << c.script;
        int* bottom = core.Bottom();
        EXPECT_EQ(c.bottom, bottom ? static_cast<char>('A' + (bottom - pages)) : '0') << c.script;
        EXPECT_EQ(c.depth, core.Depth()) << c.script << ": Bottom leaves the stack";
    }
}

TEST(PageHostCoreTest, ShowVisitsEveryPageInOrderAndShowsEachEqualEntry) {
    int a = 0, b = 0;
    PageHostCore<int> core;
    core.Add(&a);
    core.Add(&b);
    core.Add(&a); // the same object twice: both entries shown
    struct Visit {
        int* page;
        bool shown;
    };
    const struct {
        int* shown;
        bool matched;
        std::vector<bool> visible;
    } kCases[] = {
        {&a, true, {true, false, true}},
        {&b, true, {false, true, false}},
        {nullptr, false, {false, false, false}}, // an empty back-stack's null hides all
    };
    int stranger = 0;
    for (const auto& c : kCases) {
        std::vector<Visit> visits;
        const bool matched = core.Show(c.shown, [&](int* page, bool shown) {
            visits.push_back({page, shown});
        });
        EXPECT_EQ(c.matched, matched);
        ASSERT_EQ(3u, visits.size());
        for (size_t i = 0; i < visits.size(); ++i) {
            EXPECT_EQ(core.Pages()[i], visits[i].page) << i;
            EXPECT_EQ(c.visible[i], visits[i].shown) << i;
        }
    }
    EXPECT_FALSE(core.Show(&stranger, [](int*, bool shown) { EXPECT_FALSE(shown); }));
}

TEST(PageHostCoreTest, TakeAllEmptiesTheListAndTheBackStack) {
    int a = 0, b = 0;
    PageHostCore<int> core;
    core.Add(&a);
    core.Add(&b);
    core.Push(&b);
    const std::vector<int*> taken = core.TakeAll();
    EXPECT_EQ((std::vector<int*>{&a, &b}), taken);
    EXPECT_TRUE(core.Pages().empty());
    EXPECT_EQ(0u, core.Depth());
    EXPECT_EQ(nullptr, core.Pop());
}

} // namespace
