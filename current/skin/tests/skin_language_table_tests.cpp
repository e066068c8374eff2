/*
 * Checks the table that maps numbered slots to translated texts, from the choice of the language
 * section to the lookup by slot or by key name. The tests mostly run on an in-memory reader whose
 * sections echo the key names, so a text shows both the section and the key it came from. A table
 * reads its texts through the reader at construction, so the sections must be ready before that.
 * The last two tests parse the real language file instead, and compare its texts with the key
 * table and the key checks.
 */
#include "current/skin/skin_language_table.h"

#include "current/skin/key_page_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Sections = std::map<std::string, std::map<std::string, std::string>>;

// An INI file in memory; keys compare exactly, so a wrongly cased name reads as missing.
class FakeIniReader : public LanguageIniReader {
public:
    explicit FakeIniReader(Sections sections) : m_sections(std::move(sections)) {}
    std::string ReadText(const std::string& section, const std::string& key,
                         const std::string& path) const override {
        // Noted before the lookup, so reads that find nothing are recorded too.
        paths.insert(path);
        auto s = m_sections.find(section);
        if (s == m_sections.end()) {
            return "";
        }
        auto k = s->second.find(key);
        return k == s->second.end() ? "" : k->second;
    }
    // Mutable because the interface's ReadText is const; a test can then check which files the
    // table asked for.
    mutable std::set<std::string> paths;

private:
    Sections m_sections;
};

