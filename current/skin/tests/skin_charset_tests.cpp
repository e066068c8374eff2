#include "current/skin/skin_charset.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One section holding only the probe key, so the table picks it.
class OneSectionReader : public LanguageIniReader {
public:
    explicit OneSectionReader(std::string section) : m_section(std::move(section)) {}
    std::string ReadText(const std::string& section, const std::string& key,
                         const std::string&) const override {
        return section == m_section && key == "IDS_LAB_PROFILE_NAME" ? "name" : "";
    }

private:
    std::string m_section;
};

} // namespace

TEST(SkinCharset, RussianGivesCyrillicOtherwiseTheTemplates) {
    struct Case {
        const char* section;
        int templateCharset;
        int expected;
    };
    const Case kCases[] = {{"Russian", 0, kRussianCharset},
                           {"Russian", 238, kRussianCharset},
                           {"German", 0, 0},
                           {"English", 238, 238},
                           {"TChinese", 136, 136},
                           {"", 1, 1}};
    for (const Case& c : kCases) {
        SkinLanguageTable table("C:\\T914\\T914-V3-VEV7.exe", OneSectionReader(c.section));
        EXPECT_EQ(c.expected, SkinFontCharset(table, c.templateCharset)) << c.section;
    }
    EXPECT_EQ(7, SkinFontCharset(SkinLanguageTable(), 7)) << "empty table";
}
