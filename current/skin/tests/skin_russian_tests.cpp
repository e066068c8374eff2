// The skinned interface running in Russian (the test language file has only a Russian section):
// the security names and the combo box's font follow the language table.
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"
#include "current/skin/skin_warning.h"
#include "platform/win/message_box.h"

#include "skin_test_dialog.h"

#include <gtest/gtest.h>

using namespace SecurityName;

namespace {

// A null or dead handle leaves the structure zeroed, because GetObject then writes nothing into
// it.
LOGFONTA FontOf(HFONT font) {
    LOGFONTA logFont{};
    ::GetObjectA(font, sizeof logFont, &logFont);
    return logFont;
}

TEST(SkinRussianTest, TheTableRunsInRussian) {
    EXPECT_EQ("Russian", g_SkinLanguageTable.Text(SkinLanguageTable::kRussianMarker));
    EXPECT_EQ("Otkrytaya", g_SkinLanguageTable.Text(kSlotOpen));
}

// The pointer is taken before the repeated call and compared afterwards, so a reload that made a
// new record would show up here, and holders of the old pointer would be left with a stale one.
TEST(SkinRussianTest, SecurityNamesComeFromTheTableOnceForTheProcess) {
    SecurityNames* const record = g_pSecurityNames;
    LoadSkinSecurityNames();
    EXPECT_EQ(record, g_pSecurityNames);
    struct Case {
        int index;
        const char* text;
    };
    static const Case kCases[] = {
        {kAuthOpen, "Otkrytaya"}, {kAuthShared, "Obshchaya"},   {kTypeDisabled, "Otklyucheno"},
        {kAuthWep, "WEP"},        {kInnerMsChap2, "MS-CHAPII"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.text, (*g_pSecurityNames)[c.index]) << c.index;
    // A further load after the names have been read must leave the same texts in place.
    LoadSkinSecurityNames();
    EXPECT_EQ("Otkrytaya", (*g_pSecurityNames)[kAuthOpen]);
}

TEST(SkinRussianTest, ComboBoxTakesACyrillicCopyOfItsFont) {
    CSkinTestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_SKIN_TEST));
    const HFONT templateFont = dialog.GetFontHandle();
    const HFONT comboFont = dialog.m_combo.GetFontHandle();
    ASSERT_NE(nullptr, comboFont);
    EXPECT_NE(templateFont, comboFont);
    const LOGFONTA before = FontOf(templateFont);
    const LOGFONTA after = FontOf(comboFont);
    // 204 is RUSSIAN_CHARSET. Face, height and weight must match the template's font, so the
    // character set is the difference that matters between the two.
    EXPECT_EQ(204, after.lfCharSet);
    EXPECT_STREQ(before.lfFaceName, after.lfFaceName);
    EXPECT_EQ(before.lfHeight, after.lfHeight);
    EXPECT_EQ(before.lfWeight, after.lfWeight);
    EXPECT_EQ(templateFont, dialog.m_list.GetFontHandle()) << "standard combo boxes keep the template's font";
    dialog.DestroyWindow();
}

TEST(SkinRussianTest, WarningsCarryTheLanguagesTitle) {
    // The interceptor must exist before the warning is shown, since the test reads the caption
    // from the box it recorded.
    sv::win::MessageBoxInterceptor boxes;
    ShowSkinWarning("text");
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Utilita T914", boxes.Boxes()[0].caption);
}

} // namespace
