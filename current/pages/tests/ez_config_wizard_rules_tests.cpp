// The EasyConfig wizard's rules: questions, digest, access-point choice, record and progress.
#include "current/pages/ez_config_wizard_rules.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/hex_text.h"

namespace {

TEST(EzConfigWizardRules, QuestionChecksInTheirOrder) {
    struct Case {
        int q1;
        const char* answer1;
        const char* answer2;
        int message;
    };
    // Where two rules fail at once the order decides: {2, "12", "", 3} reports the short first
    // answer before the empty second one, while {1, "12", "", 4} passes question 1 and reaches the
    // second. Question 1 takes one to four characters, questions 2 and 3 exactly four, and for
    // question 3 letters pass.
    const Case cases[] = {
        {1, "", "", 1},     {1, "1", "x", 0},    {1, "1234", "x", 0}, {1, "12345", "x", 2},
        {2, "123", "x", 3}, {2, "1234", "x", 0}, {3, "abcd", "x", 0}, {3, "12345", "x", 3},
        {1, "12", "", 4},   {2, "12", "", 3},    {2, "", "x", 1},
    };
    for (const Case& c : cases) {
        EzQaAnswers a;
        a.q1 = c.q1;
        a.answer1 = c.answer1;
        a.answer2 = c.answer2;
        EXPECT_EQ(c.message, CheckEzQaAnswers(a)) << c.q1 << " '" << c.answer1 << "' '" << c.answer2 << "'";
    }
    // The number returned by the check is also the index into this table, so reordering the table
    // changes the text shown.
    EXPECT_STREQ("Too many digits for Question 1.", kEzQaMessageDefaults[2]);
}

TEST(EzConfigWizardRules, DigestCoversBothNumbersAndAnswers) {
    struct Case {
        int q1;
        const char* digest;
    };
    const Case cases[] = {{1, "2D30C1799BB1C71221E3DAA87E01C695"}, {2, "8E5942E3885311CE6BA23CE3AD43FAD3"}};
    for (const Case& c : cases) {
        EzQaAnswers a;
        a.q1 = c.q1;
        a.answer1 = "1234";
        a.q2 = 2;
        a.answer2 = "Taiwan";
        uint8_t digest[kEzConfigDigestSize];
        EzQaDigest(a, digest);
        // The digested text joins number, answer, number and answer without a separator: for q1 =
        // 1 it is "112342Taiwan".
        EXPECT_EQ(std::to_string(c.q1) + "12342Taiwan", EzQaDigestText(a));
        EXPECT_EQ(c.digest, BytesToHex(digest, sizeof digest)) << c.q1;
    }
}

SiteSurveyEntry Entry(uint8_t type, const char* ssid, uint8_t channel, uint8_t last) {
    SiteSurveyEntry e;
    // Zeroing first keeps Ssid terminated, since strncpy is held one byte short of the array. The
    // last Bssid byte marks the entry, so it can be recognised after sorting.
    std::memset(&e, 0, sizeof e);
    e.NetworkType = type;
    std::strncpy(e.Ssid, ssid, sizeof e.Ssid - 1);
    const uint8_t bssid[6] = {0x02, 0x5A, 0xB0, 0x00, 0x00, last};
    std::memcpy(e.Bssid, bssid, 6);
    e.Channel = channel;
    return e;
}

TEST(EzConfigWizardRules, AccessPointChoiceKeepsOnlyTheMethodsNetworkSorted) {
    std::vector<SiteSurveyEntry> entries = {
        Entry(1, kEzConfigPushButtonSsid, 6, 1), Entry(1, kEzConfigQaSsid, 11, 2),
        Entry(0, kEzConfigQaSsid, 1, 3),         Entry(1, kEzConfigFirstQaSsid, 3, 4),
        Entry(1, kEzConfigQaSsid, 4, 5),         Entry(1, "RQHPKOI_CWOQ_QMCBRT_QS", 2, 6),
    };
    // Two of the six stay: type 1 with the exact name on channels 11 and 4, which sort to marks 5
    // and 2. The type 0 entry is dropped despite its name, and the name ending in _QS must not
    // match as a prefix.
    const int kept = SelectEzConfigAccessPoints(entries.data(), int(entries.size()), kEzConfigQaSsid);
    ASSERT_EQ(2, kept);
    EXPECT_EQ(5, entries[0].Bssid[5]);
    EXPECT_EQ(2, entries[1].Bssid[5]);
    // The search starts at index 2, so the first call must have left this entry behind the two it
    // kept.
    EXPECT_EQ(1, SelectEzConfigAccessPoints(entries.data() + 2, 4, kEzConfigFirstQaSsid));
}

TEST(EzConfigWizardRules, ScanCountIsBounded) {
    const int cases[][2] = {{-5, 0}, {0, 0}, {7, 7}, {128, 128}, {129, 128}, {100000, 128}};
    for (const auto& c : cases)
        EXPECT_EQ(c[1], EzConfigScanCount(c[0])) << c[0];
}

TEST(EzConfigWizardRules, ConfigurationSsids) {
    EXPECT_TRUE(IsEzConfigSsid(kEzConfigPushButtonSsid));
    EXPECT_TRUE(IsEzConfigSsid(kEzConfigQaSsid));
    EXPECT_TRUE(IsEzConfigSsid(kEzConfigFirstQaSsid));
    // This is the push-button name less its last letter, so comparing prefixes would not do.
    EXPECT_FALSE(IsEzConfigSsid("RQHPKOI_CWOQ_QMCBR"));
    EXPECT_FALSE(IsEzConfigSsid(nullptr));
}

TEST(EzConfigWizardRules, ReceivedSettingsAsRecord) {
    uint8_t key[kEzConfigKeySize];
    for (int i = 0; i < kEzConfigKeySize; ++i)
        key[i] = uint8_t(0xA0 + i);
    const uint8_t bssid[6] = {0x02, 0x5A, 0xB0, 0x00, 0x00, 0x07};
    const ProfileRecord r = BuildEzConfigProfile("HandedOut", key, bssid, 6);
    EXPECT_STREQ("EasyConfig", r.ProfileName);
    EXPECT_STREQ("HandedOut", r.Ssid);
    EXPECT_EQ(0x0C0Fu, r.Flags.Bits);
    EXPECT_EQ(2, r.WpaDataFlag);
    EXPECT_EQ(0x10, r.CipherCode[0]);
    EXPECT_EQ(0x10, r.CipherCode[1]);
    EXPECT_EQ(0x40, r.KeyMgmtCode);
    EXPECT_EQ(64, r.PassphraseLength);
    // The passphrase is the 32-byte key as 64 hex digits, and reading it as a C string needs a
    // terminator after them. Pmk holds the same key as raw bytes.
    EXPECT_EQ(BytesToHex(key, sizeof key), std::string(r.Passphrase));
    EXPECT_EQ(0, std::memcmp(key, r.Pmk, sizeof key));
    EXPECT_EQ(0, std::memcmp(bssid, r.Bssid, 6));
    EXPECT_EQ(6, r.Channel);
}

// Polls until the page finishes; the poll number that finished it.
int PollsUntilFinish(EzProgressCount& count, int endAfter, const char* ssidAfterEnd) {
    // The end is reported from poll endAfter + 1 on, so endAfter 5 means five running polls first.
    // The bound of 1000 lies well above the limit at poll 302.
    for (int poll = 1; poll <= 1000; ++poll)
        if (count.Poll(poll > endAfter, ssidAfterEnd))
            return poll;
    return -1;
}

TEST(EzConfigWizardRules, ProgressFinishesTwentyOneTicksAfterTheEndOrAtTheLimit) {
    struct Case {
        const char* name;
        int endAfter;
        const char* ssid;
        int finishedAt;
        bool timedOut;
    };
    // Finishing takes 21 ended polls: 5 + 21 = 26. On the push-button network ended polls do not
    // count, so that run goes on to poll 302. An end after 290 would finish at 311, past the
    // limit, and so times out.
    const Case cases[] = {
        {"ended off the network", 5, "HandedOut", 26, false},
        {"question-answer network", 0, kEzConfigQaSsid, 21, false},
        {"stays on the push-button network", 5, kEzConfigPushButtonSsid, 302, true},
        {"never ends", 100000, "HandedOut", 302, true},
        {"ends just before the limit", 290, "HandedOut", 302, true},
    };
    for (const Case& c : cases) {
        EzProgressCount count;
        EXPECT_EQ(c.finishedAt, PollsUntilFinish(count, c.endAfter, c.ssid)) << c.name;
        EXPECT_EQ(c.timedOut, count.TimedOut()) << c.name;
    }
}

} // namespace

