// The wizard's rules without windows: keys, network names, summaries, the security lists, the
// TCP/IP texts, the station record of a surveyed network and the connection table.
#include "current/ezsetup/ez_setup_choices.h"
#include "current/ezsetup/ez_setup_keys.h"
#include "current/ezsetup/ez_setup_texts.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A stand-in for the driver library's passphrase functions: row i byte j = 0x10 * (i + 1) + j.
EzWepPassphrase FakePassphrase() {
    EzWepPassphrase p;
    // The passphrase is ignored, so the expected digits depend on the pattern alone. Of the 16
    // bytes in a row the key text uses the first five: row 0 gives 1011121314, row 3 gives
    // 4041424344.
    p.keys64 = [](const char*, uint8_t(*rows)[16]) {
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 16; ++j)
                rows[i][j] = static_cast<uint8_t>(0x10 * (i + 1) + j);
    };
    // Thirteen bytes, A0 to AC, make the 26 hex digits of the 128-bit case.
    p.key128 = [](const char*, uint8_t* key) {
        for (int j = 0; j < 13; ++j)
            key[j] = static_cast<uint8_t>(0xA0 + j);
    };
    return p;
}

// One key entry with its expected verdict; rows are filled by position.
struct KeyCase {
    const char* what;
    int cipher;
    bool ascii;
    // Matters only for a WEP passphrase, where 0 makes four 64-bit keys and 1 makes one 128-bit
    // key. An ASCII key is judged by its own length, so 13 characters pass with index 0.
    int lengthIndex;
    std::string key;
    EzKeyCheck check;
    std::string keyText; // after a passing check
};

// 64 is the boundary for TKIP and AES: exactly 64 characters must all be hex digits, 63 may be
// anything, and 65 is too long.
const std::string k64Hex(64, 'a');
const std::string k64NonHex(64, 'z');

// ASCII keys turn into the hex codes of their characters: "abcde" becomes 6162636465. TKIP and AES
// keys that pass are kept as typed.
const KeyCase kKeyCases[] = {
    {"ASCII 5 characters", 1, true, 1, "abcde", EzKeyCheck::kOk, "6162636465"},
    {"ASCII 13 characters whatever the length list", 1, true, 0, "ABCDEFGHIJKLM", EzKeyCheck::kOk,
     "4142434445464748494A4B4C4D"},
    {"ASCII 6 characters", 1, true, 0, "abcdef", EzKeyCheck::kAsciiLength, ""},
    {"ASCII empty", 1, true, 0, "", EzKeyCheck::kAsciiLength, ""},
    {"passphrase 64 bits: four keys", 1, false, 0, "x", EzKeyCheck::kOk,
     "(1)1011121314 (2)2021222324 (3)3031323334 (4)4041424344"},
    {"passphrase 128 bits: 26 digits", 1, false, 1, "", EzKeyCheck::kOk, "A0D4424FD1C54778A90FF25FB3"},
    {"TKIP 8 characters", 2, false, 0, "12345678", EzKeyCheck::kOk, "12345678"},
    {"AES 7 characters", 3, false, 0, "1234567", EzKeyCheck::kTooShort, ""},
    {"TKIP 64 hex digits", 2, false, 0, k64Hex, EzKeyCheck::kOk, k64Hex},
    {"TKIP 65 characters", 2, false, 0, k64Hex + "a", EzKeyCheck::kTooLong, ""},
    {"AES 64 non-hex characters", 3, false, 0, k64NonHex, EzKeyCheck::kNotHex64, ""},
    {"AES 63 characters of any kind", 3, false, 0, std::string(63, 'z'), EzKeyCheck::kOk,
     std::string(63, 'z')},
};