// Parses "[section]" and "key=value" lines; comments and blank lines are skipped.
Sections ParseIni(std::istream& in) {
    Sections sections;
    std::string line, section;
    while (std::getline(in, line)) {
        // The files are opened in binary mode, so a CRLF line still ends in a carriage return that
        // would become part of the value.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == ';') {
            continue;
        }
        if (line[0] == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            // Naming the section creates it, so a section without keys still counts in the size of
            // the map.
            sections[section];
            continue;
        }
        // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c". Spaces are
        // kept, a repeated key takes its last value, and a line without '=' is dropped.
        size_t eq = line.find('=');
        if (eq != std::string::npos) {
            sections[section][line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return sections;
}

// Every key of the table with the given prefix, so each slot shows where it came from.
std::map<std::string, std::string> AllKeys(const std::string& prefix) {
    std::map<std::string, std::string> keys;
    for (const char* key : SkinLanguageTable::kKeys) {
        keys[key] = prefix + key;
    }
    return keys;
}

// English counts as the fallback: German beats it, and it is used when it stands alone. French
// beats Russian although Russian is listed first, because the table asks for sections by name in
// its own order. A section it doesn't know, such as Dutch, leaves the key slots empty just as an
// absent file does.
TEST(SkinLanguageTable, PicksTheFirstNonEnglishSectionWithAProfileName) {
    struct Case {
        const char* name;
        Sections sections;
        const char* prefix;  // of the slots 4-127; empty: all empty
        const char* russian; // slot 1
    };
    const Case cases[] = {
        {"english and german", {{"English", AllKeys("en:")}, {"German", AllKeys("de:")}}, "de:", ""},
        {"french and russian", {{"Russian", AllKeys("ru:")}, {"French", AllKeys("fr:")}}, "fr:", ""},
        {"russian only", {{"Russian", AllKeys("ru:")}}, "ru:", "Russian"},
        {"english only", {{"English", AllKeys("en:")}}, "en:", ""},
        {"no file", {}, "", ""},
        {"unknown section only", {{"Dutch", AllKeys("nl:")}}, "", ""},
    };
    for (const Case& c : cases) {
        FakeIniReader reader(c.sections);
        SkinLanguageTable table("C:\\Program Files\\T914\\T914-V3-VEV7.exe", reader);
        // The marker holds "Russian" when that section was chosen, and is empty in the other
        // cases, including the one where Russian was there but lost to French.
        EXPECT_EQ(table.Text(SkinLanguageTable::kRussianMarker), c.russian) << c.name;
        // These two texts are fixed and appear even when no language section was found.
        EXPECT_EQ(table.Text(SkinLanguageTable::kPlaceholderProfileName), "Default") << c.name;
        EXPECT_EQ(table.Text(SkinLanguageTable::kPlaceholderSsid), "Any") << c.name;
        for (int i = 0; i < SkinLanguageTable::kKeyCount; ++i) {
            // An empty prefix stands for an empty text, not for the bare key name.
            std::string expected = *c.prefix ? c.prefix + std::string(SkinLanguageTable::kKeys[i]) : "";
            EXPECT_EQ(table.Text(SkinLanguageTable::kFirstKeySlot + i), expected)
                << c.name << " slot " << i + 4;
        }
    }
}

TEST(SkinLanguageTable, EmptyProfileNameCountsAsAbsentAndMissingKeysStayEmpty) {
    // German has all its other texts; the empty profile name alone makes the table pass over the
    // section.
    std::map<std::string, std::string> german = AllKeys("de:");
    german["IDS_LAB_PROFILE_NAME"] = "";
    std::map<std::string, std::string> french = {{"IDS_LAB_PROFILE_NAME", "Nom du profil"}};
    FakeIniReader reader({{"English", AllKeys("en:")}, {"German", german}, {"French", french}});
    SkinLanguageTable table("C:\\T914\\T914-V3-VEV7.exe", reader);
    // French wins with a single key, although English has all of them.
    EXPECT_EQ(table.Text(4), "Nom du profil");
    // No English fallback for the keys the French section lacks.
    for (int slot = 5; slot < SkinLanguageTable::kSlots; ++slot) {
        EXPECT_EQ(table.Text(slot), "") << slot;
    }
}

// A slot's number is the key's position plus the first key slot: slot 48 is element 44 of the
// array. Inserting or moving a key would shift the slots after it, and callers that use numbers
// would show the wrong text.
TEST(SkinLanguageTable, SlotsInOrderWithTheirExactNames) {
    struct Case {
        int slot;
        const char* key;
    };
    const Case cases[] = {{4, "IDS_LAB_PROFILE_NAME"},        {22, "IDS_LAB_Channel_Plan"},
                          {29, "IDS_LAB_AdHoc_Channel"},      {47, "IDS_MSG_NAME_EXISTS"},
                          {48, "IDS_MSG_T914V3_Utility"},     {71, "IDS_LAB_LINKINFO_BTN"},
                          {95, "IDS_TRAY_SWITCH_ZEROCONFIG"}, {123, "IDS_ADDITION_DRIVER_VESION"},
                          {127, "IDS_ADDITION_UI_NAME"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(SkinLanguageTable::kKeys[c.slot - SkinLanguageTable::kFirstKeySlot], c.key) << c.slot;
    }
    // A set drops duplicates, so equal sizes prove that no key name occurs twice and a lookup by
    // name has one answer.
    std::set<std::string> distinct(std::begin(SkinLanguageTable::kKeys), std::end(SkinLanguageTable::kKeys));
    EXPECT_EQ(distinct.size(), size_t(SkinLanguageTable::kKeyCount));
}

// The lookup needs the exact spelling, case included. An unknown name and a null pointer both give
// an empty text, so callers can't tell them from a key without a translation.
TEST(SkinLanguageTable, TextOfKeyFindsTheKeysSlotAndNothingForOtherKeys) {
    FakeIniReader reader({{"English", AllKeys("en:")}});
    SkinLanguageTable table("C:\\T914\\T914-V3-VEV7.exe", reader);
    const struct {
        const char* key;
        const char* text;
    } cases[] = {{"IDS_LAB_PROFILE_NAME", "en:IDS_LAB_PROFILE_NAME"},
                 {"IDS_MSG_WEPKEY_ERROR5", "en:IDS_MSG_WEPKEY_ERROR5"},
                 {"IDS_ADDITION_UI_NAME", "en:IDS_ADDITION_UI_NAME"},
                 {"IDS_NO_SUCH_KEY", ""},
                 {"ids_lab_profile_name", ""},
                 {nullptr, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(table.TextOfKey(c.key), c.text) << (c.key ? c.key : "null");
}

// The program's file name is replaced by "language\Lang.ini". A name without a folder, or an empty
// one, gives a relative path.
TEST(SkinLanguageTable, PathIsBesideTheProgram) {
    struct Case {
        const char* program;
        const char* path;
    };
    const Case cases[] = {
        {"C:\\Program Files\\T914\\T914-V3-VEV7.exe", "C:\\Program Files\\T914\\language\\Lang.ini"},
        {"C:\\T914-V3-VEV7.exe", "C:\\language\\Lang.ini"},
        {"T914-V3-VEV7.exe", "language\\Lang.ini"},
        {"", "language\\Lang.ini"},
    };
    for (const Case& c : cases) {
        FakeIniReader reader({});
        SkinLanguageTable table(c.program, reader);
        EXPECT_EQ(table.Text(SkinLanguageTable::kLanguageFilePath), c.path) << c.program;
        // The set holds one path however many reads there were, so this also proves that no read
        // went to another file.
        EXPECT_EQ(reader.paths, std::set<std::string>{c.path}) << c.program;
    }
}

// A text keeps at most 511 characters: 511 stay whole, and 512 lose the last one. The profile name
// is tested as well as the title because it also decides the choice of section.
TEST(SkinLanguageTable, LongValuesAreCut) {
    struct Case {
        size_t length;
        size_t kept;
    };
    const Case cases[] = {{510, 510}, {511, 511}, {512, 511}, {600, 511}};
    for (const Case& c : cases) {
        std::map<std::string, std::string> german = AllKeys("de:");
        german["IDS_MSG_T914V3_Utility"] = std::string(c.length, 'x');
        german["IDS_LAB_PROFILE_NAME"] = std::string(c.length, 'p');
        FakeIniReader reader({{"German", german}});
        SkinLanguageTable table("C:\\T914\\T914-V3-VEV7.exe", reader);
        EXPECT_EQ(table.Text(SkinLanguageTable::kTitle), std::string(c.kept, 'x')) << c.length;
        EXPECT_EQ(table.Text(4), std::string(c.kept, 'p')) << c.length;
    }
}

// A table built without program path and reader has loaded nothing, so even 48 and 127, which are
// good slots in a loaded table, are empty. Numbers below and beyond the range give the same empty
// text rather than an out-of-bounds read.
TEST(SkinLanguageTable, OutOfRangeSlotsAreEmpty) {
    SkinLanguageTable table;
    for (int slot : {-1, 0, 2, 48, 127, 128, 100000}) {
        EXPECT_EQ(table.Text(slot), "") << slot;
    }
}

TEST(SkinLanguageTable, TextsByKeyNameAreTheirSlotsTexts) {
    FakeIniReader reader({{"English", AllKeys("en:")}});
    SkinLanguageTable table("C:\\T914\\T914-V3-VEV7.exe", reader);
    const struct {
        const char* key;
        int slot;
    } kCases[] = {{"IDS_LAB_PROFILE_NAME", 4}, {"IDS_MSG_NAME_EXISTS", 47}, {"IDS_ADDITION_UI_NAME", 127}};
    for (const auto& c : kCases) {
        EXPECT_EQ(table.Text(c.slot), table.TextOfKey(c.key)) << c.key;
        // Two empty texts would pass the comparison above, so the text must also be present.
        EXPECT_NE("", table.TextOfKey(c.key)) << c.key;
    }
    // A trailing space makes a different name, and "Default" is the text of a slot, not a key.
    for (const char* unknown : {"", "ids_lab_profile_name", "IDS_LAB_PROFILE_NAME ", "Default"})
        EXPECT_EQ("", table.TextOfKey(unknown)) << unknown;
    EXPECT_EQ("", table.TextOfKey(nullptr));
}

TEST(SkinLanguageTable, OurLanguageFileHasEveryKeyInEnglish) {
    // SV_LANG_INI is the path of the language file, set outside this code.
    std::ifstream file(SV_LANG_INI, std::ios::binary);
    ASSERT_TRUE(file) << SV_LANG_INI;
    Sections sections = ParseIni(file);
    EXPECT_EQ(sections.size(), 1u);
    ASSERT_EQ(sections.count("English"), 1u);
    const std::map<std::string, std::string>& english = sections["English"];
    // The same number of entries, together with the loop finding each key, rules out surplus or
    // misspelt names in the file.
    EXPECT_EQ(english.size(), size_t(SkinLanguageTable::kKeyCount));
    for (const char* key : SkinLanguageTable::kKeys) {
        auto it = english.find(key);
        // Stops the test here, because the checks below dereference the iterator.
        ASSERT_NE(it, english.end()) << key;
        EXPECT_FALSE(it->second.empty()) << key;
        // A longer text would be cut when the table loads it.
        EXPECT_LE(it->second.size(), SkinLanguageTable::kMaxTextLength) << key;
        for (unsigned char ch : it->second) {
            EXPECT_LT(ch, 0x80) << key; // the system's ANSI code page; ours stays ASCII
        }
    }
    // The table over the file gives English, with today's tray caption.
    FakeIniReader reader(sections);
    SkinLanguageTable table("C:\\T914\\T914-V3-VEV7.exe", reader);
    EXPECT_EQ(table.Text(SkinLanguageTable::kTitle), "T914-V3-VEV7 Wireless LAN Utility");
    EXPECT_EQ(table.Text(SkinLanguageTable::kRussianMarker), "");
}

// Each refused key shows the shipped English text of the check it failed.
TEST(SkinLanguageTable, OurKeyMessagesDescribeTheirChecks) {
    std::ifstream file(SV_LANG_INI, std::ios::binary);
    ASSERT_TRUE(file) << SV_LANG_INI;
    std::map<std::string, std::string> english = ParseIni(file)["English"];
    const std::string hex64(64, 'a');
    // 64 characters, so the length is right and the final G fails the digit check; hex64 with a
    // digit added has 65 and fails on length.
    const std::string notHex64 = std::string(63, 'a') + "G";
    constexpr int kPreShared = -1;
    struct Case {
        std::string key;
        int wepSize; // kPreShared: a pre-shared key
        const char* text;
    };
    // Length is checked before content: "0123456789a" has 11 characters and gets the length
    // message, while "abcdG" has an accepted length of 5 and gets the digit message for its G.
    const Case cases[] = {
        {"abcd", kWepKeySize64, "A 64-bit WEP key has 5 characters or 10 hexadecimal digits."},
        {"0123456789a", kWepKeySize64, "A 64-bit WEP key has 5 characters or 10 hexadecimal digits."},
        {"abcdG", kWepKeySize64, "A 64-bit WEP key holds only the digits 0-9 and the letters A-F."},
        {"012345678G", kWepKeySize64, "A 64-bit WEP key holds only the digits 0-9 and the letters A-F."},
        {"0123456789ab", kWepKeySize128, "A 128-bit WEP key has 13 characters or 26 hexadecimal digits."},
        {"0123456789abG", kWepKeySize128, "A 128-bit WEP key holds only the digits 0-9 and the letters A-F."},
        {"0123456789abcdef012345678G", kWepKeySize128,
         "A 128-bit WEP key holds only the digits 0-9 and the letters A-F."},
        {"12345", kPreShared, "A pre-shared key has 8 to 63 characters, or 64 hexadecimal digits."},
        {hex64 + "0", kPreShared, "A pre-shared key has 8 to 63 characters, or 64 hexadecimal digits."},
        {notHex64, kPreShared, kPskNotHexText},
    };
    for (const Case& c : cases) {
        std::string shown;
        if (c.wepSize != kPreShared) {
            // The check returns the name of a message key, or null for an accepted key.
            // "(accepted)" matches none of the expected texts, so a key that wrongly passes fails
            // the test with a readable result.
            const char* key = CheckWepKey(c.key, c.wepSize);
            shown = key ? english[key] : "(accepted)";
        } else {
            const PskCheck check = CheckPreSharedKey(c.key);
            const char* key = PskCheckTextKey(check);
            // NotHex is handled first because its text is a constant and not an entry of the
            // language file.
            shown = check == PskCheck::NotHex ? kPskNotHexText : key ? english[key] : "(accepted)";
        }
        EXPECT_EQ(shown, c.text) << c.key << " (size " << c.wepSize << ")";
    }
}

} // namespace
