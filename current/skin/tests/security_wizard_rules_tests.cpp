/*
 * Checks the wizard's decisions as plain functions, without a window or a running survey. An
 * authentication and encryption pair gives the type to preselect, and a chosen type gives the
 * entries to write and the page to show next. The starting page then decides what Save does. The
 * tables join the first two steps into a round trip, so that a type chosen once is preselected
 * when its page is shown again.
 */
#include <gtest/gtest.h>

#include "current/skin/security_names.h"
#include "current/skin/security_wizard_rules.h"

using namespace SecurityName;

namespace {

// A text that may be missing, comparable and printable.
std::string Text(const char* text) {
    // Building a std::string from a null pointer is undefined, so a missing entry gets a text of
    // its own, which differs from an empty one.
    return text ? text : "(none)";
}

TEST(SecurityWizardRulesTest, TypesOffered) {
    // The order matters as well as the content, since a position in this list is a position in the
    // combo box.
    EXPECT_EQ((std::vector<int>{kTypeDisabled, kTypeWep, kTypeWpaPsk, kTypeWpa2Psk, kTypeWpa, kTypeWpa2,
                                kType8021x}),
              SecurityTypeList(false));
    EXPECT_EQ((std::vector<int>{kTypeDisabled, kTypeWep}), SecurityTypeList(true));
}

TEST(SecurityWizardRulesTest, Preselection) {
    struct Case {
        const char* authentication;
        const char* encryption;
        int type;
    };
    // With Open System the encryption decides between Disabled and WEP, while Shared Key means WEP
    // even with "Disabled" beside it. Names are compared exactly: "WEP 802.1x" is found, but with
    // a capital X it falls back to kTypeDisabled, as unknown and empty texts do.
    static const Case kCases[] = {
        {"Open System", "Disabled", kTypeDisabled},
        {"Open System", "WEP", kTypeWep},
        {"Open System", "TKIP", kTypeDisabled},
        {"Shared Key", "Disabled", kTypeWep},
        {"WPA-PSK", "AES", kTypeWpaPsk},
        {"WPA2-PSK", "TKIP", kTypeWpa2Psk},
        {"WPA 802.1X", "TKIP", kTypeWpa},
        {"WPA2 802.1X", "AES", kTypeWpa2},
        {"WEP 802.1x", "WEP", kType8021x},
        {"WPA2-Personal", "AES", kTypeDisabled},
        {"WEP 802.1X", "WEP", kTypeDisabled},
        {"", "", kTypeDisabled},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(c.type, PreselectedSecurityType(c.authentication, c.encryption))
            << c.authentication << "/" << c.encryption;
}

TEST(SecurityWizardRulesTest, NextSetsEntriesAndMovesOn) {
    struct Case {
        int type;
        const char* authentication;
        const char* encryption;
        WizardPage next;
    };
    // A nullptr entry means that the choice leaves that field as it is. WEP sets neither here.
    static const Case kCases[] = {
        {kTypeDisabled, "Open System", "Disabled", WizardPage::Confirmation},
        {kTypeWep, nullptr, nullptr, WizardPage::Wep},
        {kTypeWpaPsk, "WPA-PSK", nullptr, WizardPage::PreSharedKey},
        {kTypeWpa2Psk, "WPA2-PSK", nullptr, WizardPage::PreSharedKey},
        {kTypeWpa, "WPA 802.1X", nullptr, WizardPage::Tls},
        {kTypeWpa2, "WPA2 802.1X", nullptr, WizardPage::Tls},
        {kType8021x, "WEP 802.1x", nullptr, WizardPage::Tls},
    };
    for (const Case& c : kCases) {
        const SecurityTypeEntries e = EntriesOfSecurityType(c.type);
        EXPECT_EQ(Text(c.authentication), Text(e.authentication)) << c.type;
        EXPECT_EQ(Text(c.encryption), Text(e.encryption)) << c.type;
        EXPECT_EQ(c.next, PageAfterSecurityType(c.type)) << c.type;
        // Choosing a type and showing the page again preselects the same type.
        if (c.authentication) {
            // A type that leaves the encryption alone must come back with whatever is there;
            // "TKIP" serves as that text. WEP has no authentication entry and is passed over.
            EXPECT_EQ(c.type,
                      PreselectedSecurityType(e.authentication, e.encryption ? e.encryption : "TKIP"));
        }
    }
    // kAuthOpen is not one of the wizard's types, so it has no entry to write.
    EXPECT_EQ(nullptr, EntriesOfSecurityType(kAuthOpen).authentication);
    EXPECT_EQ(WizardPage::SecurityType, PageAfterProfileEditor(true));
    EXPECT_EQ(WizardPage::WirelessSetting, PageAfterProfileEditor(false));
}

TEST(SecurityWizardRulesTest, SaveByTheStartingPageAndConfirmationTexts) {
    // The list start puts off the store to the activation page, the survey start stores and links
    // at once, and any other start changes nothing.
    EXPECT_EQ(SaveStep::ShowActivation, SaveStepOf(WizardStart::ProfileList));
    EXPECT_EQ(SaveStep::StoreAndLink, SaveStepOf(WizardStart::SiteSurvey));
    EXPECT_EQ(SaveStep::Stay, SaveStepOf(WizardStart::Other));
    EXPECT_STREQ("IDS_VAL_ADHOC", ConfirmNetworkTypeKey(true));
    EXPECT_STREQ("IDS_VAL_INFRA", ConfirmNetworkTypeKey(false));
    EXPECT_STREQ("IDS_VAL_AUTO", kConfirmAutoChannelKey);
}

} // namespace
