/*
 * Checks the decisions behind the profile editor: which name and SSID it shows, which entry error
 * it reports first, when the debug button is offered, and which list entries a selected network
 * sets. The rules are called as plain functions with texts passed in, so no window is needed.
 * Where a result may be a null pointer, Text turns it into a printable word, which lets a table
 * row expect "no text" like any other value.
 */
#include <gtest/gtest.h>

#include "current/skin/profile_editor_rules.h"

namespace {

// A text that may be missing, comparable and printable.
std::string Text(const char* text) {
    return text ? text : "(none)";
}

// Stands in for the translated texts. The -T endings differ from the built-in English words, so a
// match proves that the loaded text was used. Other slots give an empty string.
std::string FakeSlot(int slot) {
    switch (slot) {
    case kSlotOpen:
        return "Open-T";
    case kSlotShared:
        return "Shared-T";
    case kSlotDisable:
        return "Disable-T";
    default:
        return "";
    }
}

// Only the exact stored placeholder is replaced; the lower-case spelling in the last check is
// shown as it stands.
TEST(ProfileEditorRulesTest, PlaceholderShownAsDefaultAndAny) {
    EXPECT_EQ("Default", EditorShownName("DefaultProfileName_2010024", "Default"));
    EXPECT_EQ("Home", EditorShownName("Home", "Default"));
    EXPECT_EQ("Any", EditorShownSsid("DefaultProfileSsid_2010024", "Any"));
    EXPECT_EQ("defaultprofilessid_2010024", EditorShownSsid("defaultprofilessid_2010024", "Any"));
}

TEST(ProfileEditorRulesTest, NextChecksInOrder) {
    // These are names as shown, not as stored, so the placeholder takes part as "Default" and a
    // new profile of that name collides with it.
    const std::vector<std::string> shown = {"Default", "Home", "Office"};
    struct Case {
        const char* name;
        const char* ssid;
        bool adding;
        const char* edited; // the name Edit opened the editor with
        EditorCheck check;
        const char* key;
    };
    // The order of the checks shows in rows with two errors: adding "Home" with no SSID reports
    // the existing name, not the empty SSID. When editing, the name the editor was opened with is
    // exempt, so Home may stay Home, but Office may not become Home. Names differ by case, so
    // "home" is free beside "Home".
    static const Case kCases[] = {
        {"", "", true, "", EditorCheck::NameEmpty, "IDS_MSG_PROFILE_EMPTY"},
        {"Home", "", true, "", EditorCheck::NameExists, "IDS_MSG_NAME_EXISTS"},
        {"Default", "Net", true, "", EditorCheck::NameExists, "IDS_MSG_NAME_EXISTS"},
        {"Home", "Net", false, "Home", EditorCheck::Ok, nullptr}, // editing keeps its name
        {"Home", "Net", false, "Office", EditorCheck::NameExists,
         "IDS_MSG_NAME_EXISTS"}, // renamed onto another
        {"Default", "Net", false, "Office", EditorCheck::NameExists, "IDS_MSG_NAME_EXISTS"},
        {"Lab", "Net", false, "Office", EditorCheck::Ok, nullptr}, // renamed to a free name
        {"home", "Net", true, "", EditorCheck::Ok, nullptr},
        {"New", "", true, "", EditorCheck::SsidEmpty, "IDS_MSG_SSID_EMPTY"},
        {"New", "", false, "Home", EditorCheck::SsidEmpty, "IDS_MSG_SSID_EMPTY"},
        {"New", "Net", true, "", EditorCheck::Ok, nullptr},
    };
    for (const Case& c : kCases) {
        const EditorCheck check = CheckEditorEntries(c.name, c.ssid, c.adding, shown, c.edited);
        EXPECT_EQ(c.check, check) << c.name << "/" << c.ssid << " edited " << c.edited;
        EXPECT_EQ(Text(c.key), Text(EditorCheckTextKey(check))) << c.name;
    }
    // With no profiles listed, a name that collided above is accepted.
    EXPECT_EQ(EditorCheck::Ok, CheckEditorEntries("Home", "Net", true, {}, ""));
}

TEST(ProfileEditorRulesTest, DebugButtonSwitchOnlyForTheExactWordAndCode) {
    struct Case {
        const char* name;
        const char* ssid;
        const char* word;
        const char* code;
        bool offered;
    };
    // Both texts must match in full and in their own field: another case, a trailing space or
    // swapped fields all fail. The pair is a parameter, so with lab/4711 passed in, the built-in
    // pair no longer matches. An empty word or an empty code is enough to turn the switch off,
    // even if the entries equal it.
    static const Case kCases[] = {
        {"quelmor", "908172", kDebugButtonWord, kDebugButtonCode, true},
        {"Quelmor", "908172", kDebugButtonWord, kDebugButtonCode, false},
        {"quelmor", "908172 ", kDebugButtonWord, kDebugButtonCode, false},
        {"908172", "quelmor", kDebugButtonWord, kDebugButtonCode, false},
        {"lab", "4711", "lab", "4711", true}, // the settings file's own pair
        {"quelmor", "908172", "lab", "4711", false},
        {"", "", "", "", false}, // an empty pair turns the switch off
        {"", "4711", "", "4711", false},
        {"lab", "", "lab", "", false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.offered, IsDebugButtonSwitch(c.name, c.ssid, c.word, c.code))
            << c.name << "/" << c.ssid << " with " << c.word << "/" << c.code;
    EXPECT_STREQ("quelmor", kDebugButtonWord);
    EXPECT_STREQ("908172", kDebugButtonCode);
    EXPECT_STREQ("Open Debug Button?", kDebugButtonQuestion);
}

TEST(ProfileEditorRulesTest, SelectTakesTheNetworksSecurity) {
    SecurityNames names;
    // The names must be loaded before the loop, since the rows with -T texts are recognised by
    // what FakeSlot returned.
    names.Load(FakeSlot);
    struct Case {
        const char* auth;
        const char* cipher;
        bool adHoc;
        const char* authentication; // nullptr: list left alone
        const char* encryption;
    };
    // Authentication and encryption are chosen separately, so one can be set while the other list
    // is left alone: Shared-T with WEP in ad hoc mode gives no authentication but still WEP. Bare
    // WEP overrides the cipher text, so WEP/None selects WEP and not Disabled. The ad hoc list
    // also has its own wording, WPA2-Personal where the other list says WPA2-PSK.
    static const Case kCases[] = {
        {"Open-T", "None", false, "Open System", "Disabled"},
        {"Open-T", "WEP", false, "Open System", "WEP"},
        {"Shared-T", "WEP", false, "Shared Key", "WEP"},
        {"WEP", "None", false, "Open System", "WEP"}, // bare WEP: open authentication with WEP
        {"WEP", "WEP", false, "Open System", "WEP"},
        {"WPA-PSK", "TKIP", false, "WPA-PSK", "TKIP"},
        {"WPA2-PSK", "AES", false, "WPA2-PSK", "AES"},
        {"WPA", "TKIP", false, "WPA 802.1X", "TKIP"},
        {"WPA2", "AES", false, "WPA2 802.1X", "AES"},
        {"802.1X", "WEP", false, "WEP 802.1x", "WEP"},
        {"Bogus", "Bogus", false, nullptr, nullptr},
        {"Open-T", "None", true, "Open System", "Disabled"},
        {"WEP", "None", true, "Open System", "WEP"},
        {"Shared-T", "WEP", true, nullptr, "WEP"}, // the ad hoc list has no shared key
        {"WPA2-PSK", "AES", true, "WPA2-Personal", "AES"},
        {"WPA-PSK", "TKIP", true, nullptr, "TKIP"},
    };
    for (const Case& c : kCases) {
        const EditorSecurityChoice choice = SelectChoiceOfNetwork(names, c.auth, c.cipher, c.adHoc);
        const std::string what = std::string(c.auth) + "/" + c.cipher + (c.adHoc ? " ad hoc" : "");
        EXPECT_EQ(Text(c.authentication), Text(choice.authentication)) << what;
        EXPECT_EQ(Text(c.encryption), Text(choice.encryption)) << what;
    }
}

} // namespace
