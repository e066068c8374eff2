/*
 * Checks that a stored profile record turns into a link request which the simulated world accepts
 * or refuses as the same network would. The builders fill records for open, WEP and passphrase
 * networks. The main test passes each one through LinkRequestFromProfile into a fresh
 * WorldFixture, then compares the link state and the failure reason. Two smaller tests cover
 * reading a hosted network document into a record and deriving WEP keys from a passphrase.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sim/world/profile_link.h"
#include "sim/world/tests/world_fixture.h"
#include "sim/world/wep_passphrase.h"

namespace {

ProfileRecord Record(const char* ssid, bool infra) {
    ProfileRecord r{};
    std::strcpy(r.ProfileName, ssid);
    std::strcpy(r.Ssid, ssid);
    r.Flags.SetInfrastructure(infra);
    // No network of the default scenario is on channel 99, yet records built here link, so a
    // profile's channel must not decide whether the link succeeds.
    r.Channel = 99;
    return r;
}

ProfileRecord Psk(const char* ssid, uint32_t auth, uint32_t cipher, const char* passphrase) {
    ProfileRecord r = Record(ssid, true);
    r.Flags.SetPrivacy(true);
    r.Flags.SetAuthentication(auth);
    r.Flags.SetCipher(cipher);
    std::strcpy(r.Passphrase, passphrase);
    r.PassphraseLength = static_cast<int32_t>(std::strlen(passphrase));
    return r;
}

ProfileRecord Wep(uint16_t index, uint16_t length, const uint8_t* key) {
    ProfileRecord r = Record("OldHome", true);
    r.Flags.SetPrivacy(true);
    r.Flags.SetCipher(1);
    r.DefaultKeyIndex = index;
    r.WepKeyLength[index] = length;
    // The bytes copied differ from the stored length when the length counts typed digits: a length
    // of 10 copies 5 bytes, because the key array holds just 5. The cap of 13 keeps a larger
    // length from copying more than the longest key used here.
    std::memcpy(r.WepKey[index], key, length > 13 ? 13 : (length == 10 ? 5 : length));
    return r;
}

TEST(ProfileLink, RecordsLinkLikeTheirNetworks) {
    const uint8_t kKey1[] = {0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    const uint8_t kKey2[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    ProfileRecord dot1x = Record("Corp-1X", true);
    dot1x.Flags.SetDot1x(true);
    dot1x.Flags.SetDot1xKind(1);
    dot1x.Flags.SetCipher(3);
    std::strcpy(dot1x.EapIdentity, "alice");
    std::strcpy(dot1x.EapPassword, "wonderland");
    // This record has no passphrase and carries the 32-byte key computed from the network's SSID
    // and passphrase, so linking has to fall back on the stored key.
    ProfileRecord byKey = Psk("HomeNet-AES", 3, 3, "");
    byKey.PassphraseLength = 0;
    NetworkSpec home;
    home.ssid = "HomeNet-AES";
    home.passphrase = "correct horse battery";
    std::array<uint8_t, 32> psk = NetworkPsk(home);
    std::memcpy(byKey.Pmk, psk.data(), 32);
    struct Case {
        const char* name;
        ProfileRecord record;
        bool linked;
        LinkFailure failure;
    };
    // The wrong-index case uses the key bytes that link from slot 0, but places them in slot 1. A
    // match therefore needs the right slot as well as the right bytes.
    const Case kCases[] = {
        {"open", Record("CafeFree", true), true, LinkFailure::None},
        {"ad hoc", Record("LanParty", false), true, LinkFailure::None},
        {"WEP 64", Wep(0, 5, kKey1), true, LinkFailure::None},
        {"WEP 64 typed length", Wep(0, 10, kKey1), true, LinkFailure::None},
        {"WEP 128", Wep(1, 13, kKey2), true, LinkFailure::None},
        {"WEP wrong index", Wep(1, 5, kKey1), false, LinkFailure::WepKeyMismatch},
        {"WPA-PSK TKIP", Psk("Office-TKIP", 2, 2, "tkip-secret-2009"), true, LinkFailure::None},
        {"WPA2-PSK AES", Psk("HomeNet-AES", 3, 3, "correct horse battery"), true, LinkFailure::None},
        {"WPA2-PSK wrong", Psk("HomeNet-AES", 3, 3, "wrong horse battery"), false, LinkFailure::WrongKey},
        {"WPA2-PSK by stored key", byKey, true, LinkFailure::None},
        {"802.1X", dot1x, true, LinkFailure::None},
    };
    for (const Case& c : kCases) {
        // A new world for each case keeps the link or failure of one record from showing up in the
        // next.
        WorldFixture f;
        f.Open();
        f.LinkAndWait(LinkRequestFromProfile(c.record));
        EXPECT_EQ(c.linked, f.world->Linked()) << c.name << ": " << LinkFailureName(f.world->Failure());
        EXPECT_EQ(c.failure, f.world->Failure()) << c.name;
    }
}

TEST(ProfileLink, HostedDocumentRoundTrip) {
    ProfileRecord r;
    // The 0x5A fill makes stale bytes visible: the string checks pass only if the conversion
    // writes the terminators itself.
    std::memset(&r, 0x5A, sizeof r);
    ASSERT_TRUE(ProfileFromHostedDocument(HostedNetworkDocument("MySoftAP"), r));
    EXPECT_STREQ("MySoftAP", r.Ssid);
    EXPECT_STREQ("MySoftAP", r.ProfileName);
    EXPECT_TRUE(r.Flags.Privacy());
    EXPECT_EQ(3u, r.Flags.Authentication());
    EXPECT_EQ(3u, r.Flags.Cipher());
    ProfileRecord untouched;
    std::memset(&untouched, 0x5A, sizeof untouched);
    // A refused document must leave the caller's record as it was, so the fill byte is still
    // there.
    EXPECT_FALSE(ProfileFromHostedDocument("<name></name>", untouched));
    EXPECT_EQ(0x5A, static_cast<uint8_t>(untouched.Ssid[0]));
}

TEST(WepPassphrase, KeysAreDeterministicAndSized) {
    uint8_t a[4][16], b[4][16];
    WepKeysFromPassphrase40("secret", a);
    WepKeysFromPassphrase40("secret", b);
    EXPECT_EQ(0, std::memcmp(a, b, sizeof a));
    EXPECT_NE(0, std::memcmp(a[0], a[1], 5));
    // A 40-bit key takes 5 bytes of its 16-byte slot, and the remaining 11 must be zero.
    for (int k = 0; k < 4; ++k)
        for (int j = 5; j < 16; ++j)
            EXPECT_EQ(0, a[k][j]);
    uint8_t k1[13], k2[13];
    WepKeyFromPassphrase104("secret", k1);
    WepKeyFromPassphrase104("secreT", k2);
    EXPECT_NE(0, std::memcmp(k1, k2, 13));
}

} // namespace
