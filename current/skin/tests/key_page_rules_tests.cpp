/*
 * Checks the rules behind the WEP and pre-shared key pages without opening a window. Key checks
 * yield the name of a message text, or null when the key passes, while other functions turn list
 * positions into stored names and back. The WEP tests go from checking a key to what the page
 * displays and then to the authentication list. The pre-shared key test covers the check, its
 * texts and the encryption list.
 */
#include <gtest/gtest.h>

#include "current/skin/key_page_rules.h"
#include "current/skin/security_names.h"

namespace {

// A text that may be missing, comparable and printable.
std::string Text(const char* text) {
    // Building a std::string from a null pointer is undefined, so null gets a printable form that
    // the checks can compare like any other value.
    return text ? text : "(none)";
}

TEST(WepKeyRulesTest, NextChecksTheKeyForItsSize) {
    struct Case {
        const char* key;
        int size;
        const char* failure; // nullptr: passes
        bool hex;
    };
    // A 64-bit key has 5 or 10 characters and a 128-bit key 13 or 26. Even the short forms take
    // hex digits alone, so "1234g" fails on its last character. The hex flag follows the length
    // and not the content: "01234567zz" counts as hex because it has 10 characters, although the
    // check rejects it.
    static const Case kCases[] = {
        {"", kWepKeySize64, "IDS_MSG_WEPKEY_EMPTY", false},
        {"", kWepKeySize128, "IDS_MSG_WEPKEY_EMPTY", false},
        {"12345", kWepKeySize64, nullptr, false},
        {"abcDE", kWepKeySize64, nullptr, false},
        {"0123456789", kWepKeySize64, nullptr, true},
        {"1234", kWepKeySize64, "IDS_MSG_WEPKEY_ERROR2", false},
        {"12345678901", kWepKeySize64, "IDS_MSG_WEPKEY_ERROR2", false},
        {"1234g", kWepKeySize64, "IDS_MSG_WEPKEY_ERROR1", false},
        {"01234567zz", kWepKeySize64, "IDS_MSG_WEPKEY_ERROR1", true},
        {"0123456789abc", kWepKeySize128, nullptr, false},
        {"0123456789abcdefABCDEF0123", kWepKeySize128, nullptr, true},
        {"0123456789ab", kWepKeySize128, "IDS_MSG_WEPKEY_ERROR4", false},
        {"0123456789", kWepKeySize128, "IDS_MSG_WEPKEY_ERROR4", true},
        {"0123456789abX", kWepKeySize128, "IDS_MSG_WEPKEY_ERROR3", false},
        {"0123456789abc", kWepKeySize64, "IDS_MSG_WEPKEY_ERROR2", false},
    };
    for (const Case& c : kCases) {
        const char* failure = CheckWepKey(c.key, c.size);
        EXPECT_EQ(Text(c.failure), Text(failure)) << c.key << " size " << c.size;
        EXPECT_EQ(c.hex, WepKeyIsHex(c.key)) << c.key;
    }
}

TEST(WepKeyRulesTest, WhatThePageShows) {
    struct Case {
        const char* key;
        int size;
    };
    // Lengths 13 and 26 give 1. Other lengths, including the empty key and the invalid length 6,
    // fall back to 0.
    static const Case kSizes[] = {{"", 0},
                                  {"12345", 0},
                                  {"0123456789", 0},
                                  {"0123456789abc", 1},
                                  {"abcdefabcdefabcdefabcdefab", 1},
                                  {"123456", 0}};
    for (const Case& c : kSizes)
        EXPECT_EQ(c.size, WepKeySizeOfKey(c.key)) << c.key;

    // Positions count from 0 while the labels count from 1. A position outside 0 to 3 has no
    // label.
    EXPECT_STREQ("IDS_LAB_KEY1", WepKeyLabelKey(0));
    EXPECT_STREQ("IDS_LAB_KEY3", WepKeyLabelKey(2));
    EXPECT_STREQ("IDS_LAB_KEY4", WepKeyLabelKey(3));
    EXPECT_EQ(nullptr, WepKeyLabelKey(4));
    EXPECT_EQ(nullptr, WepKeyLabelKey(-1));

    // The first text is used when it is not empty, the first flag is set and the second is clear.
    // Otherwise the last argument is shown, here the same five characters written as hex codes,
    // where 61 is 'a'.
    EXPECT_EQ("abcde", WepKeyFieldText("abcde", true, false, "6162636465"));
    EXPECT_EQ("6162636465", WepKeyFieldText("abcde", true, true, "6162636465"));
    EXPECT_EQ("6162636465", WepKeyFieldText("abcde", false, false, "6162636465"));
    EXPECT_EQ("6162636465", WepKeyFieldText("", true, false, "6162636465"));
}

TEST(WepKeyRulesTest, AuthenticationOfTheWepPage) {
    struct Case {
        const char* authentication;
        const char* encryption;
        bool switches;
    };
    // Shared Key stays as it is even with encryption disabled, while Open System stays only
    // together with WEP. The 802.1x row shows that WEP encryption alone is not enough to keep the
    // current choice.
    static const Case kCases[] = {
        {"Open System", "WEP", false},     {"Shared Key", "Disabled", false}, {"Shared Key", "WEP", false},
        {"Open System", "Disabled", true}, {"WPA2-PSK", "AES", true},         {"WEP 802.1x", "WEP", true},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.switches, WepPageSwitchesToOpenWep(c.authentication, c.encryption))
            << c.authentication << "/" << c.encryption;

    EXPECT_EQ((std::vector<int>{SecurityName::kAuthOpen}), WepAuthenticationList(true));
    EXPECT_EQ((std::vector<int>{SecurityName::kAuthOpen, SecurityName::kAuthShared}),
              WepAuthenticationList(false));
    EXPECT_EQ(0, WepAuthenticationIndex(false, "Open System"));
    EXPECT_EQ(1, WepAuthenticationIndex(false, "Shared Key"));
    // A name outside the list gives -1, which is not a usable list position.
    EXPECT_EQ(-1, WepAuthenticationIndex(false, "WPA-PSK"));
    // With the flag set the list holds Open System alone, so a stored Shared Key maps to position
    // 0 instead of 1.
    EXPECT_EQ(0, WepAuthenticationIndex(true, "Shared Key"));

    const WepEntries open = WepEntriesOfAuthentication(0);
    EXPECT_EQ(Text("Open System"), Text(open.authentication));
    EXPECT_EQ(Text("WEP"), Text(open.encryption));
    const WepEntries shared = WepEntriesOfAuthentication(1);
    EXPECT_EQ(Text("Shared Key"), Text(shared.authentication));
    // Shared Key comes without an encryption name, so a caller has to handle a null here.
    EXPECT_EQ(Text(nullptr), Text(shared.encryption));
}

TEST(PreSharedKeyRulesTest, PassphraseOrSixtyFourHexDigits) {
    // A 64-character key must be hex throughout, and one wrong digit at position 40 shows that the
    // check does not stop at the start. From 8 to 63 characters any letters pass, as the 63 times
    // 'z' shows.
    const std::string hex64(64, 'a');
    std::string notHex64 = hex64;
    notHex64[40] = 'g';
    struct Case {
        std::string key;
        PskCheck check;
    };
    const Case kCases[] = {
        {"", PskCheck::Empty},
        {"1234567", PskCheck::BadLength},
        {"12345678", PskCheck::Ok},
        {std::string(63, 'z'), PskCheck::Ok},
        {hex64, PskCheck::Ok},
        {notHex64, PskCheck::NotHex},
        {std::string(65, 'a'), PskCheck::BadLength},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.check, CheckPreSharedKey(c.key)) << c.key.size();
    EXPECT_STREQ("IDS_MSG_PREKEY_EMPTY", PskCheckTextKey(PskCheck::Empty));
    EXPECT_STREQ("IDS_MSG_WEPKEY_ERROR5", PskCheckTextKey(PskCheck::BadLength));
    // Null stands both for a key that passed and for one that is not hex, so the caller must look
    // at the check result itself. The not-hex case has its own fixed text instead of a text name.
    EXPECT_EQ(nullptr, PskCheckTextKey(PskCheck::NotHex));
    EXPECT_EQ(nullptr, PskCheckTextKey(PskCheck::Ok));
    EXPECT_STREQ("The key length 64 must be hex character", kPskNotHexText);

    EXPECT_EQ(0, PskEncryptionIndex("TKIP"));
    EXPECT_EQ(1, PskEncryptionIndex("AES"));
    EXPECT_EQ(-1, PskEncryptionIndex("WEP"));
    // Names are compared with case, so "aes" is not found.
    EXPECT_EQ(-1, PskEncryptionIndex("aes"));
    EXPECT_EQ(Text("TKIP"), Text(PskEncryptionEntry(0)));
    EXPECT_EQ(Text("AES"), Text(PskEncryptionEntry(1)));
    // Positions outside 0 and 1 give null, the counterpart of the -1 above.
    EXPECT_EQ(Text(nullptr), Text(PskEncryptionEntry(2)));
    EXPECT_EQ(Text(nullptr), Text(PskEncryptionEntry(-1)));
}

} // namespace
