// The access-point profile from the wizard's answers: the checks, the flags, WEP keys and the
// WPA codes, with the rest of the loaded record kept.
#include "current/pages/mode_profile_answers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Gives a record whose fields show what applying the answers changes. The SSID and the 802.1X bit
// must be replaced, while the profile name and the infrastructure bit must survive.
ProfileRecord Loaded() {
    ProfileRecord record{};
    std::strcpy(record.ProfileName, "Access Point Mode");
    std::strcpy(record.Ssid, "old network");
    record.Flags.Bits = ProfileFlags::kDot1xMask | ProfileFlags::kInfrastructureMask;
    // A non-zero fill lets the tests tell a key left alone (still 0x77) from a slot whose unused
    // tail was cleared to 0.
    std::memset(record.WepKey, 0x77, sizeof record.WepKey);
    return record;
}

// Leaves fourKeys and wepKeys at their defaults, so the answers describe a single key. A test that
// needs four keys sets both fields afterwards.
ModeProfileAnswers Answers(uint32_t cipher, uint32_t authentication, const std::string& key) {
    ModeProfileAnswers answers;
    answers.ssid = "sv-ap";
    answers.channel = 6;
    answers.cipher = cipher;
    answers.authentication = authentication;
    answers.key = key;
    return answers;
}

TEST(ModeProfileAnswers, Checks) {
    struct Case {
        uint32_t cipher;
        std::string key;
        ModeProfileCheck check;
    };
    // A WEP key has 10 or 26 hex digits, so 9 and 28 fail by length and the G fails by character.
    // A WPA passphrase has 8 to 63 characters; at exactly 64 it must be hex, which is why 64 times
    // 'a' passes and 64 times 'p' does not.
    const Case kCases[] = {
        {kCipherNone, "", ModeProfileCheck::kOk},
        {kCipherWep, "0123456789", ModeProfileCheck::kOk},
        {kCipherWep, "0123456789ABCDEF0123456789", ModeProfileCheck::kOk},
        {kCipherWep, "012345678", ModeProfileCheck::kBadWepKey},
        {kCipherWep, "012345678G", ModeProfileCheck::kBadWepKey},
        {kCipherWep, "0123456789ABCDEF012345678901", ModeProfileCheck::kBadWepKey},
        {kCipherTkip, "1234567", ModeProfileCheck::kBadPassphrase},
        {kCipherTkip, "12345678", ModeProfileCheck::kOk},
        {kCipherAes, std::string(63, 'p'), ModeProfileCheck::kOk},
        {kCipherAes, std::string(64, 'a'), ModeProfileCheck::kOk},
        {kCipherAes, std::string(64, 'p'), ModeProfileCheck::kBadPassphrase},
        {kCipherAes, std::string(65, 'a'), ModeProfileCheck::kBadPassphrase},
    };
    // Authentication stays open even for TKIP and AES, so the cipher and the key alone decide
    // these results.
    for (const Case& c : kCases)
        EXPECT_EQ(c.check, CheckModeProfileAnswers(Answers(c.cipher, kAuthOpen, c.key))) << c.key;
    ModeProfileAnswers longSsid = Answers(kCipherNone, kAuthOpen, "");
    longSsid.ssid = std::string(33, 's');
    EXPECT_EQ(ModeProfileCheck::kSsidTooLong, CheckModeProfileAnswers(longSsid));
    // Takes the SSID from 33 characters to 32, the longest one accepted.
    longSsid.ssid.pop_back();
    EXPECT_EQ(ModeProfileCheck::kOk, CheckModeProfileAnswers(longSsid));
    // The single key is empty here, so a passing check shows that only the four keys are looked at
    // once fourKeys is set.
    ModeProfileAnswers four = Answers(kCipherWep, kAuthShared, "");
    four.fourKeys = true;
    for (std::string& key : four.wepKeys)
        key = "0A1B2C3D4E";
    EXPECT_EQ(ModeProfileCheck::kOk, CheckModeProfileAnswers(four));
    // 26 digits would be valid alone, but the other three keys have 10. All four must have the
    // same length.
    four.wepKeys[3] = "0123456789ABCDEF0123456789";
    EXPECT_EQ(ModeProfileCheck::kBadWepKey, CheckModeProfileAnswers(four));
}

