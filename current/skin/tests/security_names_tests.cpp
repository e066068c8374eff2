/*
 * Checks the table of security display names and the rules that turn an authentication and a
 * cipher into one of its type entries. The table is empty until Load fills it by calling back for
 * the texts that vary, and FakeSlot supplies those here with recognisable endings. The type rules
 * are tested twice, once from display texts and once from table indexes. One test loads the shared
 * table behind g_pSecurityNames and the others use tables of their own.
 */
#include <gtest/gtest.h>

#include "current/skin/security_names.h"
#include "current/skin/security_type_text.h"

using namespace SecurityName;

namespace {

std::string FakeSlot(int slot) {
    switch (slot) {
    case kSlotOpen:
        return "Open-T";
    case kSlotShared:
        return "Shared-T";
    case kSlotDisable:
        return "Disable-T";
    default:
        // A slot outside the three expected ones gives a text that matches no expected name, so a
        // stray request shows up in the comparison.
        return "slot " + std::to_string(slot);
    }
}

SecurityNames LoadedNames() {
    SecurityNames names;
    names.Load(FakeSlot);
    return names;
}

TEST(SecurityNamesTest, EmptyUntilLoadedThenTheFullTable) {
    SecurityNames names;
    for (int i = 0; i < kSecurityNameCount; ++i)
        EXPECT_EQ("", names[i]) << i;
    names.Load(FakeSlot);
    // The order is part of the contract, since code addresses the names by index. Texts such as
    // "WEP" repeat because the same word serves as authentication, cipher and type.
    static const char* const kExpected[kSecurityNameCount] = {
        "Open-T",   "Shared-T", "WEP",    "WPA", "WPA-PSK",   "WPA2", "WPA2-PSK", "802.1X",
        "None",     "WEP",      "TKIP",   "AES", "Disable-T", "WEP",  "WPA-PSK",  "WPA",
        "WPA2-PSK", "WPA2",     "802.1X", "TLS", "PEAP",      "TLS",  "MS-CHAPII"};
    for (int i = 0; i < kSecurityNameCount; ++i)
        EXPECT_EQ(kExpected[i], names[i]) << i;
}

TEST(SecurityNamesTest, OneProcessRecordBehindAFixedPointer) {
    SecurityNames* const before = g_pSecurityNames;
    ASSERT_NE(nullptr, before);
    // Loading must fill the existing object in place, because a copy of the pointer taken earlier
    // has to stay valid.
    g_pSecurityNames->Load(FakeSlot);
    EXPECT_EQ(before, g_pSecurityNames);
    EXPECT_EQ("MS-CHAPII", (*g_pSecurityNames)[kInnerMsChap2]);
    EXPECT_EQ("Disable-T", (*g_pSecurityNames)[kTypeDisabled]);
}

TEST(SecurityTypeTextTest, RowsOfSurveyAndProfiles) {
    struct Case {
        const char* auth;
        const char* cipher;
        int type;
    };
    // With open authentication the cipher decides: WEP gives the WEP type, while TKIP counts as
    // disabled. Shared gives WEP even with no cipher. Matching is case-sensitive, so "wpa2-psk"
    // falls back to disabled like an unknown or empty name.
    static const Case kCases[] = {
        {"Open-T", "None", kTypeDisabled},  {"Open-T", "WEP", kTypeWep},
        {"Open-T", "TKIP", kTypeDisabled},  {"Shared-T", "None", kTypeWep},
        {"Shared-T", "WEP", kTypeWep},      {"WEP", "None", kTypeWep}, // WEP without WPA information
        {"WEP", "WEP", kTypeWep},           {"WPA-PSK", "TKIP", kTypeWpaPsk},
        {"WPA2-PSK", "AES", kTypeWpa2Psk},  {"WPA", "TKIP", kTypeWpa},
        {"WPA2", "AES", kTypeWpa2},         {"802.1X", "WEP", kType8021x},
        {"wpa2-psk", "AES", kTypeDisabled}, {"", "", kTypeDisabled},
        {"Bogus", "WEP", kTypeDisabled},
    };
    const SecurityNames names = LoadedNames();
    for (const Case& c : kCases) {
        EXPECT_EQ(c.type, SecurityTypeIndex(names, c.auth, c.cipher)) << c.auth << "/" << c.cipher;
        EXPECT_EQ(names[c.type], SecurityTypeText(names, c.auth, c.cipher)) << c.auth << "/" << c.cipher;
    }
    EXPECT_EQ("WEP", SecurityTypeText(names, "WEP", "None"));
    EXPECT_EQ("Disable-T", SecurityTypeText(names, "Open-T", "None"));
}

TEST(SecurityTypeTextTest, ByNameIndexes) {
    struct Case {
        int auth;
        int cipher;
        int type;
    };
    // An index of -1 stands for no known name. The last row passes a valid table index that is a
    // cipher and not an authentication, and it must also end as disabled.
    static const Case kCases[] = {
        {kAuthOpen, kCipherNone, kTypeDisabled},
        {kAuthOpen, kCipherWep, kTypeWep},
        {kAuthOpen, -1, kTypeDisabled},
        {kAuthShared, kCipherNone, kTypeWep},
        {kAuthWep, kCipherNone, kTypeWep},
        {kAuthWpa, kCipherTkip, kTypeWpa},
        {kAuthWpaPsk, kCipherAes, kTypeWpaPsk},
        {kAuthWpa2, kCipherAes, kTypeWpa2},
        {kAuthWpa2Psk, kCipherTkip, kTypeWpa2Psk},
        {kAuth8021x, kCipherWep, kType8021x},
        {-1, kCipherWep, kTypeDisabled},
        {kCipherWep, kCipherWep, kTypeDisabled},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.type, SecurityTypeIndexOf(c.auth, c.cipher)) << c.auth << "/" << c.cipher;
}

} // namespace
