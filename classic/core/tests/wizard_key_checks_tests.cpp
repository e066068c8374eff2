// The key page's checks and the preparation of typed WEP keys.
#include "classic/core/wizard_key_checks.h"

#include <gtest/gtest.h>

namespace {

// Uses "Open" as the encryption, which is no WPA cipher text, so the pre-shared length check stays
// out of the WEP cases. Keys left out are empty and count as zeros of the key size.
KeyPageEntries Wep(WepKeySize size, const char* transmit, const char* k1, const char* k2 = "",
                   const char* k3 = "", const char* k4 = "") {
    KeyPageEntries entries;
    entries.security = "WEP";
    entries.encryption = "Open";
    entries.keySize = size;
    entries.transmitKey = transmit;
    entries.keys[0] = k1;
    entries.keys[1] = k2;
    entries.keys[2] = k3;
    entries.keys[3] = k4;
    return entries;
}

// TKIP is what brings in the length check of 8 to 63 characters, in CheckKeyPage and in
// PrepareWepKeys alike.
KeyPageEntries Psk(const std::string& key) {
    KeyPageEntries entries;
    entries.security = "WPA-PSK";
    entries.encryption = "TKIP";
    entries.transmitKey = "3"; // ignored: a pre-shared key is key 1
    entries.keys[0] = key;
    return entries;
}

// A verdict names a label number, or has 0 and a text that names the wrong key. An empty transmit
// key is refused before the lengths are looked at, so choosing key 2 with only key 1 typed gives
// 15, although an empty key that isn't chosen passes.
TEST(WizardKeyChecksTest, CheckKeyPageTable) {
    const auto b64 = WepKeySize::k64Bits;
    const auto b128 = WepKeySize::k128Bits;
    struct Case {
        const char* what;
        KeyPageEntries entries;
        bool ok;
        int message;
        const char* text;
    } cases[] = {
        {"5 ASCII and three empty keys", Wep(b64, "1", "abcde"), true, 0, ""},
        {"lower-case hex passes", Wep(b64, "1", "1a2b3c4d5e"), true, 0, ""},
        {"G in a 10-digit key", Wep(b64, "1", "1A2B3C4D5G"), false, 16, ""},
        {"wrong 64-bit length names the key", Wep(b64, "1", "abcde", "abcd"), false, 0,
         "The length of Key2 should be 5 ASCII or 10 Hex format characters.Please re-enter Key2."},
        {"12 characters at 128 bits", Wep(b128, "1", "abcdefghijklm", "", "abcdefghijkl"), false, 19, ""},
        {"26 non-hex at 128 bits", Wep(b128, "1", std::string(25, 'A').append("x").c_str()), false, 18, ""},
        {"13 ASCII at 128 bits", Wep(b128, "1", "abcdefghijklm"), true, 0, ""},
        {"empty transmit key 2", Wep(b64, "2", "abcde"), false, 15, ""},
        {"empty WEP key 1", Wep(b64, "1", ""), false, 15, ""},
        {"empty pre-shared key", Psk(""), false, 14, ""},
        {"7-character pre-shared key", Psk("1234567"), false, 20, ""},
        {"8-character pre-shared key", Psk("12345678"), true, 0, ""},
        {"63-character pre-shared key", Psk(std::string(63, 'k')), true, 0, ""},
        {"64-character pre-shared key", Psk(std::string(64, 'a')), false, 20, ""},
    };
    for (const Case& c : cases) {
        const KeyVerdict verdict = CheckKeyPage(c.entries);
        EXPECT_EQ(verdict.ok, c.ok) << c.what;
        EXPECT_EQ(verdict.message, c.message) << c.what;
        EXPECT_EQ(verdict.text, c.text) << c.what;
    }
}

// The conversion writes a character's code as two digits: 'a' is 0x61, so "abcde" becomes
// 6162636465.
TEST(WizardKeyChecksTest, PrepareFillsZerosAndConvertsAscii) {
    const PreparedKeys prepared = PrepareWepKeys(Wep(WepKeySize::k64Bits, "1", "abcde"));
    ASSERT_TRUE(prepared.verdict.ok);
    EXPECT_EQ(prepared.keys[0], "6162636465");
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(prepared.keys[i], "0000000000");
        EXPECT_EQ(prepared.edits[i], "0000000000");
    }
    EXPECT_EQ(prepared.edits[0], "6162636465"); // the transmit key shows its hexadecimal text
    // Lengths are taken before the zeros are filled in, so a filled key of ten zeros still reports
    // 0.
    const int typed[4] = {5, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(prepared.typedLengths[i], typed[i]);
    EXPECT_EQ(prepared.transmitIndex, 0);
}

// Six characters fit neither 5 nor 10, and five fit neither 13 nor 26; the two key sizes have
// their own messages. "short" has 5 characters, under the pre-shared minimum of 8.
TEST(WizardKeyChecksTest, PrepareRefusesLengthsAndShortKeys) {
    struct Case {
        KeyPageEntries entries;
        int message;
    } cases[] = {
        {Wep(WepKeySize::k64Bits, "1", "abcdef"), 21},
        {Wep(WepKeySize::k128Bits, "1", "abcde"), 22},
        {Psk("short"), 23},
    };
    for (const Case& c : cases) {
        const PreparedKeys prepared = PrepareWepKeys(c.entries);
        EXPECT_FALSE(prepared.verdict.ok);
        EXPECT_EQ(prepared.verdict.message, c.message);
    }
    // The zeros of the keys before the failing one are already in their edits.
    const PreparedKeys failed = PrepareWepKeys(Wep(WepKeySize::k64Bits, "1", "abcde", "", "abc"));
    EXPECT_EQ(failed.edits[1], "0000000000");
}

TEST(WizardKeyChecksTest, PreSharedKeyPassesAsTyped) {
    KeyPageEntries entries = Psk("correct horse");
    // The preparation goes by the typed number for this type too. With the helper's "3" the chosen
    // key would be empty and the four edits would be cleared, so key 1 is chosen to see its text
    // kept.
    entries.transmitKey = "1";
    const PreparedKeys prepared = PrepareWepKeys(entries);
    ASSERT_TRUE(prepared.verdict.ok);
    EXPECT_EQ(prepared.keys[0], "correct horse");
    EXPECT_EQ(prepared.edits[0], "correct horse");
}

} // namespace
