// The security pages' encryption lists, 802.1X bits and checks, their Back and Exit pages and
// the certificate slots.
#include "classic/core/key_page_rules.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Items = std::vector<std::string>;

// Checks the decisions of the security pages as plain functions, without any window. Choice builds
// the input for PlanEncryptionLists, whose answer covers two lists, their selected items, the
// 802.1X state and the rows to show; Joined turns a list into one string for the table. The
// remaining tests cover the message and tick of the 802.1X page, the page to go to on Back and
// Exit, and the reading of certificate names from a flat buffer.
EncryptionChoice Choice(const char* security, bool infrastructure, const char* cipher, bool adding = false,
                        bool editing = false, bool linked = false) {
    EncryptionChoice choice;
    choice.security = security;
    choice.infrastructure = infrastructure;
    choice.cipher = cipher;
    choice.adding = adding;
    choice.editing = editing;
    choice.linkedFromSurvey = linked;
    return choice;
}

// A list's items joined by "|".
std::string Joined(const Items& items) {
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : "|") + item;
    return joined;
}

// The cipher passed in matters only when adding, editing or coming from a survey link. Without one
// of these the type's default is selected: WPA-PSK with "AES" still gives index 0, TKIP, and
// WPA2-PSK with "TKIP" gives index 1, AES. With editing set, WPA2-PSK with "TKIP" gives index 0.
TEST(KeyPageRulesTest, EncryptionListsTable) {
    using R = KeyPageRows;
    struct Case {
        const char* what;
        EncryptionChoice choice;
        const char* encryption;
        // The index refers to the shortened list. "Shared" is not offered for a disabled network,
        // so adding with it gives -1, while ad hoc WEP falls back to 0.
        int encryptionIndex;
        const char* encryption2; // nullptr: left as it is
        int encryption2Index;
        bool dot1x;
        // Not a sign of 802.1X by itself: the WPA2-PSK rows have kind 0 although dot1x is false.
        // The other rows without 802.1X have -1.
        int kind;
        KeyPageRows rows;
    } cases[] = {
        {"disabled", Choice("DISABLE", true, "DISABLE"), "Open", 0, nullptr, -1, false, -1, R::Unchanged},
        {"disabled adding shared: past the one item", Choice("DISABLE", true, "Shared", true), "Open", -1,
         nullptr, -1, false, -1, R::Unchanged},
        {"WEP infrastructure", Choice("WEP", true, "Shared"), "Open|Shared", 0, nullptr, -1, false, -1,
         R::WepInfrastructure},
        {"WEP infrastructure editing shared", Choice("WEP", true, "Shared", false, true), "Open|Shared", 1,
         nullptr, -1, false, -1, R::WepInfrastructure},
        {"WEP ad hoc editing shared", Choice("WEP", false, "Shared", false, true), "Open", 0, nullptr, -1,
         false, -1, R::WepAdHoc},
        {"WPA-PSK infrastructure", Choice("WPA-PSK", true, "AES"), "TKIP|AES", 0, nullptr, -1, false, -1,
         R::PreSharedKey},
        {"WPA-PSK after a survey link", Choice("WPA-PSK", true, "AES", false, false, true), "TKIP|AES", 1,
         nullptr, -1, false, -1, R::PreSharedKey},
        {"WPA-PSK adding, other cipher", Choice("WPA-PSK", true, "WEP", true), "TKIP|AES", 0, nullptr, -1,
         false, -1, R::PreSharedKey},
        {"WPA-None ad hoc", Choice("WPA-None", false, "AES", true), "TKIP", 0, nullptr, -1, false, -1,
         R::Unchanged},
        {"WPA2-PSK infrastructure", Choice("WPA2-PSK", true, "TKIP"), "TKIP|AES", 1, nullptr, -1, false, 0,
         R::PreSharedKey},
        {"WPA2-PSK editing TKIP", Choice("WPA2-PSK", true, "TKIP", false, true), "TKIP|AES", 0, nullptr, -1,
         false, 0, R::PreSharedKey},
        {"WPA2-PSK ad hoc", Choice("WPA2-PSK", false, "TKIP", true), "AES", 0, nullptr, -1, false, 0,
         R::PreSharedKey},
        {"WPA", Choice("WPA", true, "AES"), "", -1, "TKIP|AES", 0, true, kDot1xWpa, R::Unchanged},
        {"WPA adding AES", Choice("WPA", true, "AES", true), "", -1, "TKIP|AES", 1, true, kDot1xWpa,
         R::Unchanged},
        {"WPA2", Choice("WPA2", true, "TKIP"), "", -1, "TKIP|AES", 1, true, kDot1xWpa2, R::Unchanged},
        {"WPA2 editing TKIP", Choice("WPA2", true, "TKIP", false, true), "", -1, "TKIP|AES", 0, true,
         kDot1xWpa2, R::Unchanged},
        {"802.1x", Choice("802.1x", true, "WEP"), "", -1, "WEP", 0, true, kDot1xWep, R::Unchanged},
        {"unknown", Choice("Unknown", true, ""), "", -1, nullptr, -1, false, -1, R::Unchanged},
    };
    for (const Case& c : cases) {
        const EncryptionLists plan = PlanEncryptionLists(c.choice);
        // The first list is refilled in every case, even with nothing: WPA has to clear it,
        // because its ciphers go to the second list.
        EXPECT_TRUE(plan.encryption.filled) << c.what;
        EXPECT_EQ(Joined(plan.encryption.items), c.encryption) << c.what;
        EXPECT_EQ(plan.encryption.index, c.encryptionIndex) << c.what;
        // An unfilled second list means hands off, which differs from a list filled with no items.
        EXPECT_EQ(plan.encryption2.filled, c.encryption2 != nullptr) << c.what;
        EXPECT_EQ(Joined(plan.encryption2.items), c.encryption2 ? c.encryption2 : "") << c.what;
        EXPECT_EQ(plan.encryption2.index, c.encryption2Index) << c.what;
        EXPECT_EQ(plan.dot1x, c.dot1x) << c.what;
        EXPECT_EQ(plan.dot1xKind, c.kind) << c.what;
        // The casts make a failure print plain numbers.
        EXPECT_EQ(static_cast<int>(plan.rows), static_cast<int>(c.rows)) << c.what;
    }
}

