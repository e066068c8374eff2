// The external registrar's credentials and key rules, without windows.
#include "current/engine/wps/wps_registrar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Reads a fixed-size text that may fill its field completely; the bound stops the read at the
// field's end when there is no terminator.
std::string Field(const char* field, size_t size) {
    return std::string(field, strnlen(field, size));
}

TEST(RegistrarSecurity, KeyRules) {
    struct Case {
        const char* auth;
        const char* enc;
        std::string key;
        RegistrarKeyProblem problem;
    };
    // WEP accepts 5 or 13 characters as raw text and 10 or 26 as hex digits; 12 fails on length
    // and a 'G' among 10 fails on hex. For the pre-shared-key rows 7 characters are too few, and 8
    // and 63 pass. Exactly 64 passes only as hex, so 64 'a' is fine while 64 'x' is reported as
    // too long, not as bad hex.
    const Case kCases[] = {
        {"Open", "Disabled", "", RegistrarKeyProblem::kNone},
        {"Open", "WEP", "abcde", RegistrarKeyProblem::kNone},
        {"Open", "WEP", "abcdefghijklm", RegistrarKeyProblem::kNone},
        {"Open", "WEP", "1A2B3C4D5E", RegistrarKeyProblem::kNone},
        {"Open", "WEP", "0102030405060708090A0B0C0D", RegistrarKeyProblem::kNone},
        {"Open", "WEP", "abcdefghijkl", RegistrarKeyProblem::kWepKeyLength},
        {"Open", "WEP", "", RegistrarKeyProblem::kWepKeyLength},
        {"Open", "WEP", "1A2B3C4D5G", RegistrarKeyProblem::kWepKeyNotHex},
        {"WPA2-PSK", "AES", "passwor", RegistrarKeyProblem::kKeyTooShort},
        {"WPA-PSK", "TKIP", "password", RegistrarKeyProblem::kNone},
        {"WPA2-PSK", "AES", std::string(63, 'x'), RegistrarKeyProblem::kNone},
        {"WPA2-PSK", "AES", std::string(64, 'a'), RegistrarKeyProblem::kNone},
        {"WPA2-PSK", "AES", std::string(64, 'x'), RegistrarKeyProblem::kKeyTooLong},
        {"WPA2-PSK", "AES", std::string(65, 'a'), RegistrarKeyProblem::kKeyTooLong},
    };
    for (const Case& c : kCases) {
        RegistrarSecurityChoice choice{"Lab", c.auth, c.enc, c.key, 0};
        EXPECT_EQ(c.problem, CheckRegistrarKey(choice)) << c.auth << " " << c.enc << " " << c.key;
    }
}

TEST(RegistrarSecurity, CredentialOfTheChoice) {
    struct Case {
        RegistrarSecurityChoice choice;
        uint32_t auth, enc;
        const char* networkKey;
        const char* wepKey;
        uint32_t keyIndex;
    };
    // A five-character WEP key is written as the hex of its character codes, "abcde" becoming
    // "6162636465", while ten hex digits are copied with their case kept. The row with index 2
    // shows that the text still goes into the first slot and only DefaultKeyIndex carries the
    // number.
    const Case kCases[] = {
        {{"Lab", "WPA2-PSK", "AES", "password", 0}, kWpsAuthWpa2Psk, kWpsEncryptAes, "password", "", 0},
        {{"Lab", "WPA-PSK", "TKIP", "password", 0}, kWpsAuthWpaPsk, kWpsEncryptTkip, "password", "", 0},
        {{"Lab", "Open", "Disabled", "", 0}, kWpsAuthOpen, kWpsEncryptNone, "", "", 0},
        {{"Lab", "Open", "WEP", "abcde", 2}, kWpsAuthOpen, kWpsEncryptWep, "", "6162636465", 2},
        {{"Lab", "Open", "WEP", "1a2b3c4d5e", 0}, kWpsAuthOpen, kWpsEncryptWep, "", "1a2b3c4d5e", 0},
    };
    for (const Case& c : kCases) {
        WpsCredential out;
        // Filling with 0xAB first means the zeros and empty texts expected below must have been
        // written by the builder.
        std::memset(&out, 0xAB, sizeof out);
        BuildRegistrarCredential(c.choice, out);
        EXPECT_STREQ("Lab", out.Ssid);
        EXPECT_EQ(c.auth, out.Authentication) << c.choice.key;
        EXPECT_EQ(c.enc, out.Encryption) << c.choice.key;
        EXPECT_STREQ(c.networkKey, out.Key);
        EXPECT_EQ(c.wepKey, Field(out.WepKeyText[0], sizeof out.WepKeyText[0]));
        EXPECT_EQ(c.keyIndex, out.DefaultKeyIndex);
        // The numeric length stays 0 even when a WEP key is present; the key's size shows only in
        // its text.
        EXPECT_EQ(0u, out.WepKeyLength);
        EXPECT_EQ(0, out.WepKeyText[1][0]);
    }
    WpsCredential longName;
    // Forty characters are cut to 32, leaving room for the terminator.
    BuildRegistrarCredential({std::string(40, 'n'), "Open", "Disabled", "", 0}, longName);
    EXPECT_EQ(std::string(32, 'n'), longName.Ssid) << "32 characters and the terminator";
}

