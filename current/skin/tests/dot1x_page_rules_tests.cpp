/*
 * Checks the rules behind the 802.1X pages as plain functions, without any window: the encryption
 * entries a security type allows, the language slots and their keys, the inner method a
 * network-properties entry stands for, and the message key that stops Next. The cases are table
 * rows run in loops, with the row's data in the failure text. The two page checks answer with the
 * key of the first failed check, or null when the page may go on.
 */
#include <gtest/gtest.h>

#include "current/skin/dot1x_page_rules.h"
#include "current/skin/security_names.h"
#include "current/skin/skin_language_table.h"

using namespace SecurityName;

namespace {

// A text that may be missing, comparable and printable.
std::string Text(const char* text) {
    // A passing check returns null, from which no std::string may be built. Turning both sides
    // into strings also compares the characters instead of the pointers.
    return text ? text : "(none)";
}

TEST(Dot1xPageRulesTest, EncryptionByTheChosenType) {
    EXPECT_EQ((std::vector<int>{kCipherWep}), Dot1xEncryptionList(kType8021x));
    EXPECT_EQ((std::vector<int>{kCipherTkip, kCipherAes}), Dot1xEncryptionList(kTypeWpa));
    EXPECT_EQ((std::vector<int>{kCipherTkip, kCipherAes}), Dot1xEncryptionList(kTypeWpa2));
    // A pre-shared-key type does not use 802.1X and so offers nothing here.
    EXPECT_TRUE(Dot1xEncryptionList(kTypeWpa2Psk).empty());
}

TEST(Dot1xPageRulesTest, EncryptionByTheTextTheTypePageShows) {
    SecurityNames names;
    // Every text the loader is asked for is the same, so the test needs no language file.
    names.Load([](int) { return std::string("lang"); });
    struct Case {
        int type; // -1: a text that names no type
        std::vector<int> entries;
    };
    const Case kCases[] = {
        {kType8021x, {kCipherWep}},
        {kTypeWpa, {kCipherTkip, kCipherAes}},
        {kTypeWpa2, {kCipherTkip, kCipherAes}},
        {kTypeWpa2Psk, {}},
        {kTypeDisabled, {}},
        {-1, {}},
    };
    for (const Case& c : kCases) {
        // The match is exact: wpa2 in lower case names no type and gets an empty list.
        const std::string text = c.type < 0 ? "wpa2" : names[c.type];
        EXPECT_EQ(c.entries, Dot1xEncryptionListOfText(names, text)) << text;
    }
}

TEST(Dot1xPageRulesTest, TextSlotsHoldTheirKeys) {
    struct Case {
        int slot;
        const char* key;
    };
    const Case kCases[] = {
        {kSlotEncryptionLabel, "IDS_LAB_ENC_TYPE"},    {kSlotLoginNameLabel, "IDS_LAB_LOGINNAME"},
        {kSlotPasswordLabel, "IDS_LAB_PASSWORD"},      {kSlotCertificateLabel, "IDS_LAB_CERTIFICATE"},
        {kSlotInnerMethodLabel, "IDS_LAB_PEAP_INEAP"}, {kSlotSecurityPageTitle, "IDS_LAB_SECSET_PAGE"},
        {kSlotEapTypeLabel, "IDS_LAB_AUTHEN_TYPE"},
    };
    // Ties the slot constants to the key table; a slot changed in one of them alone would put
    // another text on a label.
    for (const Case& c : kCases)
        EXPECT_EQ(c.slot, SkinLanguageTable::SlotOfKey(c.key)) << c.key;
    EXPECT_EQ(-1, SkinLanguageTable::SlotOfKey("IDS_NO_SUCH_KEY"));
    EXPECT_EQ(-1, SkinLanguageTable::SlotOfKey(nullptr));
}

TEST(Dot1xPageRulesTest, InnerMethodOfTheNetworkPropertiesEntry) {
    struct Case {
        const char* entry;
        InnerMethod method;
        bool reset;
    };
    // Only the two exact spellings are taken as they stand. Everything else, the empty and the
    // lower-case entry included, becomes TLS with the reset flag set, which tells a fallback from
    // a real TLS entry.
    static const Case kCases[] = {
        {"TLS", InnerMethod::Tls, false}, {"MSCHAP-V2", InnerMethod::MsChapV2, false},
        {"MD5", InnerMethod::Tls, true},  {"GTC", InnerMethod::Tls, true},
        {"", InnerMethod::Tls, true},     {"mschap-v2", InnerMethod::Tls, true},
    };
    for (const Case& c : kCases) {
        const InnerMethodOnShow shown = InnerMethodOfEntry(c.entry);
        EXPECT_EQ(c.method, shown.method) << c.entry;
        EXPECT_EQ(c.reset, shown.resetToTls) << c.entry;
    }
    // The page's list and the network-properties list spell MSCHAP-V2 differently, so each mapping
    // is checked on its own.
    EXPECT_EQ(kInnerTls, InnerMethodListEntry(InnerMethod::Tls));
    EXPECT_EQ(kInnerMsChap2, InnerMethodListEntry(InnerMethod::MsChapV2));
    EXPECT_STREQ("TLS", InnerMethodNetworkEntry(InnerMethod::Tls));
    EXPECT_STREQ("MSCHAP-V2", InnerMethodNetworkEntry(InnerMethod::MsChapV2));
    EXPECT_STREQ("IDS_LAB_CERTIFICATE", InnerMethodLabelKey(InnerMethod::Tls));
    EXPECT_STREQ("IDS_LAB_PASSWORD", InnerMethodLabelKey(InnerMethod::MsChapV2));
}

TEST(Dot1xPageRulesTest, NextChecks) {
    struct Case {
        const char* login;
        InnerMethod method;
        int certIndex;
        int certCount;
        const char* password;
        const char* tls;  // TLS page (inner method ignored)
        const char* peap; // PEAP page
    };
    // The login name is checked before the credential. A certificate index must lie from 0 to
    // count - 1, so -1 of 2, 0 of 0 and 2 of 2 all fail. With MSCHAP-V2 the PEAP page asks for the
    // password instead: index -1 of 0 with a password passes there but still fails on the TLS
    // page.
    static const Case kCases[] = {
        {"", InnerMethod::Tls, 0, 1, "pw", "IDS_MSG_LOGIN_NAME_EMPTY", "IDS_MSG_LOGIN_NAME_EMPTY"},
        {"user", InnerMethod::Tls, 0, 1, "", nullptr, nullptr},
        {"user", InnerMethod::Tls, -1, 2, "", "IDS_MSG_CERTIFICATION_EMPTY", "IDS_MSG_CERTIFICATION_EMPTY"},
        {"user", InnerMethod::Tls, 0, 0, "", "IDS_MSG_CERTIFICATION_EMPTY", "IDS_MSG_CERTIFICATION_EMPTY"},
        {"user", InnerMethod::Tls, 2, 2, "", "IDS_MSG_CERTIFICATION_EMPTY", "IDS_MSG_CERTIFICATION_EMPTY"},
        {"user", InnerMethod::MsChapV2, -1, 0, "", "IDS_MSG_CERTIFICATION_EMPTY", "IDS_MSG_PASSWORD_EMPTY"},
        {"user", InnerMethod::MsChapV2, -1, 0, "pw", "IDS_MSG_CERTIFICATION_EMPTY", nullptr},
    };
    for (const Case& c : kCases) {
        const char* tls = CheckTlsPage(c.login, c.certIndex, c.certCount);
        const char* peap = CheckPeapPage(c.login, c.method, c.certIndex, c.certCount, c.password);
        const std::string what = std::string(c.login) + " cert " + std::to_string(c.certIndex) + "/" +
                                 std::to_string(c.certCount) + " pw " + c.password;
        EXPECT_EQ(Text(c.tls), Text(tls)) << what;
        EXPECT_EQ(Text(c.peap), Text(peap)) << what;
    }
}

} // namespace