TEST(EzSetupKeys, ChecksAndKeyTexts) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.what);
        EzKeyAnswer answer;
        answer.keyBuffer = "kept";
        const EzKeyCheck check =
            MakeApKey({c.cipher, c.ascii, c.lengthIndex, c.key}, FakePassphrase(), answer);
        // Compared as integers so that a failure prints plain numbers.
        EXPECT_EQ(static_cast<int>(check), static_cast<int>(c.check));
        if (c.check == EzKeyCheck::kOk)
            EXPECT_EQ(EzKeyText(answer), c.keyText);
        else
            EXPECT_EQ(answer.keyBuffer, "kept"); // a refused key leaves the last answer
    }
}

TEST(EzSetupKeys, AsciiKeyLengthTextIsTheSystemsOwn) {
    EXPECT_STREQ(kEzAsciiLengthText, "ASCII key length error! It should be 5 or 13.");
}

TEST(EzSetupTexts, Summaries) {
    // Each label and value stands on its own line after a space, and an empty line separates the
    // pairs. The last value has no trailing space or line break.
    EXPECT_EQ(EzSummaryText({{"Network Name(SSID) :", "Home_AP"}, {"Network Key :", "12345678"}}),
              " Network Name(SSID) : \r\n Home_AP \r\n\r\n Network Key : \r\n 12345678");
    // An empty value keeps its line, which then holds just the two padding spaces, so the pairs
    // stay aligned.
    EXPECT_EQ(EzSummaryText({{"A", "1"}, {"B", ""}, {"C", "dev"}}),
              " A \r\n 1 \r\n\r\n B \r\n  \r\n\r\n C \r\n dev");
}

TEST(EzSetupTexts, NetworkNames) {
    EXPECT_EQ(DefaultApNetworkName("desk"), "desk_AP");
    // A name of 40 characters is cut to 32 and gets no suffix; 29 characters plus the three of
    // "_AP" fill the 32 exactly.
    EXPECT_EQ(DefaultApNetworkName(std::string(40, 'h')), std::string(32, 'h'));
    EXPECT_EQ(DefaultApNetworkName(std::string(29, 'h')), std::string(29, 'h') + "_AP");
    struct Case {
        std::string ssid;
        EzSsidCheck check;
    };
    // Only bytes from 0x80 up count as not ASCII, so the control character 0x7F passes.
    const Case cases[] = {{"", EzSsidCheck::kEmpty},
                          {"Home", EzSsidCheck::kOk},
                          {"Caf\xE9", EzSsidCheck::kNotAscii},
                          {std::string("a\x80"), EzSsidCheck::kNotAscii},
                          {"\x7F", EzSsidCheck::kOk}};
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(CheckApNetworkName(c.ssid)), static_cast<int>(c.check)) << c.ssid;
    EXPECT_STREQ(kEzSsidEmptyText, "SSID  empty !");
    // rfind with position 0 can match only at the start, so this checks the beginning of the text
    // and leaves the rest open.
    EXPECT_EQ(std::string(kEzSsidNotAsciiText).rfind("SSID must is ASCII !", 0), 0u);
}

TEST(EzSetupTexts, UnsecuredNetworkWarning) {
    const std::string text = UnsecuredNetworkText("First", "CafeFree", "Second");
    EXPECT_EQ(text, "First \" CafeFree \". \n Second");
}

