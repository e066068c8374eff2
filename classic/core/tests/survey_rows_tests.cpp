// The classic survey without windows: entry order, the joined entry, row texts, the signal
// order, the compare rules and the detail texts.
#include "classic/core/survey_rows.h"

#include "common/rate_list.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks how survey entries become row texts and images, how they are ordered, how the joined one
// is found, and how security texts are compared and reduced. Entry starts from a zeroed struct,
// and the tests set only the further fields they need. Its copy stops one byte short of the SSID
// field, so the zero at the end stays. SortSurveyEntries moves the entries themselves, while
// SignalOrder leaves its input alone and returns row indexes.
SiteSurveyEntryClassic Entry(const char* ssid, int channel, int signal = 50) {
    SiteSurveyEntryClassic e{};
    e.NetworkType = 1;
    std::strncpy(e.Ssid, ssid, sizeof e.Ssid - 1);
    e.Channel = static_cast<uint8_t>(channel);
    e.Signal = static_cast<uint8_t>(signal);
    return e;
}

TEST(ClassicSurveyRows, RateListTable) {
    struct Case {
        // The high bit marks a basic rate and the other seven count half megabits: 0x8B is 11
        // halves, so 5.5M, and basic. 0x6C is 108 halves, so 54M. A zero byte is skipped, and
        // without basic rates there is no Basic group.
        std::vector<unsigned char> rates;
        const char* text;
    } cases[] = {
        {{0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12}, "1M,2M,5.5M,11M(Basic); 6M,9M"},
        {{0x0C, 0x00, 0x6C}, "6M,54M"},
        {{0x82, 0x84}, "1M,2M(Basic)"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatRateList(c.rates.data(), static_cast<int>(c.rates.size())), c.text) << c.text;
}

TEST(ClassicSurveyRows, SecurityTextsTable) {
    struct Case {
        // Privacy 0 overrides the other fields: the second case has cipher and key bits set and
        // still reads DISABLE and Unknown.
        uint8_t privacy;
        // With info 0, cipher 0x02 reads just WEP; with info 2 the bits are named one by one and
        // joined by a slash. So 0x14 is 0x04 for TKIP plus 0x10 for AES, and key bits 0x44 are
        // 0x04 for WPA-PSK plus 0x40 for WPA2-PSK.
        uint32_t info, cipher, keyMgmt;
        const char* cipherText;
        const char* securityText;
    } cases[] = {
        {0, 0, 0, 0, "DISABLE", "Unknown"},
        {0, 2, 0x10, 0x40, "DISABLE", "Unknown"},
        {1, 0, 0x02, 0, "WEP", "Unknown"},
        {1, 2, 0x02 | 0x20, 0, "WEP-40/WEP-104", "Unknown"},
        {1, 2, 0x14, 0x44, "TKIP/AES", "WPA-PSK/WPA2-PSK"},
        {1, 2, 0x10, 0x22, "AES", "WPA/WPA2"},
        {1, 2, 0, 0x40, "Unknown", "WPA2-PSK"},
    };
    for (const Case& c : cases) {
        SiteSurveyEntryClassic e = Entry("n", 1);
        e.Privacy = c.privacy;
        e.SecurityInfo = c.info;
        e.CipherBits = c.cipher;
        e.KeyMgmtBits = c.keyMgmt;
        SurveySecurityTexts texts = ClassicSurveySecurity(e);
        EXPECT_EQ(texts.cipher, c.cipherText) << c.cipherText;
        EXPECT_EQ(texts.security, c.securityText) << c.securityText;
    }
}

TEST(ClassicSurveyRows, NineTextsImageAndBandOfARow) {
    SiteSurveyEntryClassic e = Entry("Alpha", 6, 80);
    e.Privacy = 1;
    e.SecurityInfo = kSvSecurityWpaPresent;
    e.CipherBits = 0x14;
    e.KeyMgmtBits = 0x44;
    const uint8_t bssid[6] = {0x02, 0x5A, 0xB0, 0x00, 0x00, 0x0A};
    std::memcpy(e.Bssid, bssid, 6);
    const uint8_t rates[] = {0x82, 0x84, 0x0C};
    // The rate array has no end mark of its own; the count says how many bytes are valid.
    e.RateCount = 3;
    std::memcpy(e.Rates, rates, 3);
    e.Band = kSvBandG;
    std::vector<std::string> expected = {"Alpha",
                                         "6",
                                         "80%",
                                         "TKIP/AES",
                                         "WPA-PSK/WPA2-PSK",
                                         "Infrastructure ",
                                         "02:5A:B0:00:00:0A",
                                         "1M,2M(Basic); 6M",
                                         "G"};
    // Empty captions select the built-in type text, while the pair passed further down replaces
    // it.
    EXPECT_EQ(SurveyRowSubItems(e, {}), expected);
    EXPECT_EQ(SurveyRowImage(e), 1);
    e.NetworkType = 0;
    e.Band = 9;
    std::vector<std::string> adhoc = SurveyRowSubItems(e, {"Infra", "Peer"});
    // A row can have eight or nine texts, so code that reads the band has to check the size first.
    // ASSERT also protects the indexing in the next line.
    ASSERT_EQ(adhoc.size(), 8u) << "no ninth text for an unknown band";
    EXPECT_EQ(adhoc[kSurveyNetType], "Peer");
    // The image is 2 for ad hoc plus 1 for privacy, the same numbering as the profile rows use.
    EXPECT_EQ(SurveyRowImage(e), 3);
    e.Privacy = 0;
    EXPECT_EQ(SurveyRowImage(e), 2);
}

TEST(ClassicSurveyRows, SsidIsReadWithinItsFieldAndMayHoldLineBreaks) {
    SiteSurveyEntryClassic e = Entry("", 1);
    // All 33 bytes are filled, so reading up to a terminator would run on into the next field. The
    // reader has to stop at the field's size.
    std::memset(e.Ssid, 'x', sizeof e.Ssid); // no terminator
    EXPECT_EQ(ClassicEntrySsid(e), std::string(33, 'x'));
    std::strcpy(e.Ssid, "a\r\nb");
    std::vector<std::string> row = SurveyRowSubItems(e, {});
    EXPECT_EQ(row[kSurveySsid], "a\r\nb");
    EXPECT_EQ(row[kSurveyChannel], "1") << "the fields after the SSID keep their places";
}

TEST(ClassicSurveyRows, CountIsCutToTheBuffer) {
    // The count is limited at both ends, so a loop over it runs from zero to at most 100 entries.
    EXPECT_EQ(ClassicSurveyCount(-1), 0);
    EXPECT_EQ(ClassicSurveyCount(7), 7);
    EXPECT_EQ(ClassicSurveyCount(101), 100);
}

TEST(ClassicSurveyRows, EntriesSortByChannelThenSsidBytesAndSignalOrderIsStable) {
    // Bytes are compared, not letters: B is 0x42 and a is 0x61, so B comes first within channel 6.
    // Entry z leads because its channel is lower.
    SiteSurveyEntryClassic entries[] = {Entry("b", 6, 50), Entry("z", 1, 50), Entry("a", 6, 50),
                                        Entry("B", 6, 50)};
    SortSurveyEntries(entries, 4);
    const char* order[] = {"z", "B", "a", "b"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ClassicEntrySsid(entries[i]), order[i]) << i;
    // Equal signals keep the channel-then-SSID order; stronger rows come first.
    EXPECT_EQ(SignalOrder({50, 50, 50}), (std::vector<int>{0, 1, 2}));
    // The two rows with 80 keep their order, 1 before 3, followed by the 60 at index 2 and the 40
    // at index 0.
    EXPECT_EQ(SignalOrder({40, 80, 60, 80}), (std::vector<int>{1, 3, 2, 0}));
}

TEST(ClassicSurveyRows, LinkedEntryPrefersTheSameBssidElseTheFirstOfTypeAndSsid) {
    SiteSurveyEntryClassic entries[] = {Entry("Home", 1), Entry("Home", 6), Entry("Home", 11)};
    // Same SSID but another type, so this entry must be passed over even though it comes first.
    entries[0].NetworkType = 0;
    entries[2].Bssid[5] = 7;
    SurveyLinkInfo link;
    link.type = 1;
    link.ssid = "Home";
    link.bssid[5] = 7;
    // The matching BSSID at index 2 wins over index 1, which already fits by type and SSID.
    EXPECT_EQ(FindLinkedSurveyEntry(entries, 3, link), 2);
    // No entry has this BSSID, so the search falls back to type and SSID and takes index 1.
    link.bssid[5] = 9;
    EXPECT_EQ(FindLinkedSurveyEntry(entries, 3, link), 1);
    // An empty SSID matches nothing.
    link.ssid = "";
    EXPECT_EQ(FindLinkedSurveyEntry(entries, 3, link), -1);
    link.ssid = "Other";
    EXPECT_EQ(FindLinkedSurveyEntry(entries, 3, link), -1);
}

TEST(ClassicSurveyRows, CompareRulesByColumn) {
    // Each row has six texts, so columns 6 and 12 have none to read and still need an answer.
    // Column 0 ignores letter case and trailing blanks, and column 2 compares characters, which
    // puts 9% after 10%.
    const std::vector<std::string> a = {"alpha  ", "11", "9%", "WEP", "Unknown", "Ad-hoc"};
    const std::vector<std::string> b = {"ALPHA", "6", "10%", "TKIP", "WPA-PSK", "Infrastructure "};
    struct Case {
        int column;
        int sign;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, -1}, {4, 1}, {5, -1}, {6, -1}, {12, 0}};
    for (const Case& c : cases) {
        int result = CompareSurveyRows(c.column, a, b);
        // Reduces the result to -1, 0 or 1, since only its sign carries meaning.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << "column " << c.column;
    }
}

