// The wizard's record for each security choice, the pre-shared key's bounds and the channel text.
#include "classic/core/wizard_record_build.h"

#include "common/sha1.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The derivation takes the SSID as bytes, hence the cast. The build calls it through PasswordHash,
// so a test can compare the record with a direct call of the same function.
const PasswordHash kHash = [](const char* passphrase, int length, const char* ssid, int ssidLength,
                              uint8_t out[32]) {
    DerivePskFromPassphrase(passphrase, length, reinterpret_cast<const uint8_t*>(ssid), ssidLength, out);
};

// Entries complete enough to build, so a case changes just what it is about. "password" has 8
// characters, the shortest pre-shared key accepted.
WizardEntries Entries(const char* security, const char* encryption = "", const char* encryption2 = "") {
    WizardEntries entries;
    entries.profileName = "Home";
    entries.ssid = "HomeNet";
    entries.channelText = "6";
    entries.transmitKey = "1";
    entries.security = security;
    entries.encryption = encryption;
    entries.encryption2 = encryption2;
    entries.keys[0] = "password";
    return entries;
}

// The pre-shared types take their cipher from the first encryption text, the 802.1X types from the
// second. Plain "802.1x" gets no WPA codes, so its last three values stay 0, and its
// authentication 2 equals that of WPA-PSK; the dot1x flag tells them apart. DISABLE returns before
// privacy is set.
TEST(WizardRecordBuildTest, SecurityTable) {
    struct Case {
        WizardEntries entries;
        bool privacy;
        uint32_t authentication, cipher;
        bool dot1x;
        uint32_t kind;
        int32_t cipherCode, keyManagement, wpaData;
    } cases[] = {
        {Entries("DISABLE"), false, 0, 0, false, 0, 0, 0, 0},
        {Entries("WPA-PSK", "TKIP"), true, 2, 2, false, 0, 4, 4, 2},
        {Entries("WPA-None", "TKIP"), true, 2, 2, false, 0, 4, 4, 2},
        {Entries("WPA2-PSK", "AES"), true, 3, 3, false, 0, 0x10, 0x40, 2},
        {Entries("WPA", "", "TKIP"), true, 0, 2, true, 0, 4, 2, 2},
        {Entries("WPA2", "", "AES"), true, 1, 3, true, 1, 0x10, 0x20, 2},
        {Entries("802.1x", "", "WEP"), true, 2, 1, true, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ProfileRecord record{};
        ASSERT_TRUE(BuildWizardRecord(c.entries, kHash, record).ok) << c.entries.security;
        EXPECT_EQ(record.Flags.Privacy(), c.privacy) << c.entries.security;
        EXPECT_EQ(record.Flags.Authentication(), c.authentication) << c.entries.security;
        EXPECT_EQ(record.Flags.Cipher(), c.cipher) << c.entries.security;
        EXPECT_EQ(record.Flags.Dot1x(), c.dot1x) << c.entries.security;
        EXPECT_EQ(record.Flags.Dot1xKind(), c.kind) << c.entries.security;
        EXPECT_EQ(record.CipherCode[0], c.cipherCode) << c.entries.security;
        EXPECT_EQ(record.CipherCode[1], c.cipherCode) << c.entries.security;
        EXPECT_EQ(record.KeyMgmtCode, c.keyManagement) << c.entries.security;
        EXPECT_EQ(record.WpaDataFlag, c.wpaData) << c.entries.security;
        EXPECT_TRUE(record.Flags.Infrastructure());
        EXPECT_STREQ(record.ProfileName, "Home");
        EXPECT_STREQ(record.Ssid, "HomeNet");
        EXPECT_EQ(record.Channel, 6);
    }
}

TEST(WizardRecordBuildTest, PreSharedKeyAndItsDerivedKey) {
    ProfileRecord record{};
    ASSERT_TRUE(BuildWizardRecord(Entries("WPA-PSK", "TKIP"), kHash, record).ok);
    EXPECT_STREQ(record.Passphrase, "password");
    EXPECT_EQ(record.PassphraseLength, 8);
    uint8_t expected[32];
    // The SSID length is 7, the same as the build measures on the SSID stored in the record; a
    // different length would give another key.
    DerivePskFromPassphrase("password", 8, reinterpret_cast<const uint8_t*>("HomeNet"), 7, expected);
    EXPECT_EQ(std::memcmp(record.Pmk, expected, 32), 0);

    // Both sides of the range 8 to 63: 7 characters give message 27 and 64 give 29, under title 5.
    // The record can be reused, since a build that passes the name checks starts it from zero.
    struct Case {
        std::string key;
        bool ok;
        int message;
    } cases[] = {{"1234567", false, 27}, {std::string(63, 'k'), true, 0}, {std::string(64, 'k'), false, 29}};
    for (const Case& c : cases) {
        WizardEntries entries = Entries("WPA2-PSK", "AES");
        entries.keys[0] = c.key;
        const BuildVerdict verdict = BuildWizardRecord(entries, kHash, record);
        EXPECT_EQ(verdict.ok, c.ok) << c.key.size();
        EXPECT_EQ(verdict.message, c.message) << c.key.size();
        if (!c.ok)
            EXPECT_EQ(verdict.title, 5);
        else
            EXPECT_EQ(record.PassphraseLength, 63);
    }
}

// Ten hexadecimal digits and the prepared form of five ASCII characters both decode to 5 bytes.
// The stored length stays the typed one, 10 or 5, and is 0 for a key that was left empty and
// filled with zeros.
TEST(WizardRecordBuildTest, WepKeysKeepTheirTypedLengths) {
    WizardEntries entries = Entries("WEP", "Shared");
    entries.keys[0] = "1A2B3C4D5E";
    entries.keys[1] = "6162636465"; // "abcde" after the preparation
    entries.keys[2] = "0000000000";
    entries.keys[3] = "0000000000";
    const int typed[4] = {10, 5, 0, 0};
    std::memcpy(entries.typedKeyLengths, typed, sizeof(typed));
    // Transmit keys count from 1 in the entries and from 0 in the record, so "2" becomes index 1.
    entries.transmitKey = "2";
    ProfileRecord record{};
    ASSERT_TRUE(BuildWizardRecord(entries, kHash, record).ok);
    EXPECT_EQ(record.Flags.Authentication(), 1u);
    EXPECT_EQ(record.Flags.Cipher(), 1u);
    EXPECT_EQ(record.DefaultKeyIndex, 1);
    const uint8_t key0[5] = {0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    const uint8_t key1[5] = {'a', 'b', 'c', 'd', 'e'};
    EXPECT_EQ(std::memcmp(record.WepKey[0], key0, 5), 0);
    EXPECT_EQ(std::memcmp(record.WepKey[1], key1, 5), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(record.WepKeyLength[i], typed[i]);
}

TEST(WizardRecordBuildTest, Dot1xNamesAndInnerMethod) {
    WizardEntries entries = Entries("WPA2", "", "AES");
    entries.eapType = "PEAP";
    entries.tunnelIndex = 1; // "MSCHAP-V2"
    entries.userName = "alice";
    entries.password = "secret";
    entries.certificateIndex = 1;
    ProfileRecord record{};
    ASSERT_TRUE(BuildWizardRecord(entries, kHash, record).ok);
    EXPECT_EQ(record.Flags.EapType(), uint32_t(kEapPeap));
    // List item 1 plus the offset of 2.
    EXPECT_EQ(record.Flags.PeapInner(), 3u);
    EXPECT_STREQ(record.EapUserName, "alice");
    EXPECT_STREQ(record.EapPassword, "secret");
    // The build doesn't write this field, so it keeps the zero from the clearing.
    EXPECT_EQ(record.EapCertificateText[0], '\0');

    // With TLS the inner method goes back to 0 in the same record, though tunnelIndex is still 1.
    entries.eapType = "TLS";
    ASSERT_TRUE(BuildWizardRecord(entries, kHash, record).ok);
    EXPECT_EQ(record.Flags.EapType(), uint32_t(kEapTls));
    EXPECT_EQ(record.Flags.PeapInner(), 0u);
    // certificateIndex is 1, so the second name is taken, and its 60 characters are cut to 49.
    StoreChosenCertificateName(record, {"first", std::string(60, 'n')});
    EXPECT_EQ(std::string(record.EapCertificateName), std::string(49, 'n'));
    record.EapCertificateIndex = 2;
    StoreChosenCertificateName(record, {"first"}); // not among them: unchanged
    EXPECT_EQ(std::string(record.EapCertificateName), std::string(49, 'n'));
}

// The profile name is checked before the SSID, and both before the channel is read. A channel text
// without a leading digit gives the fallback, here 7.
TEST(WizardRecordBuildTest, EmptyNamesAndChannelTexts) {
    WizardEntries entries = Entries("DISABLE");
    entries.profileName.clear();
    ProfileRecord record{};
    BuildVerdict verdict = BuildWizardRecord(entries, kHash, record);
    EXPECT_EQ(verdict.message, 24);
    EXPECT_EQ(verdict.title, 2);
    entries = Entries("DISABLE");
    entries.ssid.clear();
    EXPECT_EQ(BuildWizardRecord(entries, kHash, record).message, 25);

    struct Case {
        const char* text;
        int channel;
    } channels[] = {{"11", 11}, {"6", 6}, {"36", 36}, {"149", 149}, {"", 7}, {"x", 7}};
    for (const Case& c : channels)
        EXPECT_EQ(ChannelOfText(c.text, 7), c.channel) << c.text;
}

} // namespace
