/*
 * Checks how a profile record's flags become security names, and how a placeholder record borrows
 * the SSID of a visible network with the same security. Placeholder builds the record and Network
 * the scan entries; PickPlaceholderNetwork then changes the record in place and returns whether it
 * found a match. The tests look at the return value as well as the record's bytes, since a pick
 * may touch nothing but the SSID.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "current/skin/native_wifi_security.h"
#include "current/skin/placeholder_network_choice.h"
#include "current/skin/record_security_names.h"
#include "current/skin/security_names.h"

namespace {

// Copies the name without a terminator, because ssidLength alone says where it ends. The text must
// fit the entry's ssid array; nothing here checks that.
VisibleNetwork Network(const char* ssid, uint32_t auth, uint32_t cipher) {
    VisibleNetwork n;
    n.ssidLength = uint32_t(std::strlen(ssid));
    std::memcpy(n.ssid.data(), ssid, n.ssidLength);
    n.authAlgorithm = auth;
    n.cipherAlgorithm = cipher;
    return n;
}

ProfileRecord Placeholder(bool dot1x, uint32_t authOrKind, uint32_t cipher) {
    ProfileRecord r;
    // Fields that are not set below start as zero, so records can be compared byte for byte.
    std::memset(&r, 0, sizeof r);
    SetProfileText(r.ProfileName, kPlaceholderProfileName);
    SetProfileText(r.Ssid, kPlaceholderProfileSsid);
    r.Flags.SetInfrastructure(true);
    r.Flags.SetDefault(true);
    r.Flags.SetDot1x(dot1x);
    // The same number means different things in the two fields: 2 is WPA-PSK as a plain
    // authentication but 802.1X as a dot1x kind.
    if (dot1x)
        r.Flags.SetDot1xKind(authOrKind);
    else
        r.Flags.SetAuthentication(authOrKind);
    r.Flags.SetCipher(cipher);
    return r;
}

TEST(RecordSecurityNamesTest, FlagsToNamesAndType) {
    namespace sn = SecurityName;
    struct Case {
        bool dot1x;
        uint32_t authOrKind;
        uint32_t cipher;
        int auth;
        int cipherName;
        int type;
    };
    // The type follows the authentication name, except that open splits on the cipher: none gives
    // disabled, WEP gives WEP. Dot1x kinds 3 and 7 have no name, so their type is disabled even
    // when the cipher is WEP, while the cipher name is still reported.
    static const Case kCases[] = {
        {false, 0, 0, sn::kAuthOpen, sn::kCipherNone, sn::kTypeDisabled},
        {false, 0, 1, sn::kAuthOpen, sn::kCipherWep, sn::kTypeWep},
        {false, 1, 1, sn::kAuthShared, sn::kCipherWep, sn::kTypeWep},
        {false, 2, 2, sn::kAuthWpaPsk, sn::kCipherTkip, sn::kTypeWpaPsk},
        {false, 3, 3, sn::kAuthWpa2Psk, sn::kCipherAes, sn::kTypeWpa2Psk},
        {true, 0, 2, sn::kAuthWpa, sn::kCipherTkip, sn::kTypeWpa},
        {true, 1, 3, sn::kAuthWpa2, sn::kCipherAes, sn::kTypeWpa2},
        {true, 2, 1, sn::kAuth8021x, sn::kCipherWep, sn::kType8021x},
        {true, 3, 1, -1, sn::kCipherWep, sn::kTypeDisabled},
        {true, 7, 0, -1, sn::kCipherNone, sn::kTypeDisabled},
    };
    for (const Case& c : kCases) {
        const ProfileRecord r = Placeholder(c.dot1x, c.authOrKind, c.cipher);
        const RecordSecurity s = SecurityNamesOfRecord(r.Flags);
        EXPECT_EQ(c.auth, s.auth) << c.dot1x << c.authOrKind << c.cipher;
        EXPECT_EQ(c.cipherName, s.cipher) << c.dot1x << c.authOrKind << c.cipher;
        EXPECT_EQ(c.type, SecurityTypeOfRecord(r.Flags)) << c.dot1x << c.authOrKind << c.cipher;
    }
}

TEST(PlaceholderNetworkChoiceTest, FirstNetworkOfTheWantedSecurityLendsItsSsid) {
    struct Case {
        const char* what;
        bool dot1x;
        uint32_t authOrKind;
        uint32_t cipher;
        std::vector<VisibleNetwork> networks;
        const char* ssid; // nullptr: nothing chosen
    };
    const std::vector<VisibleNetwork> tkipOnly = {Network("TkipNet", kDot11AuthRsnaPsk, kDot11CipherTkip)};
    // List order decides between equal matches. For WPA2-PSK with AES, TkipNet fails on its cipher
    // and AesNet wins over AesNet2. In the nameless 802.1X case both sides lack an authentication
    // name, and two missing names must not count as equal.
    const Case kCases[] = {
        {"WPA2-PSK/AES takes the RSNA-PSK/CCMP network",
         false,
         3,
         3,
         {Network("TkipNet", kDot11AuthRsnaPsk, kDot11CipherTkip),
          Network("AesNet", kDot11AuthRsnaPsk, kDot11CipherCcmp),
          Network("AesNet2", kDot11AuthRsnaPsk, kDot11CipherCcmp)},
         "AesNet"},
        {"only TKIP networks: unchanged", false, 3, 3, tkipOnly, nullptr},
        {"open without cipher", false, 0, 0, {Network("Open", kDot11AuthOpen, kDot11CipherNone)}, "Open"},
        {"open WEP takes any WEP cipher",
         false,
         0,
         1,
         {Network("Open", kDot11AuthOpen, kDot11CipherNone),
          Network("Wep", kDot11AuthOpen, kDot11CipherWep104)},
         "Wep"},
        {"WPA-None counts as WPA-PSK",
         false,
         2,
         2,
         {Network("Ibss", kDot11AuthWpaNone, kDot11CipherTkip)},
         "Ibss"},
        {"802.1X WPA2", true, 1, 3, {Network("Corp", kDot11AuthRsna, kDot11CipherCcmp)}, "Corp"},
        {"an 802.1X kind without a name matches no nameless network",
         true,
         5,
         3,
         {Network("Future", 8, kDot11CipherCcmp)},
         nullptr},
        {"a network without a name is skipped",
         false,
         0,
         0,
         {Network("", kDot11AuthOpen, kDot11CipherNone), Network("Named", kDot11AuthOpen, kDot11CipherNone)},
         "Named"},
        {"no networks", false, 0, 0, {}, nullptr},
    };
    for (const Case& c : kCases) {
        ProfileRecord r = Placeholder(c.dot1x, c.authOrKind, c.cipher);
        const ProfileRecord before = r;
        const bool picked = PickPlaceholderNetwork(r, c.networks);
        EXPECT_EQ(c.ssid != nullptr, picked) << c.what;
        if (c.ssid) {
            EXPECT_STREQ(c.ssid, r.Ssid) << c.what;
            // The placeholder SSID is longer than the names picked here, so a copy that stopped at
            // the terminator would leave its tail behind. After "Open", every byte from index 4 on
            // must be zero.
            for (size_t i = std::strlen(c.ssid); i < sizeof r.Ssid; ++i)
                EXPECT_EQ(0, r.Ssid[i]) << c.what << " byte " << i;
            // Puts the old SSID back so that the comparison below covers the rest of the record.
            // When nothing was picked this is skipped, and the same comparison then proves the
            // SSID untouched too.
            std::memcpy(r.Ssid, before.Ssid, sizeof r.Ssid);
        }
        EXPECT_EQ(0, std::memcmp(&before, &r, sizeof r)) << c.what << ": only the SSID may change";
    }
}

TEST(PlaceholderNetworkChoiceTest, SsidBytesAreBoundedByTheirLength) {
    ProfileRecord r = Placeholder(false, 0, 0);
    VisibleNetwork full = Network("", kDot11AuthOpen, kDot11CipherNone);
    full.ssid.fill('x');
    full.ssidLength = 33; // more than the entry holds: not a network to trust
    EXPECT_FALSE(PickPlaceholderNetwork(r, {full}));
    EXPECT_STREQ(kPlaceholderProfileSsid, r.Ssid);

    // 32 is the longest accepted length. The comparison reads up to a terminator, so the record
    // must hold one right after the 32 bytes.
    full.ssidLength = 32;
    EXPECT_TRUE(PickPlaceholderNetwork(r, {full}));
    EXPECT_EQ(std::string(32, 'x'), r.Ssid);

    // The record still holds 32 x's from the pick before. Reading back exactly "abc" shows that
    // only ssidLength bytes are taken from the entry and that the longer old name is cut off.
    VisibleNetwork shortName = Network("abcdef", kDot11AuthOpen, kDot11CipherNone);
    shortName.ssidLength = 3;
    EXPECT_TRUE(PickPlaceholderNetwork(r, {shortName}));
    EXPECT_STREQ("abc", r.Ssid);
}

} // namespace
