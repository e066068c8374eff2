/*
 * Pins how numeric 802.11 authentication and cipher values turn into the skin's security names and
 * into the two texts of a connection. The tables first check each value on its own, then pairs of
 * them, because the security type depends on both. A value without a name is expected as -1.
 */
#include <gtest/gtest.h>

#include "current/skin/native_wifi_security.h"
#include "current/skin/security_names.h"

using namespace SecurityName;

namespace {

TEST(NativeWifiSecurityTest, AlgorithmNames) {
    struct Case {
        uint32_t algorithm;
        int auth;
    };
    static const Case kAuth[] = {
        {1, kAuthOpen}, {2, kAuthShared},  {3, kAuthWpa}, {4, kAuthWpaPsk}, {5, kAuthWpaPsk},
        {6, kAuthWpa2}, {7, kAuthWpa2Psk}, {0, -1},       {8, -1},          {0x80000001u, -1},
    };
    for (const Case& c : kAuth)
        EXPECT_EQ(c.auth, AuthNameOfDot11(c.algorithm)) << c.algorithm;
    // Case is reused here, so its auth member holds the expected cipher name. Three different
    // values, 1, 5 and 0x101, must all come out as WEP.
    static const Case kCipher[] = {
        {0, kCipherNone}, {1, kCipherWep}, {5, kCipherWep}, {0x101, kCipherWep},
        {2, kCipherTkip}, {4, kCipherAes}, {3, -1},         {0x100, -1},
    };
    for (const Case& c : kCipher)
        EXPECT_EQ(c.auth, CipherNameOfDot11(c.algorithm)) << c.algorithm;
}

TEST(NativeWifiSecurityTest, BssTypes) {
    EXPECT_TRUE(IsInfrastructureBssType(1));  // infrastructure
    EXPECT_FALSE(IsInfrastructureBssType(2)); // independent
    EXPECT_TRUE(IsInfrastructureBssType(3));  // any
}

TEST(NativeWifiSecurityTest, ConnectionTextsOfTheLinkInfoPage) {
    struct Case {
        uint32_t auth;
        uint32_t cipher;
        int security;
        int authentication;
    };
    // From authentication 2 to 7 the type follows the authentication even with cipher 0, so 5/0 is
    // still WPA-PSK. Otherwise the cipher decides: 1/0 is disabled, 1/0x101 is WEP, and 1/4 has no
    // type. The unlisted authentication 9 is handled like open.
    static const Case kCases[] = {
        {2, 1, kTypeWep, kAuthShared},
        {2, 0, kTypeWep, kAuthShared},
        {3, 2, kTypeWpa, kAuthOpen},
        {4, 2, kTypeWpaPsk, kAuthOpen},
        {5, 0, kTypeWpaPsk, kAuthOpen},
        {6, 4, kTypeWpa2, kAuthOpen},
        {7, 4, kTypeWpa2Psk, kAuthOpen},
        {1, 0, kTypeDisabled, kAuthOpen},
        {1, 1, kTypeWep, kAuthOpen},
        {1, 5, kTypeWep, kAuthOpen},
        {1, 0x101, kTypeWep, kAuthOpen},
        {1, 2, -1, kAuthOpen},
        {1, 4, -1, kAuthOpen},
        {9, 0, kTypeDisabled, kAuthOpen},
        {0x80000000u, 0x101, kTypeWep, kAuthOpen},
    };
    for (const Case& c : kCases) {
        const ConnectionSecurity s = ConnectionSecurityOfDot11(c.auth, c.cipher);
        EXPECT_EQ(c.security, s.security) << c.auth << "/" << c.cipher;
        EXPECT_EQ(c.authentication, s.authentication) << c.auth << "/" << c.cipher;
    }
}

} // namespace