// The second row asks for the authentication under WEP and for the cipher under the WPA types and
// 802.1x. With "DISABLE" the caption is left alone.
TEST(KeyPageRulesTest, SecondRowCaptionByType) {
    EXPECT_EQ(PlanEncryptionLists(Choice("WEP", true, "")).caption, SecondRowCaption::Authentication);
    for (const char* type : {"WPA-PSK", "WPA2-PSK", "WPA-None", "WPA", "WPA2", "802.1x"})
        EXPECT_EQ(PlanEncryptionLists(Choice(type, true, "")).caption, SecondRowCaption::Encryption) << type;
    EXPECT_EQ(PlanEncryptionLists(Choice("DISABLE", true, "")).caption, SecondRowCaption::Unchanged);
}

// The texts for disabled, open and shared come from the choice itself, so a translated page must
// fill them in before planning. Here "AUS" is recognised as disabled only through choice.disabled,
// whereas "WEP" is the same in every language.
TEST(KeyPageRulesTest, TranslatedCaptionsNameTheChoices) {
    EncryptionChoice choice = Choice("AUS", true, "Geteilt", false, true);
    choice.disabled = "AUS";
    choice.open = "Offen";
    choice.shared = "Geteilt";
    EXPECT_EQ(PlanEncryptionLists(choice).encryption.items, Items{"Offen"});
    choice.security = "WEP";
    const EncryptionLists wep = PlanEncryptionLists(choice);
    EXPECT_EQ(wep.encryption.items, (Items{"Offen", "Geteilt"}));
    // Editing with "Geteilt" finds the translated shared item at index 1, so the comparison uses
    // the translated text too.
    EXPECT_EQ(wep.encryption.index, 1);
}

// "TTLS" has no value here, yet the page check below still accepts it as a type and asks for its
// password.
TEST(KeyPageRulesTest, EapTypeBits) {
    EXPECT_EQ(EapTypeOfText("TLS"), 2);
    EXPECT_EQ(EapTypeOfText("PEAP"), 5);
    EXPECT_EQ(EapTypeOfText("TTLS"), -1);
    EXPECT_EQ(EapTypeOfText(""), -1);
}

