/*
 * Checks how a credential received over WPS becomes a stored profile record, and how a free
 * profile name is chosen. A zeroed credential is built, converted under one of the forms, and the
 * record's flags, codes and key bytes are compared with fixed values. The refusal cases also look
 * at the record afterwards, because a rejected credential must not leave usable key material in
 * it. Names are tested separately against a table of profiles.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/hex_text.h"
#include "current/engine/wps/wps_credential_profile.h"

namespace {

// Copying one byte less than each field into a zeroed structure keeps both texts terminated. The
// WEP texts and the key index stay zero until a test sets them.
WpsCredential Credential(const char* ssid, uint32_t authentication, uint32_t encryption,
                         const char* key = "") {
    WpsCredential c{};
    std::strncpy(c.Ssid, ssid, sizeof c.Ssid - 1);
    c.Authentication = authentication;
    c.Encryption = encryption;
    std::strncpy(c.Key, key, sizeof c.Key - 1);
    return c;
}

// The expected strings are lower-case, so the last argument has to select lower-case digits even
// when the key was given in upper case.
std::string Hex(const uint8_t* bytes, size_t count) {
    return BytesToHex(bytes, count, true);
}

// Mixes both letter cases on purpose: the decoder must accept either, and the expected PMK is the
// same 32 bytes in lower case.
const char kHex64[] = "00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF";

TEST(WpsCredentialProfile, OpenNetworkHasNoKeys) {
    ProfileRecord r;
    // The record starts out dirty, so the memcmp below fails if the conversion leaves even one
    // byte unwritten.
    std::memset(&r, 0x5A, sizeof r);
    ASSERT_EQ(WpsCredentialRefusal::kNone,
              WpsCredentialToProfile(Credential("CafeFree", kWpsAuthOpen, kWpsEncryptNone),
                                     WpsCredentialForm::Dialog, r));
    EXPECT_EQ(0x0008u, r.Flags.Bits);
    EXPECT_STREQ("CafeFree", r.ProfileName);
    EXPECT_STREQ("CafeFree", r.Ssid);
    ProfileRecord expected{};
    std::memcpy(expected.ProfileName, "CafeFree", 8);
    std::memcpy(expected.Ssid, "CafeFree", 8);
    expected.Flags.Bits = 0x0008;
    EXPECT_EQ(0, std::memcmp(&expected, &r, sizeof r)) << "every other field zero";
}

TEST(WpsCredentialProfile, WepKeysBecomeSlotsOfTheirLength) {
    struct Case {
        const char* name;
        uint32_t authentication;
        uint32_t index;
        int slot;
        const char* text;
        uint16_t length;
        const char* bytes;
        uint32_t flags;
    };
    // Digits become half as many bytes: 10 give 5 and 26 give 13. The flags of the open and shared
    // rows differ only in bit 0x0002, so that bit follows the authentication.
    const Case kCases[] = {
        {"open, 10 digits in slot 1", kWpsAuthOpen, 1, 1, "0102030405", 5, "0102030405", 0x0409},
        {"shared, 26 digits", kWpsAuthShared, 0, 0, "0102030405060708090A0B0C0D", 13,
         "0102030405060708090a0b0c0d", 0x040B},
        {"index 3, lower-case", kWpsAuthOpen, 3, 3, "a1b2c3d4e5", 5, "a1b2c3d4e5", 0x0409},
    };
    for (const Case& c : kCases) {
        WpsCredential credential = Credential("OldHome", c.authentication, kWpsEncryptWep);
        credential.DefaultKeyIndex = c.index;
        // No terminator is copied; the zeroed credential supplies it.
        std::memcpy(credential.WepKeyText[c.slot], c.text, std::strlen(c.text));
        ProfileRecord r;
        ASSERT_EQ(WpsCredentialRefusal::kNone,
                  WpsCredentialToProfile(credential, WpsCredentialForm::Dialog, r))
            << c.name;
        EXPECT_EQ(c.flags, r.Flags.Bits) << c.name;
        EXPECT_EQ(c.index, r.DefaultKeyIndex) << c.name;
        // Slots without text must report length 0, so a single key never appears under another
        // index.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(i == c.slot ? c.length : 0, r.WepKeyLength[i]) << c.name << " slot " << i;
        EXPECT_EQ(c.bytes, Hex(r.WepKey[c.slot], c.length)) << c.name;
        EXPECT_EQ(0, r.PassphraseLength) << c.name;
    }
}

TEST(WpsCredentialProfile, BadWepKeysAreRefused) {
    struct Case {
        const char* text;
        WpsCredentialRefusal refusal;
    };
    // The first text has a valid length of 10 and fails only on its letters. The other two are
    // pure hex but have 12 and 4 digits, neither 10 nor 26.
    const Case kCases[] = {
        {"01020304XY", WpsCredentialRefusal::kWepKeyNotHex},
        {"010203040506", WpsCredentialRefusal::kWepKeyLength},
        {"0102", WpsCredentialRefusal::kWepKeyLength},
    };
    for (const Case& c : kCases) {
        WpsCredential credential = Credential("OldHome", kWpsAuthOpen, kWpsEncryptWep);
        // Slot 0 is valid and is the default, while the bad text sits in slot 2. One malformed
        // slot therefore refuses the whole credential, even if it is not the slot in use.
        std::memcpy(credential.WepKeyText[0], "0102030405", 10);
        std::memcpy(credential.WepKeyText[2], c.text, std::strlen(c.text));
        ProfileRecord r;
        EXPECT_EQ(c.refusal, WpsCredentialToProfile(credential, WpsCredentialForm::Dialog, r)) << c.text;
        EXPECT_EQ(0u, r.Flags.Bits) << c.text;
        // Slot 0 could have been converted before slot 2 failed, so this catches a partly filled
        // record.
        EXPECT_EQ(0, r.WepKeyLength[0]) << "no key left behind: " << c.text;
    }
}

TEST(WpsCredentialProfile, PreSharedKeys) {
    struct Case {
        const char* name;
        const char* ssid;
        uint32_t authentication;
        uint32_t encryption;
        const char* key;
        WpsCredentialRefusal refusal;
        uint32_t flags;
        int32_t keyMgmt;
        int32_t cipherCode;
        const char* pmk; // null: zero
    };
    const char* const kZero = nullptr;
    // A passphrase is stretched with the SSID into the PMK, so "password" on "IEEE" gives the same
    // 32 bytes under TKIP and AES. A 64-character key is decoded as the PMK itself, and one bad
    // digit refuses it. The last two rows pin the unknown values: an unknown authentication still
    // derives the PMK but sets no key management or cipher code, while an unknown encryption sets
    // the codes but leaves the PMK zero.
    const Case kCases[] = {
        {"802.11i vector", "IEEE", kWpsAuthWpa2Psk, kWpsEncryptAes, "password", WpsCredentialRefusal::kNone,
         0x0C0F, kKeyMgmtWpa2Psk, kCipherCodeAes,
         "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e"},
        {"64 hex digits", "IEEE", kWpsAuthWpa2Psk, kWpsEncryptAes, kHex64, WpsCredentialRefusal::kNone,
         0x0C0F, kKeyMgmtWpa2Psk, kCipherCodeAes,
         "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"},
        {"64 characters, one not hex", "IEEE", kWpsAuthWpa2Psk, kWpsEncryptAes,
         "00112233445566778899aabbccddeeff00112233445566778899aabbccddeefg",
         WpsCredentialRefusal::kNetworkKeyNotHex, 0, 0, 0, kZero},
        {"WPA-PSK TKIP", "IEEE", kWpsAuthWpaPsk, kWpsEncryptTkip, "password", WpsCredentialRefusal::kNone,
         0x080D, kKeyMgmtWpaPsk, kCipherCodeTkip,
         "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e"},
        {"encryption 12 derives", "IEEE", kWpsAuthWpaPsk, kWpsEncryptTkip | kWpsEncryptAes, "password",
         WpsCredentialRefusal::kNone, 0x080D, kKeyMgmtWpaPsk, kCipherCodeTkip,
         "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e"},
        {"short passphrase", "IEEE", kWpsAuthWpa2Psk, kWpsEncryptAes, "pass",
         WpsCredentialRefusal::kNetworkKeyLength, 0, 0, 0, kZero},
        {"unknown authentication", "IEEE", 0x40, kWpsEncryptAes, "password", WpsCredentialRefusal::kNone,
         0x0009, 0, 0, "f42c6fc52df0ebef9ebb4b90b38a5f902e83fe1b135a70e23aed762e9710a12e"},
        {"unknown encryption: no key", "IEEE", kWpsAuthWpa2Psk, 0x10, "password", WpsCredentialRefusal::kNone,
         0x0C0F, kKeyMgmtWpa2Psk, kCipherCodeAes, kZero},
    };
    for (const Case& c : kCases) {
        ProfileRecord r;
        ASSERT_EQ(c.refusal, WpsCredentialToProfile(Credential(c.ssid, c.authentication, c.encryption, c.key),
                                                    WpsCredentialForm::Dialog, r))
            << c.name;
        EXPECT_EQ(c.flags, r.Flags.Bits) << c.name;
        EXPECT_EQ(c.keyMgmt, r.KeyMgmtCode) << c.name;
        EXPECT_EQ(c.cipherCode, r.CipherCode[0]) << c.name;
        EXPECT_EQ(c.cipherCode, r.CipherCode[1]) << c.name;
        // A null expectation stands for 32 zero bytes, written as 64 '0' characters.
        EXPECT_EQ(c.pmk ? c.pmk : std::string(64, '0'), Hex(r.Pmk, sizeof r.Pmk)) << c.name;
        if (c.refusal == WpsCredentialRefusal::kNone) {
            // The text is kept as entered, even when it is 64 hex digits and already decoded into
            // the PMK.
            EXPECT_STREQ(c.key, r.Passphrase) << c.name;
            EXPECT_EQ(static_cast<int32_t>(std::strlen(c.key)), r.PassphraseLength) << c.name;
            EXPECT_EQ(kWpaDataFilled, r.WpaDataFlag) << c.name;
        } else {
            // After a refusal the flags, codes and PMK checked above must be zero as well, since
            // those rows expect 0 throughout.
            EXPECT_EQ(0, r.PassphraseLength) << c.name;
        }
    }
}

// The cipher each form picks for the pre-shared-key families.
TEST(WpsCredentialProfile, CipherByForm) {
    struct Case {
        WpsCredentialForm form;
        uint32_t authentication;
        uint32_t encryption;
        uint32_t cipher;
    };
    // The forms part ways when the credential offers TKIP and AES together. Dialog then takes TKIP
    // for WPA-PSK and AES for WPA2-PSK, whereas the Registrar row for WPA-PSK and the SimpleConfig
    // row for WPA2-PSK end with no cipher. A single offered cipher is taken as it is. Merging the
    // forms' rules would change these results.
    const Case kCases[] = {
        {WpsCredentialForm::Dialog, kWpsAuthWpaPsk, kWpsEncryptAes, kCipherAes},
        {WpsCredentialForm::Dialog, kWpsAuthWpaPsk, kWpsEncryptTkip | kWpsEncryptAes, kCipherTkip},
        {WpsCredentialForm::Dialog, kWpsAuthWpa2Psk, kWpsEncryptTkip, kCipherTkip},
        {WpsCredentialForm::Dialog, kWpsAuthWpa2Psk, kWpsEncryptTkip | kWpsEncryptAes, kCipherAes},
        {WpsCredentialForm::Skinned, kWpsAuthWpaPsk, kWpsEncryptTkip | kWpsEncryptAes, kCipherTkip},
        {WpsCredentialForm::Registrar, kWpsAuthWpaPsk, kWpsEncryptTkip | kWpsEncryptAes, kCipherNone},
        {WpsCredentialForm::Registrar, kWpsAuthWpa2Psk, kWpsEncryptTkip, kCipherTkip},
        {WpsCredentialForm::SimpleConfig, kWpsAuthWpaPsk, kWpsEncryptAes, kCipherAes},
        {WpsCredentialForm::SimpleConfig, kWpsAuthWpa2Psk, kWpsEncryptTkip | kWpsEncryptAes, kCipherNone},
    };
    for (const Case& c : kCases) {
        ProfileRecord r;
        // Even the rows that end with no cipher are accepted, so a caller cannot learn of a
        // missing cipher from the refusal value.
        ASSERT_EQ(
            WpsCredentialRefusal::kNone,
            WpsCredentialToProfile(Credential("Net", c.authentication, c.encryption, "password"), c.form, r));
        EXPECT_EQ(c.cipher, r.Flags.Cipher())
            << static_cast<int>(c.form) << " " << c.authentication << " " << c.encryption;
    }
}

TEST(WpsCredentialProfile, TextsAreBoundedByTheirFields) {
    WpsCredential credential = Credential("", kWpsAuthWpa2Psk, kWpsEncryptAes);
    std::memset(credential.Ssid, 'S', sizeof credential.Ssid); // 33 bytes, no terminator
    std::memset(credential.Key, 'a', sizeof credential.Key);   // 65 bytes, no terminator
    // Only the first 64 of the 65 bytes count as the key. With 'Z' among them the length is still
    // right for a PMK, so the refusal is about hex and not about length.
    credential.Key[0] = 'Z';                                   // not hex: refused as a PMK
    ProfileRecord r;
    EXPECT_EQ(WpsCredentialRefusal::kNetworkKeyNotHex,
              WpsCredentialToProfile(credential, WpsCredentialForm::Dialog, r));
    credential.Key[0] = 'a';
    ASSERT_EQ(WpsCredentialRefusal::kNone, WpsCredentialToProfile(credential, WpsCredentialForm::Dialog, r));
    EXPECT_EQ(64, r.PassphraseLength);
    EXPECT_EQ(std::string(64, 'a'), r.Passphrase);
    EXPECT_EQ(std::string(32, 'S'), r.Ssid);
    EXPECT_EQ(std::string(32, 'S'), r.ProfileName);
    // Sixty-four 'a' digits decode to 32 bytes of 0xAA, which print as the same 64 letters.
    EXPECT_EQ(std::string(64, 'a'), Hex(r.Pmk, sizeof r.Pmk));
}

TEST(WpsCredentialProfile, ProfileNamePicksTheFirstFreeNumber) {
    ProfileRecord table[kWpsProfileNameCount + 1] = {};
    // Numbers 00, 01 and 03 are taken, out of step with their table positions, so the answer 02
    // has to come from comparing names and not from the row index or the count.
    std::strcpy(table[0].ProfileName, "WpsProfile_00");
    std::strcpy(table[1].ProfileName, "HomeNet-AES");
    std::strcpy(table[2].ProfileName, "WpsProfile_01");
    std::strcpy(table[3].ProfileName, "WpsProfile_03");
    char name[sizeof ProfileRecord::ProfileName] = "untouched";
    ASSERT_TRUE(PickWpsProfileName(table, 4, name));
    EXPECT_STREQ("WpsProfile_02", name);
    // Takes every number, so the next pick has to fail.
    for (int n = 0; n < kWpsProfileNameCount; ++n)
        std::snprintf(table[n].ProfileName, sizeof table[n].ProfileName, "WpsProfile_%02d", n);
    std::strcpy(name, "untouched");
    EXPECT_FALSE(PickWpsProfileName(table, kWpsProfileNameCount, name));
    // On failure the caller's buffer keeps its old text, so the return value must be checked
    // before the name is used.
    EXPECT_STREQ("untouched", name);
    // Freeing one number in the middle makes 57 the only possible answer.
    std::strcpy(table[57].ProfileName, "Other");
    ASSERT_TRUE(PickWpsProfileName(table, kWpsProfileNameCount, name));
    EXPECT_STREQ("WpsProfile_57", name);
}

} // namespace
