/*
 * Checks how the language marker and a template's charset select the font charset: the marker
 * matches in different letter cases but as a whole word, and Russian overrides the template's
 * value.
 */
#include <gtest/gtest.h>

#include "current/skin/skin_charset.h"

namespace {

TEST(SkinCharsetTest, RussianTakesCyrillicElseTheTemplatesCharset) {
    struct Case {
        const char* marker;
        bool russian;
    };
    static const Case kCases[] = {
        {"Russian", true}, {"RUSSIAN", true}, {"russian", true},
        {"", false},       {"Russia", false}, {"Russians", false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.russian, SkinRunsInRussian(c.marker)) << c.marker;
    EXPECT_EQ(204, SkinFontCharset(true, 0));
    EXPECT_EQ(204, SkinFontCharset(true, 186));
    // Without Russian the template's number passes through unchanged.
    EXPECT_EQ(0, SkinFontCharset(false, 0));
    EXPECT_EQ(186, SkinFontCharset(false, 186));
}

} // namespace