// Message 0 lets the page pass; 9 reports the login, 10 the certificate and 11 the password. What
// is required depends on the type and, for PEAP, on the inner method: MSCHAP-V2 needs a password
// and no certificate, TLS the reverse.
TEST(KeyPageRulesTest, Dot1xChecksTable) {
    struct Case {
        const char* what;
        Dot1xEntries entries;
        int message;
        // Independent of the message: PEAP with TLS ticks the certificate box even when it reports
        // 10, while plain TLS without a certificate does not tick it.
        bool tick;
    } cases[] = {
        {"TLS complete", {"TLS", "", "me", "me", "", "cert"}, 0, true},
        {"TLS login never typed", {"TLS", "", "", "", "", "cert"}, 9, false},
        {"TLS hidden identity only counts", {"TLS", "", "me", "", "", "cert"}, 9, false},
        {"TLS without certificate", {"TLS", "", "me", "me", "", ""}, 10, false},
        {"PEAP without login", {"PEAP", "MSCHAP-V2", "", "", "pw", ""}, 9, false},
        {"PEAP MSCHAP-V2 without password", {"PEAP", "MSCHAP-V2", "me", "me", "", "cert"}, 11, false},
        {"PEAP MSCHAP-V2 needs no certificate", {"PEAP", "MSCHAP-V2", "me", "me", "pw", ""}, 0, false},
        {"PEAP TLS needs no password", {"PEAP", "TLS", "me", "me", "", "cert"}, 0, true},
        {"PEAP TLS without certificate", {"PEAP", "TLS", "me", "me", "", ""}, 10, true},
        {"TTLS without password", {"TTLS", "", "me", "me", "", ""}, 11, false},
    };
    for (const Case& c : cases) {
        const Dot1xVerdict verdict = CheckDot1xPage(c.entries);
        EXPECT_EQ(verdict.message, c.message) << c.what;
        EXPECT_EQ(verdict.tickCertificate, c.tick) << c.what;
    }
}

TEST(KeyPageRulesTest, ConfirmSecurityAndNavigation) {
    // The text starts with a space, and the cipher is put in front only for 802.1x; WPA2 drops it.
    EXPECT_EQ(Dot1xConfirmSecurity("802.1x", "WEP"), " WEP+802.1x");
    EXPECT_EQ(Dot1xConfirmSecurity("WPA2", "AES"), " WPA2");
    // With true both ways out lead to the site survey. With false they part: Back goes one step
    // back in the wizard and Exit leaves for the profile page.
    EXPECT_EQ(SecurityPageBack(true), kPageSiteSurvey);
    EXPECT_EQ(SecurityPageBack(false), kPageWizardSecurity);
    EXPECT_EQ(SecurityPageExit(true), kPageSiteSurvey);
    EXPECT_EQ(SecurityPageExit(false), kPageProfile);
}

// Names sit in one buffer at fixed steps of kCertificateSlotSize. A name ends at its zero byte or
// at the end of its slot, so a completely filled slot yields exactly that many characters.
TEST(KeyPageRulesTest, CertificateSlotsBounded) {
    std::vector<char> slots(kCertificateSlots * kCertificateSlotSize, '\0');
    std::strcpy(slots.data(), "\"first\" \"issuer\"");
    std::memset(slots.data() + kCertificateSlotSize, 'x', kCertificateSlotSize); // no zero in the slot
    const std::vector<std::string> two = CertificateNamesOfSlots(slots, 2);
    // ASSERT is needed because the next lines index the result.
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], "\"first\" \"issuer\"");
    EXPECT_EQ(two[1], std::string(kCertificateSlotSize, 'x'));
    // The requested count is cut to the slots there are. Empty slots within it still give an
    // entry, an empty name, so positions match slot numbers.
    EXPECT_EQ(CertificateNamesOfSlots(slots, 1000).size(), static_cast<size_t>(kCertificateSlots));
    EXPECT_TRUE(CertificateNamesOfSlots(slots, -3).empty());
    EXPECT_TRUE(CertificateNamesOfSlots(slots, 0).empty());
    // The buffer's real size limits the result as well: ten names asked from three slots give
    // three.
    const std::vector<char> short_(kCertificateSlotSize * 3, '\0');
    EXPECT_EQ(CertificateNamesOfSlots(short_, 10).size(), 3u);
}

} // namespace