TEST(EzSetupChoices, Switches) {
    struct Case {
        const char* value;
        bool wpa, wpa2;
    };
    // "0" switches an offer off and other text, even "yes", switches it on. Without a value,
    // WPA-PSK follows the default passed as second argument, while WPA2-PSK stays off.
    const Case cases[] = {{"", true, false}, {"0", false, false}, {"1", true, true}, {"yes", true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(EzWpaPskOffered(c.value, "1"), c.wpa) << '"' << c.value << '"';
        EXPECT_EQ(EzWpa2PskOffered(c.value), c.wpa2) << '"' << c.value << '"';
    }
    EXPECT_FALSE(EzWpaPskOffered("", "0"));
}

TEST(EzSetupChoices, SecurityListsByPlaceInTheFullLists) {
    // "AP_Mode_WPA_PSK_ENABLE" = "0", "AP_WPA2_ENABLE" = "1".
    const EzCodeList auth = EzAuthenticationList(EzWpaPskOffered("0", "1"), EzWpa2PskOffered("1"));
    EXPECT_EQ(auth.codes, (std::vector<int>{kAuthOpen, kAuthShared, kAuthWpa2Psk}));
    // The cipher list is looked up by code, not by list position: WPA2-PSK moved up to place 2
    // because WPA-PSK is not offered, yet its code is still 3.
    const EzCodeList wpa2 = EzCipherListFor(auth.codes[2]);
    EXPECT_EQ(wpa2.codes[wpa2.selected], kCipherAes);
    EXPECT_EQ(auth.codes[2], 3);

    struct Case {
        int auth;
        std::vector<int> codes;
        int selected;
    };
    // Both PSK kinds offer ciphers 2 and 3; only the preselected place differs, giving TKIP for
    // WPA and AES for WPA2.
    const Case cases[] = {
        {kAuthOpen, {0, 1}, 0}, {kAuthShared, {1}, 0}, {kAuthWpaPsk, {2, 3}, 0}, {kAuthWpa2Psk, {2, 3}, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(EzCipherListFor(c.auth).codes, c.codes) << c.auth;
        EXPECT_EQ(EzCipherListFor(c.auth).selected, c.selected) << c.auth;
    }
    // The first switch adds TKIP (2) and the second AES (3); no encryption and WEP stay in both
    // lists.
    EXPECT_EQ(EzNormalCipherList(true, false).codes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(EzNormalCipherList(false, true).codes, (std::vector<int>{0, 1, 3}));
}

TEST(EzSetupChoices, AddressTexts) {
    // The top byte is the first octet: C0 A8 01 02 reads as 192.168.1.2.
    EXPECT_EQ(EzAddressText(0xC0A80102), "192.168.1.2");
    EXPECT_EQ(EzAddressText(0xFFFFFF00), "255.255.255.0");
    EXPECT_EQ(EzAddressText(0), "0.0.0.0");
    struct Case {
        bool automatic;
        uint32_t p, s;
        const char* dns;
    };
    // An address of 0 counts as not given, so a lone secondary server appears without a leading
    // comma. Automatic gives an empty text even when both addresses are filled in.
    const Case cases[] = {{false, 0, 0x08080404, "8.8.4.4"},
                          {false, 0x08080808, 0x08080404, "8.8.8.8,8.8.4.4"},
                          {false, 0x08080808, 0, "8.8.8.8"},
                          {false, 0, 0, ""},
                          {true, 0x08080808, 0x08080404, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(EzDnsText(c.automatic, c.p, c.s), c.dns);
}

TEST(EzSetupChoices, StationRecordOfSurveyEntry) {
    struct Case {
        const char* what;
        uint8_t type, privacy;
        uint32_t cipherBits, keyMgmt;
        uint32_t flags;
        int32_t keyMgmtCode;
    };
    // Type 1 sets the infrastructure flag and privacy 1 the privacy flag, independently of each
    // other. An encrypted ad hoc entry that reports no key management gets the PSK code, whereas
    // infrastructure entries keep the word they reported.
    const Case cases[] = {
        {"infrastructure WPA2", 1, 1, kSvCipherAes, 0x40,
         ProfileFlags::kInfrastructureMask | ProfileFlags::kPrivacyMask, 0x40},
        {"ad hoc TKIP gets PSK key management", 0, 1, kSvCipherTkip, 0, ProfileFlags::kPrivacyMask,
         kKeyMgmtWpaPsk},
        {"infrastructure TKIP keeps its word", 1, 1, kSvCipherTkip, 0x02,
         ProfileFlags::kInfrastructureMask | ProfileFlags::kPrivacyMask, 0x02},
        {"open ad hoc", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SiteSurveyEntry e{};
        e.NetworkType = c.type;
        // Copies the eight letters without a terminator; the zeroed entry supplies it.
        std::memcpy(e.Ssid, "CafeFree", 8);
        e.Bssid[0] = 0x02;
        e.Bssid[5] = 0x7A;
        e.Channel = 6;
        e.Privacy = c.privacy;
        e.SecurityInfo = 2;
        e.SecondCipher = 0x10;
        e.CipherBits = c.cipherBits;
        e.KeyMgmtBits = c.keyMgmt;
        const ProfileRecord r = EzRecordOfSurveyEntry(e);
        EXPECT_STREQ(r.ProfileName, "CafeFree");
        EXPECT_STREQ(r.Ssid, "CafeFree");
        EXPECT_EQ(r.Bssid[5], 0x7A);
        EXPECT_EQ(r.Channel, 6);
        EXPECT_EQ(r.Flags.Bits, c.flags);
        EXPECT_EQ(r.WpaDataFlag, 2);
        // The entry's SecurityInfo lands in WpaDataFlag, SecondCipher in the first cipher slot and
        // CipherBits in the second.
        EXPECT_EQ(r.CipherCode[0], 0x10);
        EXPECT_EQ(r.CipherCode[1], static_cast<int32_t>(c.cipherBits));
        EXPECT_EQ(r.KeyMgmtCode, c.keyMgmtCode);
        EXPECT_EQ(r.DefaultKeyIndex, 0xFFFF);
    }
    // A 32-character SSID without a terminator stays within both fields.
    SiteSurveyEntry full{};
    std::memset(full.Ssid, 'S', sizeof full.Ssid);
    const ProfileRecord r = EzRecordOfSurveyEntry(full);
    // Equal lengths show that no character was lost and that the record's own field still has room
    // for a terminator.
    EXPECT_EQ(std::strlen(r.Ssid), sizeof full.Ssid);
}

IcsConnectionEntry Connection(const char* name, const char* device, uint32_t status) {
    IcsConnectionEntry e{};
    // Copying at most one byte less than the field into a zeroed entry keeps both texts
    // terminated.
    std::strncpy(e.ConnectionName, name, sizeof e.ConnectionName - 1);
    std::strncpy(e.ConnectionDevice, device, sizeof e.ConnectionDevice - 1);
    e.ConnectionStatus = status;
    return e;
}

TEST(EzSetupChoices, ConnectionTable) {
    IcsConnectionEntry many[12];
    for (int i = 0; i < 12; ++i)
        many[i] = Connection("Wired", "Ethernet", kIcsStatusConnected);
    IcsConnectionEntry slots[kEzConnectionSlots];
    // Twelve connections are more than the table holds, so the count stops at the number of slots;
    // a negative count is treated as none.
    EXPECT_EQ(EzTakeConnections(many, 12, slots), kEzConnectionSlots);
    EXPECT_EQ(EzTakeConnections(many, -3, slots), 0);

    const IcsConnectionEntry table[] = {Connection("Wired", "Ethernet Controller", kIcsStatusConnected),
                                        Connection("Modem", "USB Modem", 7)};
    EXPECT_EQ(EzConnectionDevice(table, 2, 0), "Ethernet Controller");
    // Indexes just outside the table on either side, -1 and 2 for two entries, give an empty text
    // instead of reading beyond it.
    EXPECT_EQ(EzConnectionDevice(table, 2, -1), "");
    EXPECT_EQ(EzConnectionDevice(table, 2, 2), "");
    EXPECT_EQ(EzPublicConnectionText(table[1]), "Modem USB Modem");
    // No selection is reported as such, a connected entry is taken at once, and one with another
    // status needs confirming first.
    EXPECT_EQ(EzConnectionNextAction(table, 2, -1), EzConnectionNext::kNoneSelected);
    EXPECT_EQ(EzConnectionNextAction(table, 2, 0), EzConnectionNext::kTake);
    EXPECT_EQ(EzConnectionNextAction(table, 2, 1), EzConnectionNext::kConfirm);
}

} // namespace
