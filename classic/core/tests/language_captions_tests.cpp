// Sections by language id and the caption loader over a component list.
#include "classic/core/language_captions.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct FakeComponent : CaptionTarget {
    FakeComponent(const char* cls, const char* name, const char* caption)
        : cls(cls), name(name), caption(caption) {}
    std::string TargetClassName() const override { return cls; }
    std::string TargetName() const override { return name; }
    std::string TargetCaption() const override { return caption; }
    void SetTargetCaption(const std::string& text) override { caption = text; }
    void SetTargetCharset(int value) override { charset = value; }
    std::string cls, name, caption;
    int charset = 1;
};

TEST(LanguageCaptionsTest, Sections) {
    struct Case {
        int langId;
        // nullptr stands for no section at all. The two lookups differ only there: an id outside
        // the six translated ones, such as 1033 or 0, gives the main window nothing but the
        // dialogs "English".
        const char* main;
        const char* dialog;
    } cases[] = {
        {1028, "TChinese", "TChinese"}, {1031, "German", "German"},   {1034, "Spanish", "Spanish"},
        {1036, "French", "French"},     {1040, "Italian", "Italian"}, {1049, "Russian", "Russian"},
        {1033, nullptr, "English"},     {0, nullptr, "English"},      {2057, nullptr, "English"},
    };
    for (const Case& c : cases) {
        auto section = LanguageSection(c.langId);
        if (c.main)
            EXPECT_EQ(section.value_or("(none)"), c.main) << c.langId;
        else
            EXPECT_FALSE(section.has_value()) << c.langId;
        EXPECT_EQ(DialogLanguageSection(c.langId), c.dialog) << c.langId;
    }
}

class LoaderTest : public ::testing::Test {
protected:
    // Keys are "section|component name.Caption". Button2, Panel1 and Derived have entries on
    // purpose: their captions would change if the loader stopped filtering by class.
    std::map<std::string, std::string> file = {
        {"German|Item_Chang_2.Caption", "Netzwerksuche"}, {"German|Message_2.Caption", "Fehler"},
        {"German|Button2.Caption", "Englisch"},           {"German|Panel1.Caption", "Tafel"},
        {"German|Derived.Caption", "Abgeleitet"},
    };
    // A missing key returns the default handed in, which is how a component without a translation
    // keeps its caption.
    LanguageReader reader = [this](const std::string& section, const std::string& key,
                                   const std::string& def) {
        auto found = file.find(section + "|" + key);
        return found == file.end() ? def : found->second;
    };
    FakeComponent tab{"TLabel", "Item_Chang_2", "Site Survey"};
    FakeComponent message{"TLabel", "Message_2", "Error"};
    FakeComponent check{"TCheckBox", "Adhoc_check", "Ad-hoc"};
    FakeComponent button{"TButton", "Button2", "English"};
    FakeComponent panel{"TPanel", "Panel1", ""};
    FakeComponent derived{"TImageLabel", "Derived", "Design"};
    // The list holds pointers to the fixture's own members. The fixture is built anew for each
    // test, so captions changed in one do not reach the next.
    std::vector<CaptionTarget*> all{&tab, &message, &check, &button, &panel, &derived};
};

TEST_F(LoaderTest, OnlyLabelsAndCheckBoxesTakeCaptions) {
    ApplyLanguageSection(all, "German", 1031, reader);
    EXPECT_EQ(tab.caption, "Netzwerksuche");
    EXPECT_EQ(message.caption, "Fehler");
    EXPECT_EQ(check.caption, "Ad-hoc"); // no key: the design caption stays
    EXPECT_EQ(button.caption, "English");
    EXPECT_EQ(panel.caption, "");
    // The class name has to match exactly: TImageLabel is not treated as a TLabel, although the
    // file has a text for it.
    EXPECT_EQ(derived.caption, "Design");
    // Outside Russian the charset is not touched and keeps the starting value 1.
    for (FakeComponent* c : {&tab, &message, &check, &button})
        EXPECT_EQ(c->charset, 1) << c->name;
}

// The file has no Russian section, so captions stay as they were while the charset still changes.
// The charset thus follows the language id and not whether a text was found, under the same class
// filter.
TEST_F(LoaderTest, RussianSetsTheCharsetOfLabelsAndCheckBoxesOnly) {
    ApplyLanguageSection(all, "Russian", kLangIdRussian, reader);
    EXPECT_EQ(tab.charset, 204);
    EXPECT_EQ(message.charset, 204);
    EXPECT_EQ(check.charset, 204);
    EXPECT_EQ(button.charset, 1);
    EXPECT_EQ(derived.charset, 1);
    EXPECT_EQ(tab.caption, "Site Survey");
}

} // namespace
