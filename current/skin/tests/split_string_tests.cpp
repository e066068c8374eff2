/*
 * Checks that splitting keeps empty pieces, returns the number of pieces and stops at an embedded
 * zero.
 */
#include <gtest/gtest.h>

#include "current/skin/split_string.h"

namespace {

TEST(SplitStringTest, KeepsEmptyPieces) {
    struct Case {
        std::string text;
        char separator;
        std::vector<std::string> pieces;
    };
    const Case kCases[] = {
        {"a,,b", ',', {"a", "", "b"}},
        {"a,", ',', {"a", ""}},
        {"", ',', {""}},
        {",", ',', {"", ""}},
        {"abc", ',', {"abc"}},
        {"1.2.3.4", '.', {"1", "2", "3", "4"}},
        {std::string("a;b\0c;d", 7), ';', {"a", "b"}}, // the text ends at its first zero
    };
    for (const Case& c : kCases) {
        // The vector starts with an old entry, so a split that appended instead of replacing the
        // contents would fail every row.
        std::vector<std::string> pieces = {"stale"};
        EXPECT_EQ(static_cast<int>(c.pieces.size()), SplitString(c.text, c.separator, pieces)) << c.text;
        EXPECT_EQ(c.pieces, pieces) << c.text;
    }
}

} // namespace