TEST(ClassicSurveyRows, NormalisationTable) {
    // The survey's normalisation; the wizard's gives the same except an open network's cipher.
    struct Case {
        // A joined cipher is settled by the security: WPA2 takes AES and WPA takes TKIP. A joined
        // security is cut to its WPA side and forces TKIP, even if the cipher was AES alone.
        const char *cipher, *security, *outCipher, *outSecurity, *wizardCipher;
    } cases[] = {
        {"TKIP/AES", "WPA", "TKIP", "WPA", "TKIP"},
        {"TKIP/AES", "WPA2", "AES", "WPA2", "AES"},
        {"TKIP/AES", "WPA/WPA2", "TKIP", "WPA", "TKIP"},
        {"TKIP/AES", "WPA-PSK/WPA2-PSK", "TKIP", "WPA-PSK", "TKIP"},
        {"AES", "WPA-PSK/WPA2-PSK", "TKIP", "WPA-PSK", "TKIP"},
        {"TKIP/AES", "Unknown", "TKIP", "WPA-PSK", "TKIP"},
        {"AES", "WPA2-PSK", "AES", "WPA2-PSK", "AES"},
        {"DISABLE", "Unknown", "DISABLE", "Unknown", "Open"},
        {"WEP", "Unknown", "WEP", "Unknown", "WEP"},
        {"DISABLE", "WPA-PSK", "DISABLE", "WPA-PSK", "DISABLE"},
    };
    for (const Case& c : cases) {
        std::string cipher = c.cipher, security = c.security;
        NormaliseSurveySecurity(cipher, security);
        EXPECT_EQ(cipher, c.outCipher) << c.cipher << " " << c.security;
        EXPECT_EQ(security, c.outSecurity) << c.cipher << " " << c.security;
        // Both strings are changed in place, so the inputs are restored before the second function
        // runs.
        cipher = c.cipher;
        security = c.security;
        NormaliseWizardSecurity(cipher, security);
        EXPECT_EQ(cipher, c.wizardCipher) << c.cipher << " " << c.security;
        EXPECT_EQ(security, c.outSecurity) << c.cipher << " " << c.security;
    }
}

TEST(ClassicSurveyRows, DetailTexts) {
    EXPECT_EQ(SurveyModeDetail("G"), "802.11g");
    EXPECT_EQ(SurveyModeDetail("B"), "802.11b");
    EXPECT_EQ(SurveyModeDetail("A"), "");
    // A known security name is shown first. Unknown falls back to the cipher, and a DISABLE cipher
    // to the caller's own text.
    EXPECT_EQ(SurveySecurityDetail("TKIP", "WPA-PSK", "Off"), "WPA-PSK");
    EXPECT_EQ(SurveySecurityDetail("WEP", "Unknown", "Off"), "WEP");
    EXPECT_EQ(SurveySecurityDetail("DISABLE", "Unknown", "Off"), "Off");
}

} // namespace
