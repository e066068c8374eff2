// The wireless-mode choices, their bands and the profile of a survey entry.
#include "current/pages/available_network_rules.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

// Checks three conversions: supported bands to a list of mode choices, a mode code to its bands,
// and a survey entry to a profile record. The survey tests share AdHoc, which builds a zeroed
// entry and sets only the fields that matter. The last test turns that entry into an
// infrastructure one to show that key management then comes from another field.
TEST(WirelessModeList, ChoicesAndSelection) {
    struct Case {
        unsigned supported;
        int current;
        std::vector<std::string> texts;
        int selection;
    };
    // Selection is an index into the texts. Code 9 lies beyond the codes 0 to 6 tested below and
    // falls back to the first entry. With no supported bands the list is empty and the selection
    // is -1.
    const Case kCases[] = {
        {kSupportsB | kSupportsG | kSupportsN24,
         1,
         {"802.11b/g", "802.11b", "802.11n/g (20 Mhz)", "802.11n/g (20/40 Mhz)"},
         1},
        {kSupportsB | kSupportsG | kSupportsN24,
         5,
         {"802.11b/g", "802.11b", "802.11n/g (20 Mhz)", "802.11n/g (20/40 Mhz)"},
         0},
        {kSupportsA | kSupportsN5, 6, {"802.11a", "802.11n/a"}, 1},
        {kSupportsA | kSupportsN5, 9, {"802.11a", "802.11n/a"}, 0},
        {kSupportsB | kSupportsG | kSupportsA, 3, {"Auto", "802.11b", "802.11a"}, 0},
        {0, 1, {}, -1},
    };
    for (const Case& c : kCases) {
        const WirelessModeList list = BuildWirelessModeList(c.supported, c.current);
        std::vector<std::string> texts;
        for (const WirelessModeChoice& choice : list.choices)
            texts.emplace_back(choice.text);
        EXPECT_EQ(texts, c.texts) << c.supported << " " << c.current;
        EXPECT_EQ(list.selection, c.selection) << c.supported << " " << c.current;
    }
}

TEST(WirelessModeList, BandsOfEachCode) {
    // One row per code, with the columns a, b, g, n24 and n5 in the order of got below. Code 6,
    // for example, enables a and n5.
    const int kBands[7][5] = {{1, 1, 1, 1, 1}, {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}, {1, 0, 0, 0, 0},
                              {0, 0, 1, 1, 0}, {0, 0, 1, 1, 0}, {1, 0, 0, 0, 1}};
    for (int code = 0; code < 7; ++code) {
        const EnabledBands b = BandsOfWirelessMode(code);
        const int got[5] = {b.a, b.b, b.g, b.n24, b.n5};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(got[i], kBands[code][i]) << "code " << code << " band " << i;
    }
}

SiteSurveyEntry AdHoc(uint32_t ciphers) {
    SiteSurveyEntry e;
    // Zeroing leaves NetworkType at 0, which the conversion reads as ad hoc, and leaves
    // KeyMgmtBits empty.
    std::memset(&e, 0, sizeof e);
    std::strcpy(e.Ssid, "peer");
    e.Privacy = 1;
    e.Channel = 11;
    e.SecurityInfo = kSvSecurityWpaPresent;
    e.SecondCipher = 0x40;
    e.CipherBits = ciphers;
    return e;
}

TEST(ProfileRecordOfSurveyEntry, AdHocKeyManagementFollowsTheCipher) {
    struct Case {
        uint32_t ciphers;
        int32_t keyMgmt;
        uint32_t auth;
    };
    // TKIP decides: with it the profile becomes WPA-PSK, even when AES is offered too. AES alone
    // gives code 0x10 with open authentication, and WEP gives no key management.
    const Case kCases[] = {
        {kSvCipherAes, 0x10, kAuthOpen},
        {kSvCipherTkip, kKeyMgmtWpaPsk, kAuthWpaPsk},
        {kSvCipherTkip | kSvCipherAes, kKeyMgmtWpaPsk, kAuthWpaPsk},
        {kSvCipherWep40, 0, kAuthOpen},
    };
    for (const Case& c : kCases) {
        const ProfileRecord r = ProfileRecordOfSurveyEntry(AdHoc(c.ciphers));
        EXPECT_EQ(r.KeyMgmtCode, c.keyMgmt) << c.ciphers;
        EXPECT_EQ(r.Flags.Authentication(), c.auth) << c.ciphers;
        EXPECT_FALSE(r.Flags.Infrastructure());
        EXPECT_TRUE(r.Flags.Privacy());
    }
}

TEST(ProfileRecordOfSurveyEntry, InfrastructureEntryCopiesItsWords) {
    SiteSurveyEntry e = AdHoc(kSvCipherAes);
    e.NetworkType = 1;
    // For an infrastructure entry the code follows these bits. The AES cipher alone would have
    // given 0x10, as in the ad hoc table.
    e.KeyMgmtBits = kSvKeyMgmtWpa2Psk;
    std::memset(e.Ssid, 'n', sizeof e.Ssid); // no terminator inside the field
    const uint8_t bssid[6] = {0x02, 1, 2, 3, 4, 5};
    std::memcpy(e.Bssid, bssid, 6);
    const ProfileRecord r = ProfileRecordOfSurveyEntry(e);
    // The 33 characters arrive whole and the string ends right after them, so the record's own
    // fields are terminated although the source was not.
    EXPECT_EQ(std::string(r.Ssid), std::string(33, 'n'));
    EXPECT_EQ(std::string(r.ProfileName), std::string(33, 'n'));
    EXPECT_EQ(std::memcmp(r.Bssid, bssid, 6), 0);
    EXPECT_EQ(r.Channel, 11);
    EXPECT_TRUE(r.Flags.Infrastructure());
    // Authentication stays open here even though the key management is WPA2-PSK.
    EXPECT_EQ(r.Flags.Authentication(), kAuthOpen);
    EXPECT_EQ(r.WpaDataFlag, static_cast<int32_t>(kSvSecurityWpaPresent));
    // The entry's two cipher fields keep their places: SecondCipher goes to index 0 and CipherBits
    // to index 1.
    EXPECT_EQ(r.CipherCode[0], 0x40);
    EXPECT_EQ(r.CipherCode[1], static_cast<int32_t>(kSvCipherAes));
    EXPECT_EQ(r.KeyMgmtCode, kKeyMgmtWpa2Psk);
    EXPECT_EQ(r.DefaultKeyIndex, kProfileKeyIndexFromSurvey);
}

} // namespace
