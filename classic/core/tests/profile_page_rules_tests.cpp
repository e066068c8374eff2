// The Profile page's texts and highlight, and the wizard's choices and pages.
#include "classic/core/profile_page_rules.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Feeds flag words, profile records and wizard choices to the page's rules and compares the
// resulting images, captions, row numbers and page numbers. Flags and Dot1x build the flag words
// for the first tests, while the wizard tests start from the text of the security choice. The
// expected captions come from a default-constructed ProfileCaptions, so a changed default there
// shows up in these tables. Each test builds its own data, and none relies on another having run.
ProfileFlags Flags(bool infrastructure, bool privacy, uint32_t authentication = 0, uint32_t cipher = 0) {
    ProfileFlags flags{};
    flags.SetInfrastructure(infrastructure);
    flags.SetPrivacy(privacy);
    flags.SetAuthentication(authentication);
    flags.SetCipher(cipher);
    return flags;
}

// Authentication and cipher stay 0 here, so the kind alone picks the text. Kind 3 has no name of
// its own and ends at cipher 0, which reads DISABLE.
ProfileFlags Dot1x(uint32_t kind) {
    ProfileFlags flags = Flags(true, true);
    flags.SetDot1x(true);
    flags.SetDot1xKind(kind);
    return flags;
}

TEST(ProfilePageRulesTest, RowImagesAndSecurityTexts) {
    // The image number is 2 for ad hoc plus 1 for privacy, so an ad hoc profile with privacy gets
    // 2 + 1 = 3.
    EXPECT_EQ(ProfileRowImage(Flags(true, false)), 0);
    EXPECT_EQ(ProfileRowImage(Flags(true, true)), 1);
    EXPECT_EQ(ProfileRowImage(Flags(false, false)), 2);
    EXPECT_EQ(ProfileRowImage(Flags(false, true)), 3);

    const ProfileCaptions captions;
    // Authentication and cipher are read together with the network type: 2 and 2 mean WPA-PSK in
    // infrastructure but WPA-None in ad hoc. A pair without a name, such as 0 and 2, gives an
    // empty text and not DISABLE.
    struct Case {
        ProfileFlags flags;
        const char* text;
    } cases[] = {
        {Dot1x(0), "WPA"},
        {Dot1x(1), "WPA2"},
        {Dot1x(2), "WEP+802.1x"},
        {Dot1x(3), "DISABLE"}, // an unknown kind falls through to the cipher
        {Flags(true, true, 2, 2), "WPA-PSK"},
        {Flags(false, true, 2, 2), "WPA-None"},
        {Flags(true, true, 3, 3), "WPA2-PSK"},
        {Flags(true, false), "DISABLE"},
        {Flags(true, true, 1, 1), "WEP"},
        {Flags(true, true, 0, 2), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileSecurityText(c.flags, captions), c.text) << c.text;
}

TEST(ProfilePageRulesTest, InformationPanel) {
    const ProfileCaptions captions;
    ProfileRecord record{};
    SetProfileText(record.Ssid, "abcdefghijklmnopqrstuvw"); // 23 characters
    record.Flags = Flags(true, false);
    // The channel is set on purpose although the result is Auto: an infrastructure profile does
    // not show its stored number.
    record.Channel = 6;
    ProfileInfoTexts texts = MakeProfileInfo(record, captions);
    EXPECT_EQ(texts.ssid, "abcdefghijklmnopqrstuvw");
    EXPECT_EQ(texts.networkType, "Infrastructure ");
    EXPECT_EQ(texts.channel, "Auto");

    // One character over the limit: the first 21 are kept and three dots follow, so the shown text
    // is again 24 long. The 23 characters above still fit whole.
    SetProfileText(record.Ssid, "abcdefghijklmnopqrstuvwx"); // 24 characters
    record.Flags = Flags(false, false);
    // The record still holds channel 6, and only now that the flags say ad hoc does the number
    // appear.
    texts = MakeProfileInfo(record, captions);
    EXPECT_EQ(texts.ssid, "abcdefghijklmnopqrstu...");
    EXPECT_EQ(texts.networkType, "Ad-hoc");
    EXPECT_EQ(texts.channel, "6");

    // The SSID ANY overrides the ad hoc rule: flags and channel are unchanged, yet the text goes
    // back to Auto.
    SetProfileText(record.Ssid, "ANY");
    EXPECT_EQ(MakeProfileInfo(record, captions).channel, "Auto");
}

TEST(ProfilePageRulesTest, TheLastDefaultRowIsHighlighted) {
    std::vector<ProfileRecord> table(3);
    // The new records are zeroed, so no row has the default flag and -1 stands for no row.
    EXPECT_EQ(DefaultProfileIndex(table), -1);
    table[0].Flags.SetDefault(true);
    table[2].Flags.SetDefault(true);
    EXPECT_EQ(DefaultProfileIndex(table), 2);
    // Equal indexes are needed but do not suffice. The third argument or the name
    // Sys_Connect_Default switches the highlight off, and -1 against -1 must not count as a match
    // when there is no default row.
    EXPECT_TRUE(IsHighlightedProfileRow(2, 2, false, "Home"));
    EXPECT_FALSE(IsHighlightedProfileRow(0, 2, false, "Home"));
    EXPECT_FALSE(IsHighlightedProfileRow(2, 2, true, "Home"));
    EXPECT_FALSE(IsHighlightedProfileRow(2, 2, false, "Sys_Connect_Default"));
    EXPECT_FALSE(IsHighlightedProfileRow(-1, -1, false, "Home"));
}

TEST(ProfilePageRulesTest, WizardChoicesAndPages) {
    const ProfileCaptions captions;
    struct Case {
        const char* choice;
        const char* cipher;
        // The two pages differ only for DISABLE: it has no entries to fill in, so entries stays on
        // the security page while next goes straight to the confirm page.
        ClassicPage entries, next;
        // An empty refusal means the choice is allowed in ad hoc mode, as for WEP and WPA-None.
        const char* refusal;
    } cases[] = {
        {"DISABLE", "Open", kPageWizardSecurity, kPageWizardConfirm, ""},
        {"WEP", "Open", kPageWizardKeys, kPageWizardKeys, ""},
        {"WPA-PSK", "TKIP", kPageWizardKeys, kPageWizardKeys, "Sorry, Not support WPA-PSK for Ad-Hoc mode!"},
        {"WPA2-PSK", "AES", kPageWizardKeys, kPageWizardKeys, "Sorry, Not support WPA2-PSK for Ad-Hoc mode!"},
        {"WPA-None", "", kPageWizardKeys, kPageWizardKeys, ""},
        {"WPA", "TKIP", kPageWizard8021x, kPageWizard8021x, "Sorry, Not support WPA for Ad-Hoc mode!"},
        {"WPA2", "AES", kPageWizard8021x, kPageWizard8021x, "Sorry, Not support WPA2 for Ad-Hoc mode!"},
        {"802.1x", "WEP", kPageWizard8021x, kPageWizard8021x, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CipherOfSecurityChoice(c.choice, captions), c.cipher) << c.choice;
        EXPECT_EQ(SecurityEntriesPage(c.choice), c.entries) << c.choice;
        EXPECT_EQ(NextPageAfterSecurity(c.choice, captions), c.next) << c.choice;
        EXPECT_EQ(AdHocRefusal(c.choice), c.refusal) << c.choice;
    }
}

TEST(ProfilePageRulesTest, NameClashAndConfirmTexts) {
    // The first flag alone asks for the check. With the second flag it is needed only if the two
    // names differ, so a profile that keeps its own name is not reported as clashing with itself.
    // With neither flag there is no check.
    EXPECT_TRUE(NameClashCheckNeeded(true, false, "Home", ""));
    EXPECT_FALSE(NameClashCheckNeeded(false, true, "Home", "Home"));
    EXPECT_TRUE(NameClashCheckNeeded(false, true, "Work", "Home"));
    EXPECT_FALSE(NameClashCheckNeeded(false, false, "Home", ""));
    EXPECT_EQ(NameClashText("Home", "already exists. Please enter another name."),
              " 'Home' already exists. Please enter another name.");

    const ProfileCaptions captions;
    // Channel 6 is passed in but infrastructure shows Auto, as on the information panel. The
    // security text gets a leading blank, which is part of the expected value.
    ConfirmTexts texts = MakeConfirmTexts(false, "6", "DISABLE", captions);
    EXPECT_EQ(texts.networkType, "Infrastructure ");
    EXPECT_EQ(texts.channel, "Auto");
    EXPECT_EQ(texts.security, " DISABLE");
    texts = MakeConfirmTexts(true, "36", "DISABLE", captions);
    EXPECT_EQ(texts.networkType, "Ad-hoc");
    EXPECT_EQ(texts.channel, "36");
}

} // namespace