TEST(ModeProfileAnswers, OpenWithoutCipherClearsPrivacyAndKeepsKeys) {
    ProfileRecord record = Loaded();
    // Loaded() sets just the 802.1X and infrastructure bits, so privacy is turned on here to give
    // the call something to clear.
    record.Flags.SetPrivacy(true);
    ApplyModeProfileAnswers(Answers(kCipherNone, kAuthOpen, ""), record);
    EXPECT_FALSE(record.Flags.Privacy());
    EXPECT_FALSE(record.Flags.Dot1x());
    EXPECT_TRUE(record.Flags.Infrastructure());
    EXPECT_STREQ("sv-ap", record.Ssid);
    EXPECT_EQ(6, record.Channel);
    // The last byte of the last slot still holds the fill, so choosing no cipher does not erase
    // stored keys.
    EXPECT_EQ(0x77, record.WepKey[3][15]);
    EXPECT_STREQ("Access Point Mode", record.ProfileName);
}

TEST(ModeProfileAnswers, WepOneKeyOf26DigitsFillsFourEqualKeys) {
    ProfileRecord record = Loaded();
    ApplyModeProfileAnswers(Answers(kCipherWep, kAuthOpen, "0102030405060708090A0B0C0D"), record);
    // 26 hex digits make 13 bytes, two digits to a byte.
    const uint8_t expected[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(13, record.WepKeyLength[slot]) << slot;
        EXPECT_EQ(0, std::memcmp(expected, record.WepKey[slot], 13)) << slot;
        // Byte 13 is the first one past the key. It held 0x77 before, so 0 here means the old
        // contents do not linger behind a shorter key.
        EXPECT_EQ(0, record.WepKey[slot][13]) << slot;
    }
    EXPECT_EQ(0, record.DefaultKeyIndex);
    EXPECT_TRUE(record.Flags.Privacy());
    EXPECT_EQ(kCipherWep, record.Flags.Cipher());
}

// Applies answers twice to the same record, so the second half also proves that four separate keys
// replace the four equal copies left by the first.
TEST(ModeProfileAnswers, WepOneKeyOf10DigitsAndFourKeys) {
    ProfileRecord record = Loaded();
    ApplyModeProfileAnswers(Answers(kCipherWep, kAuthShared, "0A0B0C0D0E"), record);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(5, record.WepKeyLength[slot]);
    EXPECT_EQ(0x0E, record.WepKey[2][4]);
    ModeProfileAnswers four = Answers(kCipherWep, kAuthShared, "");
    four.fourKeys = true;
    // Each key is eight zeros, the digit slot + 1 and a final 0. Slot 2 gets "0000000030", whose
    // last byte is 0x30 = 48 = (2 + 1) * 16.
    for (int slot = 0; slot < 4; ++slot)
        four.wepKeys[slot] = std::string(8, '0') + static_cast<char>('1' + slot) + "0";
    ApplyModeProfileAnswers(four, record);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(5, record.WepKeyLength[slot]);
        EXPECT_EQ((slot + 1) * 16, record.WepKey[slot][4]) << slot;
    }
    EXPECT_EQ(kAuthShared, record.Flags.Authentication());
}

// A cipher is stored in two encodings, a code in CipherCode and a bit value in the flags, and both
// must name the same cipher. Both CipherCode entries receive the same code.
TEST(ModeProfileAnswers, WpaCodes) {
    struct Case {
        uint32_t cipher;
        uint32_t authentication;
        int32_t cipherCode;
        uint32_t cipherBits;
        int32_t keyMgmt;
    };
    const Case kCases[] = {
        {kCipherTkip, kAuthWpaPsk, kCipherCodeTkip, kCipherTkip, kKeyMgmtWpaPsk},
        {kCipherAes, kAuthWpaPsk, kCipherCodeAes, kCipherAes, kKeyMgmtWpaPsk},
        {kCipherTkip, kAuthWpa2Psk, kCipherCodeTkip, kCipherTkip, kKeyMgmtWpa2Psk},
        {kCipherAes, kAuthWpa2Psk, kCipherCodeAes, kCipherAes, kKeyMgmtWpa2Psk},
    };
    for (const Case& c : kCases) {
        ProfileRecord record = Loaded();
        ApplyModeProfileAnswers(Answers(c.cipher, c.authentication, "passphrase1"), record);
        EXPECT_EQ(kWpaDataFilled, record.WpaDataFlag);
        EXPECT_EQ(c.cipherCode, record.CipherCode[0]);
        EXPECT_EQ(c.cipherCode, record.CipherCode[1]);
        EXPECT_EQ(c.cipherBits, record.Flags.Cipher());
        EXPECT_EQ(c.keyMgmt, record.KeyMgmtCode);
        EXPECT_STREQ("passphrase1", record.Passphrase);
        // The length counts the characters without the terminating null.
        EXPECT_EQ(11, record.PassphraseLength);
        EXPECT_EQ(c.authentication, record.Flags.Authentication());
    }
}

} // namespace
