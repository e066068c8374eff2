#include <gtest/gtest.h>

#include "current/skin/skin_charset.h"
#include "current/skin/skin_text_layout.h"

namespace {

TEST(SkinTextLayoutTest, FontHeightsScaleFromNinetySixPixelsPerInch) {
    struct Case {
        int height, dpi, scaled;
    };
    static const Case kCases[] = {
        {12, 96, 12},    {12, 120, 15}, {-11, 96, -11}, {-11, 120, -13}, // -13.75 toward zero
        {-12, 144, -18}, {14, 72, 10},  {0, 120, 0},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.scaled, ScaledFontHeight(c.height, c.dpi)) << c.height << " at " << c.dpi;
}

TEST(SkinTextLayoutTest, PlusBreaksACaptionIntoLines) {
    struct Case {
        const char* caption;
        const char* text;
    };
    static const Case kCases[] = {
        {"Site+Survey", "Site\nSurvey"},
        {"Link Info", "Link Info"},
        {"+a++", "\na\n\n"},
        {"", ""},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.text, CaptionWithLineBreaks(c.caption)) << c.caption;
}

TEST(SkinTextLayoutTest, CaptionAreaAndFit) {
    EXPECT_EQ(20, CaptionAreaTop(0, 36));
    EXPECT_EQ(15, CaptionAreaTop(10, 20)); // 10 + 50 / 9
    struct Case {
        int textWidth, textHeight, areaWidth, areaHeight;
        bool fits;
    };
    static const Case kCases[] = {
        {40, 13, 80, 20, true},  // one short line: 13 < 16
        {40, 26, 80, 20, false}, // two lines
        {80, 13, 80, 20, false}, // as wide as the area
        {40, 16, 80, 20, false}, // exactly four fifths high
        {40, 15, 80, 19, false}, // 19 * 4 / 5 = 15
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.fits, CaptionFitsOneLine(c.textWidth, c.textHeight, c.areaWidth, c.areaHeight))
            << c.textWidth << "x" << c.textHeight << " in " << c.areaWidth << "x" << c.areaHeight;
}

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
    EXPECT_EQ(0, SkinFontCharset(false, 0));
    EXPECT_EQ(186, SkinFontCharset(false, 186));
}

} // namespace