// Without privacy, key management or keys this is an open network, and the other two builders add
// security on top of it.
ProfileRecord Profile(const char* ssid) {
    ProfileRecord r{};
    std::snprintf(r.ProfileName, sizeof r.ProfileName, "%s", ssid);
    std::snprintf(r.Ssid, sizeof r.Ssid, "%s", ssid);
    r.Flags.SetInfrastructure(true);
    return r;
}

// The length is given separately from the text so that a row can make them disagree, as values
// read from storage might. The passphrase is copied without a terminator.
ProfileRecord PskProfile(const char* ssid, int32_t keyMgmt, int32_t cipher, const std::string& passphrase,
                         int32_t length) {
    ProfileRecord r = Profile(ssid);
    r.Flags.SetPrivacy(true);
    r.KeyMgmtCode = keyMgmt;
    r.CipherCode[0] = r.CipherCode[1] = cipher;
    std::memcpy(r.Passphrase, passphrase.data(), passphrase.size());
    r.PassphraseLength = length;
    return r;
}

// Slot 0 holds 5 bytes and slot 1 holds 13, so the key text in the result reveals which slot was
// read.
ProfileRecord WepProfile(const char* ssid, uint32_t auth, uint16_t index) {
    ProfileRecord r = Profile(ssid);
    r.Flags.SetPrivacy(true);
    r.Flags.SetCipher(kCipherWep);
    r.Flags.SetAuthentication(auth);
    r.DefaultKeyIndex = index;
    const uint8_t first[5] = {0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    std::memcpy(r.WepKey[0], first, 5);
    r.WepKeyLength[0] = 5;
    for (int i = 0; i < 13; ++i)
        r.WepKey[1][i] = static_cast<uint8_t>(i + 1);
    r.WepKeyLength[1] = 13;
    return r;
}

TEST(RegistrarAddDevice, CredentialOfTheLinkedNetworksProfile) {
    struct Case {
        const char* name;
        ProfileRecord profile;
        AddDeviceCredentialResult result;
        uint32_t auth, enc;
        std::string networkKey;
        const char* wepKey;
        uint32_t keyIndex;
    };
    const std::string long70(70, 'k');
    // The stored length decides how much of the passphrase is used: 4 turns "tkip-secret" into
    // "tkip", and 200 is capped at 64. A missing cipher code falls back to AES, and enterprise key
    // management is refused. For WEP, index 1 picks the 13-byte key and is kept as
    // DefaultKeyIndex, although the text lands in slot 0. The survey marker is no real slot
    // number, so it has to be treated as index 0.
    const Case kCases[] = {
        {"WPA2-PSK AES", PskProfile("Net", kKeyMgmtWpa2Psk, kCipherCodeAes, "correct horse battery", 21),
         AddDeviceCredentialResult::kBuilt, kWpsAuthWpa2Psk, kWpsEncryptAes, "correct horse battery", "", 0},
        {"WPA-PSK TKIP, length cuts", PskProfile("Net", kKeyMgmtWpaPsk, kCipherCodeTkip, "tkip-secret", 4),
         AddDeviceCredentialResult::kBuilt, kWpsAuthWpaPsk, kWpsEncryptTkip, "tkip", "", 0},
        {"no cipher code: AES", PskProfile("Net", kKeyMgmtWpa2Psk, 0, "password", 8),
         AddDeviceCredentialResult::kBuilt, kWpsAuthWpa2Psk, kWpsEncryptAes, "password", "", 0},
        {"length from the registry capped at 64",
         PskProfile("Net", kKeyMgmtWpa2Psk, kCipherCodeAes, long70, 200), AddDeviceCredentialResult::kBuilt,
         kWpsAuthWpa2Psk, kWpsEncryptAes, std::string(64, 'k'), "", 0},
        {"WPA enterprise", PskProfile("Net", kKeyMgmtWpa2, kCipherCodeAes, "", 0),
         AddDeviceCredentialResult::kSecurityNotSupported, 0, 0, "", "", 0},
        {"open", Profile("Net"), AddDeviceCredentialResult::kBuilt, kWpsAuthOpen, kWpsEncryptNone, "", "", 0},
        {"WEP open, key 2", WepProfile("Net", 0, 1), AddDeviceCredentialResult::kBuilt, kWpsAuthOpen,
         kWpsEncryptWep, "", "0102030405060708090A0B0C0D", 1},
        {"WEP shared, key 1", WepProfile("Net", 1, 0), AddDeviceCredentialResult::kBuilt, kWpsAuthShared,
         kWpsEncryptWep, "", "1A2B3C4D5E", 0},
        {"WEP from a survey entry", WepProfile("Net", 0, kProfileKeyIndexFromSurvey),
         AddDeviceCredentialResult::kBuilt, kWpsAuthOpen, kWpsEncryptWep, "", "1A2B3C4D5E", 0},
    };
    for (const Case& c : kCases) {
        // The profile under test stands between a different network and an open profile for the
        // same SSID. A lookup that took the first row or the last match would give the wrong
        // security in the secured rows.
        const ProfileRecord table[3] = {Profile("Other"), c.profile, Profile("Net")};
        WpsCredential out;
        std::memset(&out, 0xAB, sizeof out);
        EXPECT_EQ(c.result, BuildAddDeviceCredential("Net", table, 3, out)) << c.name;
        // After a refusal the output is not examined, so callers should not count on its contents.
        if (c.result != AddDeviceCredentialResult::kBuilt)
            continue;
        EXPECT_STREQ("Net", out.Ssid) << c.name;
        EXPECT_EQ(c.auth, out.Authentication) << c.name;
        EXPECT_EQ(c.enc, out.Encryption) << c.name;
        EXPECT_EQ(c.networkKey, out.Key) << c.name;
        EXPECT_EQ(c.wepKey, Field(out.WepKeyText[0], sizeof out.WepKeyText[0])) << c.name;
        EXPECT_EQ(0, out.WepKeyText[1][0]) << c.name;
        EXPECT_EQ(c.keyIndex, out.DefaultKeyIndex) << c.name;
        EXPECT_EQ(0u, out.WepKeyLength) << c.name;
    }
}

// An empty table and a table without a match behave alike: the result is still kBuilt, with the
// SSID filled in and the security values and key zero. A caller therefore cannot tell from the
// result alone that no profile was found.
TEST(RegistrarAddDevice, WithoutAStoredProfileOnlyTheSsid) {
    const ProfileRecord table[1] = {Profile("Other")};
    for (int count : {0, 1}) {
        WpsCredential out;
        std::memset(&out, 0xAB, sizeof out);
        EXPECT_EQ(AddDeviceCredentialResult::kBuilt, BuildAddDeviceCredential("Net", table, count, out));
        EXPECT_STREQ("Net", out.Ssid);
        EXPECT_EQ(0u, out.Authentication);
        EXPECT_EQ(0u, out.Encryption);
        EXPECT_EQ(0, out.Key[0]);
    }
}

} // namespace