#include "common/ez_config_link_key.h"
#include "current/pages/ez_config_settings.h"

namespace {

TEST(EzConfigSettings, DestinationIsAStrictDottedAddress) {
    struct Case {
        const char* text;
        bool ok;
        uint32_t address;
    };
    const Case cases[] = {
        {"255.255.255.255", true, 0xFFFFFFFF},
        {"127.0.0.1", true, 0x7F000001},
        {"0.0.0.0", true, 0},
        {"127.0.0.01", true, 0x7F000001},
        {"", false, 0},
        {"256.0.0.1", false, 0},
        {"127.0.0", false, 0},
        {"127.0.0.1.", false, 0},
        {"127..0.1", false, 0},
        {" 127.0.0.1", false, 0},
        {"127.0.0.1 ", false, 0},
        {"-1.0.0.1", false, 0},
        {"1270.0.0.1", false, 0},
        {"localhost", false, 0},
    };
    for (const Case& c : cases) {
        uint32_t address = 0xdeadbeef;
        EXPECT_EQ(c.ok, ParseEzConfigDestination(c.text, &address)) << '"' << c.text << '"';
        EXPECT_EQ(c.ok ? c.address : 0xdeadbeef, address) << '"' << c.text << '"';
    }
}

TEST(EzConfigSettings, LinkTextTakesOnlyAFullPrintableSetting) {
    // The accepted text has 19 characters. Five or twenty characters give the default, and so does
    // a text of the right length with a tab in it.
    EXPECT_EQ("ANOTHER-SHARED-TEXT", EzConfigLinkTextOf("ANOTHER-SHARED-TEXT"));
    EXPECT_EQ(kEzConfigLinkTextDefault, EzConfigLinkTextOf(""));
    EXPECT_EQ(kEzConfigLinkTextDefault, EzConfigLinkTextOf("SHORT"));
    EXPECT_EQ(kEzConfigLinkTextDefault, EzConfigLinkTextOf("ANOTHER-SHARED-TEXT2"));
    EXPECT_EQ(kEzConfigLinkTextDefault, EzConfigLinkTextOf(std::string("ANOTHER-SHARED\tTEXT")));
}

} // namespace
