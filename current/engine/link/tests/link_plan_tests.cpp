// The driver calls of one link, for each security kind and road, against expected call lists.
#include "current/engine/link/link_plan.h"
#include "current/engine/link/tests/recording_link_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

ProfileRecord Record(const char* name, const char* ssid, bool infrastructure = true) {
    // The whole record is zeroed first, so fields a test does not set are 0 and two records can be
    // compared byte by byte.
    ProfileRecord r;
    std::memset(&r, 0, sizeof r);
    SetProfileText(r.ProfileName, name);
    SetProfileText(r.Ssid, ssid);
    r.Flags.SetInfrastructure(infrastructure);
    r.Channel = kProfileChannelAuto;
    return r;
}

ProfileRecord Wep(uint16_t length, uint16_t index, uint32_t auth) {
    ProfileRecord r = Record("Home", "OldHome");
    r.Flags.SetPrivacy(true);
    r.Flags.SetAuthentication(auth);
    r.Flags.SetCipher(kCipherWep);
    r.Channel = 6;
    r.DefaultKeyIndex = index;
    for (int k = 0; k < 4; ++k) {
        r.WepKeyLength[k] = length;
        // Slot k is filled with 0x11, 0x22, 0x33 or 0x44, so the hex in an expected call shows
        // which slot was sent. Bytes after `length` stay zero.
        std::memset(r.WepKey[k], 0x11 * (k + 1), length);
    }
    return r;
}

ProfileRecord Psk(uint32_t auth, uint32_t cipher, const char* passphrase, bool infrastructure = true) {
    ProfileRecord r = Record("Office", "Office-TKIP", infrastructure);
    r.Flags.SetPrivacy(true);
    r.Flags.SetAuthentication(auth);
    r.Flags.SetCipher(cipher);
    SetProfileText(r.Passphrase, passphrase);
    r.PassphraseLength = int32_t(std::strlen(passphrase));
    // The key bytes run from 0xA0 to 0xBF and are not derived from the passphrase. An expected
    // "A0A1A2A3.." therefore proves that the stored key was sent and not one computed on the way.
    for (int i = 0; i < 32; ++i) {
        r.Pmk[i] = uint8_t(0xA0 + i);
    }
    return r;
}

// The record is taken by value, so changes the link makes to it do not reach the caller. The
// memory is new each time, so no earlier Windows profile is there to delete; tests that need that
// history call LinkProfileWith themselves.
Calls Link(ProfileRecord record, const LinkContext& context, RecordingLinkDriver& driver) {
    LinkMemory memory;
    LinkProfileWith(&record, 1, record.ProfileName, context, memory, driver);
    return driver.calls;
}

// Windows 7 is the default here; tests of older systems pass their own version code.
LinkContext Station(int osCode = kOsCodeWindows7X64) {
    LinkContext c;
    c.osCode = osCode;
    c.opMode = kOpModeStation;
    return c;
}

LinkContext AccessPoint() {
    LinkContext c = Station();
    // Only the mode the program asks for changes. The mode the driver reports is scripted
    // separately through the driver's apMode, so the two can disagree.
    c.opMode = kOpModeAccessPoint;
    return c;
}

// What a station link sends first when it sets the security through the driver. The custom request
// reads the 572-byte record that the PMK step later fills in and writes back.
const Calls kStationSettingsHead = {
    "SV_Set802_1xStatus(0)",
    "SV_CustomRequest(0x813BFE20, buffer, &572)",
    "SV_REMOVE_PSK_CONX()",
};
// Sent between the channel or BSSID calls and the security calls, in station and access-point
// operation alike.
const Calls kReapply = {"SV_SetPowerSaveMode(2)", "SV_SetRates(0, 1, 1, 1, 1)", "SV_SetPreambleMode(1)"};

Calls Join(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

void ExpectCalls(const Calls& expected, const Calls& actual) {
    // The actual calls are listed one to a line, because the single-line vectors printed by the
    // comparison are hard to read.
    std::string shown;
    for (const std::string& call : actual) {
        shown += "  " + call + "\n";
    }
    EXPECT_EQ(expected, actual) << "actual calls:\n" << shown;
}

// The full expected list is the common station head, then `security`, then `tail`, which holds the
// Windows profile link.
struct SecurityCase {
    const char* what;
    ProfileRecord record;
    Calls security;
    Calls tail;
};

TEST(LinkPlan, StationSecurityKinds) {
    const std::string wep64 = "SV_SetWEPKey(";
    // Builds the five key calls: slots 0 to 3 in order, then the default slot once more. Keys are
    // shown as 16 bytes, so a 5-byte key is 10 digits followed by zeros and a 13-byte key is 26
    // digits followed by zeros.
    auto wepKeys = [](int length, int index) {
        Calls keys;
        const char* hex[] = {"11111111110000000000000000000000", "22222222220000000000000000000000",
                             "33333333330000000000000000000000", "44444444440000000000000000000000"};
        const char* hex13[] = {"11111111111111111111111111000000", "22222222222222222222222222000000",
                               "33333333333333333333333333000000", "44444444444444444444444444000000"};
        for (int k = 0; k < 4; ++k) {
            keys.push_back("SV_SetWEPKey(" + std::to_string(k) + ", " + std::to_string(length) + ", " +
                           (length == 5 ? hex[k] : hex13[k]) + ")");
        }
        keys.push_back("SV_SetWEPKey(" + std::to_string(index) + ", " + std::to_string(length) + ", " +
                       (length == 5 ? hex[index] : hex13[index]) + ")");
        return keys;
    };
    const Calls acmWep = {"SV_ACM_LinkSvlProfileNew(record, \"Home\", \"OldHome\", 1, 0)"};
    const Calls acmPsk = {"SV_ACM_LinkSvlProfileNew(record, \"Office\", \"Office-TKIP\", 1, 0)"};
    // 11 is the length of "Office-TKIP"; the record has no BSSID, so six zero bytes follow, then
    // the key length 32 and the start of the key.
    const std::string pmkWrite =
        "SV_CustomRequest(0x813BFE1C, {11, \"Office-TKIP\", 000000000000, 32, A0A1A2A3..}, &572)";

    ProfileRecord open = Record("Cafe", "CafeFree");
    // A fixed channel makes the link send SV_SetChannel; the PSK records below keep the automatic
    // channel and send none.
    open.Channel = 1;
    ProfileRecord wpaOther = Psk(kAuthWpaPsk, kCipherAes, "tkip-secret-2009");
    // A 5-byte WEP key gives a privacy strength of 64 and a 13-byte key one of 128. The default
    // key number is sent before the keys and again after them; an index that came from a survey
    // entry falls back to 0. For WPA-PSK, TKIP and the other cipher differ in all three security
    // calls, while the PMK write and the passphrase call, with its length 16, stay the same.
    const SecurityCase cases[] = {
        {"open",
         open,
         {"SV_SetChannel(1)", "SV_SetPowerSaveMode(2)", "SV_SetRates(0, 1, 1, 1, 1)", "SV_SetPreambleMode(1)",
          "SV_SetPrivacy(0, 64)", "SV_SetAuthenticaionMode(0)", "SV_SetMHSecurityInfo(1, 0, 0)"},
         {"SV_ACM_LinkSvlProfileNew(record, \"Cafe\", \"CafeFree\", 1, 0)"}},
        {"shared WEP 64, key 2", Wep(5, 2, kAuthShared),
         Join({{"SV_SetChannel(6)"},
               kReapply,
               {"SV_SetPrivacy(1, 64)", "SV_SetAuthenticaionMode(1)", "SV_SetDefaultKeyID(2)"},
               wepKeys(5, 2),
               {"SV_SetDefaultKeyID(2)", "SV_SetMHSecurityInfo(1, 1, 1)"}}),
         acmWep},
        {"open-system WEP 128, key 1", Wep(13, 1, kAuthOpen),
         Join({{"SV_SetChannel(6)"},
               kReapply,
               {"SV_SetPrivacy(1, 128)", "SV_SetAuthenticaionMode(0)", "SV_SetDefaultKeyID(1)"},
               wepKeys(13, 1),
               {"SV_SetDefaultKeyID(1)", "SV_SetMHSecurityInfo(1, 0, 1)"}}),
         acmWep},
        {"WEP key index from a survey entry uses key 0", Wep(5, kProfileKeyIndexFromSurvey, kAuthShared),
         Join({{"SV_SetChannel(6)"},
               kReapply,
               {"SV_SetPrivacy(1, 64)", "SV_SetAuthenticaionMode(1)", "SV_SetDefaultKeyID(0)"},
               wepKeys(5, 0),
               {"SV_SetDefaultKeyID(0)", "SV_SetMHSecurityInfo(1, 1, 1)"}}),
         acmWep},
        {"WPA-PSK TKIP", Psk(kAuthWpaPsk, kCipherTkip, "tkip-secret-2009"),
         Join({kReapply,
               {"SV_SetAuthenticaionMode(3)", "SV_SetEncryptionStatus(4)", "SV_SetMHSecurityInfo(1, 3, 2)",
                pmkWrite, "SV_ADD_PSK_CONX(\"tkip-secret-2009\", &16)"}}),
         acmPsk},
        {"WPA-PSK other cipher", wpaOther,
         Join({kReapply,
               {"SV_SetAuthenticaionMode(6)", "SV_SetEncryptionStatus(6)", "SV_SetMHSecurityInfo(1, 5, 4)",
                pmkWrite, "SV_ADD_PSK_CONX(\"tkip-secret-2009\", &16)"}}),
         acmPsk},
    };
    for (const SecurityCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new driver for each case, since it collects calls for as long as it lives.
        RecordingLinkDriver driver;
        ExpectCalls(Join({kStationSettingsHead, c.security, c.tail}), Link(c.record, Station(), driver));
    }
}

TEST(LinkPlan, Wpa2PskInStationOperationGoesThroughTheWindowsProfileOnly) {
    // A passphrase and a 64-digit key take the same short road: after the channel, the record
    // alone carries the security and no driver setting is sent.
    for (const char* key :
         {"correct horse battery", "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F"}) {
        SCOPED_TRACE(key);
        ProfileRecord r = Psk(kAuthWpa2Psk, kCipherAes, key);
        SetProfileText(r.Ssid, "HomeNet-AES");
        r.Channel = 36;
        RecordingLinkDriver driver;
        ExpectCalls(
            {"SV_SetChannel(36)", "SV_ACM_LinkSvlProfileNew(record, \"Office\", \"HomeNet-AES\", 1, 0)"},
            Link(r, Station(), driver));
        // The key must reach the library as text, unconverted, in both forms.
        EXPECT_STREQ(key, driver.lastLinkedRecord.Passphrase);
    }
}

TEST(LinkPlan, Wpa2PskWhileTheDriverIsInAccessPointModeUsesTheDriverSettings) {
    // Station operation asked for while the driver still runs as an access point.
    struct Case {
        const char* what;
        const char* passphrase;
        uint32_t cipher;
        Calls key;
    };
    const std::string pmkWrite =
        "SV_CustomRequest(0x813BFE1C, {11, \"Office-TKIP\", 000000000000, 32, A0A1A2A3..}, &572)";
    // The key text decides the last call: a passphrase goes out with its length 21, but 64 hex
    // digits send the record's 32-byte PMK instead. The cipher decides the mode: AES uses
    // authentication 4, TKIP uses 7 with encryption status 4.
    const Case cases[] = {
        {"passphrase, AES",
         "correct horse battery",
         kCipherAes,
         {"SV_SetAuthenticaionMode(4)", "SV_SetEncryptionStatus(6)", "SV_SetMHSecurityInfo(1, 4, 3)",
          pmkWrite, "SV_ADD_PSK_CONX(\"correct horse battery\", &21)"}},
        {"64-digit key, AES",
         "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F",
         kCipherAes,
         {"SV_SetAuthenticaionMode(4)", "SV_SetEncryptionStatus(6)", "SV_SetMHSecurityInfo(1, 4, 3)",
          pmkWrite, "SV_ADD_PMK_CONX(A0A1A2A3.., 32)"}},
        {"passphrase, TKIP",
         "correct horse battery",
         kCipherTkip,
         {"SV_SetAuthenticaionMode(7)", "SV_SetEncryptionStatus(4)", "SV_SetMHSecurityInfo(1, 5, 5)",
          pmkWrite, "SV_ADD_PSK_CONX(\"correct horse battery\", &21)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingLinkDriver driver;
        // This alone moves WPA2-PSK from the short Windows-profile road to the driver settings;
        // the context still asks for station operation.
        driver.apMode = 1;
        ExpectCalls(Join({kStationSettingsHead,
                          kReapply,
                          c.key,
                          {"SV_ACM_LinkSvlProfileNew(record, \"Office\", \"Office-TKIP\", 1, 0)"}}),
                    Link(Psk(kAuthWpa2Psk, c.cipher, c.passphrase), Station(), driver));
    }
}

TEST(LinkPlan, PskKeyStepLeavesOutTheKeyCallsBeforeWindows2000AndOnNt4Codes) {
    // Version code 103 sends the security words and the key; a code of 102 links nothing at all.
    RecordingLinkDriver driver;
    // 103 is the lowest code tried here that still links. isXpOrLater is set by hand because the
    // helper derives nothing from the version code.
    LinkContext c = Station(103);
    c.isXpOrLater = false;
    Calls calls = Link(Psk(kAuthWpaPsk, kCipherTkip, "tkip-secret-2009"), c, driver);
    // Only the presence of the key call and the first call are checked; the order of the list is
    // covered by the station test above.
    EXPECT_NE(calls.end(),
              std::find(calls.begin(), calls.end(), "SV_ADD_PSK_CONX(\"tkip-secret-2009\", &16)"));
    EXPECT_EQ("SV_Disassociate()", calls.front()) << "below Windows 7 the adapter is disassociated first";

    RecordingLinkDriver old;
    LinkContext nt4 = Station(102);
    // One code lower, the call list must be empty, so not even the disassociation is sent.
    nt4.isXpOrLater = false;
    EXPECT_TRUE(Link(Psk(kAuthWpaPsk, kCipherTkip, "tkip-secret-2009"), nt4, old).empty());
}

TEST(LinkPlan, AdHocProfilesInStationOperationUseTheirChannelAndTheWindowsProfile) {
    // The last argument makes the record ad hoc, which shows as the first 0 in the expected
    // profile link; the second 0 is the access-point flag.
    ProfileRecord r = Psk(kAuthWpa2Psk, kCipherAes, "adhoc-secret", false);
    SetProfileText(r.ProfileName, "LanParty");
    r.Channel = 3;
    RecordingLinkDriver driver;
    ExpectCalls({"SV_SetChannel(3)", "SV_ACM_LinkSvlProfileNew(record, \"LanParty\", \"Office-TKIP\", 0, 0)"},
                Link(r, Station(), driver));
}

// The start of a link in access-point operation for an infrastructure record; an ad hoc record
// sends network type 0 instead.
const Calls kApHead = {
    "SV_Disassociate()",
    "SV_SetNetworkType(1)",
};

// The steps up to the station rules for a driver scripted with link states 0 and 2. The state is
// read after each 200 ms wait until it is 2, and one more wait follows before the filter calls.
// The 0 values of the filter and hidden calls hold for a driver with nothing scripted for them.
Calls ApPreparation(const char* ssid, int infrastructureOfCopy = 0) {
    return {"SV_ACM_LinkSvlProfileNew(record, \"" + std::string(ssid) + "\", \"" + ssid + "\", " +
                std::to_string(infrastructureOfCopy) + ", 1)",
            "Wait(200)",
            "SV_GetStatusLinkInfo() -> 0",
            "Wait(200)",
            "SV_GetStatusLinkInfo() -> 2",
            "Wait(200)",
            "SV_Set_Filter_Type(0)",
            "SV_SetIsHidden_SSID(0)"};
}

TEST(LinkPlan, AccessPointOperationRegistersAnOpenCopyAndAppliesTheStationRules) {
    ProfileRecord r = Psk(kAuthWpa2Psk, kCipherAes, "ap-passphrase");
    SetProfileText(r.ProfileName, "Access Point Mode");
    SetProfileText(r.Ssid, "MyAP");
    r.Channel = 11;
    RecordingLinkDriver driver;
    driver.apMode = 1;
    // The first status read finds no link and the second finds state 2, so the poll runs exactly
    // two rounds.
    driver.linkStates = {0, 2};
    // Every stored value differs from its default, so each rule has a visible call. The two filter
    // addresses are sent as one run of 12 bytes with count 2.
    driver.filterType = 2;
    driver.hiddenSsid = true;
    driver.macFilter = {{{1, 2, 3, 4, 5, 6}}, {{7, 8, 9, 10, 11, 12}}};
    driver.lockedStations = {{{0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}}};
    driver.stationRates = {{{1, 2, 3, 4, 5, 6, 7, 8}}};
    // Two rounds of another survey appear as two 100 ms waits just before the SSID is set.
    driver.surveyRunningRounds = 2;
    LinkMemory memory;
    LinkProfileWith(&r, 1, "Access Point Mode", AccessPoint(), memory, driver);
    // The SSID comes last, after every security setting. Channel 11 switches the automatic channel
    // off first, and the passphrase is sent with its length 13.
    ExpectCalls(Join({kApHead,
                      {"SV_ACM_LinkSvlProfileNew(record, \"MyAP\", \"MyAP\", 0, 1)", "Wait(200)",
                       "SV_GetStatusLinkInfo() -> 0", "Wait(200)", "SV_GetStatusLinkInfo() -> 2", "Wait(200)",
                       "SV_Set_Filter_Type(2)", "SV_SetFILTER_STA_ADDRESS(0102030405060708090A0B0C, 2)",
                       "SV_SetLOCKED_STA_ADDRESS(AABBCCDDEEFF, 1)", "SV_SetIsHidden_SSID(1)",
                       "SV_SetDATA_RATE_STA(0102030405060708, 1)", "SV_Set802_1xStatus(0)",
                       "SV_SetAUTOChannel(0)", "SV_SetChannel(11)"},
                      kReapply,
                      {"SV_SetAuthenticaionMode(4)", "SV_SetEncryptionStatus(6)",
                       "SV_SetMHSecurityInfo(1, 4, 3)", "SV_AP_SetPassphrase(\"ap-passphrase\", 13)",
                       "Wait(100)", "Wait(100)", "SV_SetSSID(\"MyAP\")"}}),
                driver.calls);
    // The registered copy is kept in the link's memory under the SSID, although the record itself
    // is called "Access Point Mode".
    EXPECT_STREQ("MyAP", memory.apAcmProfile.ProfileName);
    EXPECT_EQ(0u, memory.apAcmProfile.Flags.Bits & 0xC1Fu) << "the registered copy is open and ad hoc";
}

TEST(LinkPlan, AccessPointKeyAndChannelVariants) {
    struct Case {
        const char* what;
        ProfileRecord record;
        Calls security;
    };
    // Infrastructure records hand their key to SV_AP_SetPassphrase, where the 64 digits go as text
    // with length 64.
    ProfileRecord hex =
        Psk(kAuthWpaPsk, kCipherTkip, "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F");
    // Ad hoc records take another way: authentication 5 for both kinds, with only the cipher
    // number telling AES (3) from TKIP (2), and the key inside a 1000-byte buffer sent by
    // SV_SetOID.
    ProfileRecord adHocAes = Psk(kAuthWpa2Psk, kCipherAes, "adhoc-secret", false);
    ProfileRecord adHocTkip = Psk(kAuthWpaPsk, kCipherTkip, "adhoc-secret", false);
    ProfileRecord open = Record("Office", "Office-TKIP");
    open.Flags.SetAuthentication(kAuthShared); // the access point passes the authentication through
    const Case cases[] = {
        {"64-digit key",
         hex,
         {"SV_SetAuthenticaionMode(3)", "SV_SetEncryptionStatus(4)", "SV_SetMHSecurityInfo(1, 3, 2)",
          "SV_AP_SetPassphrase(000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F, 64)"}},
        {"ad hoc WPA2 AES",
         adHocAes,
         {"SV_SetAuthenticaionMode(5)", "SV_SetMHSecurityInfo(0, 5, 3)",
          "SV_SetOID(0x0D01011D, buffer, 1000)"}},
        {"ad hoc WPA TKIP",
         adHocTkip,
         {"SV_SetAuthenticaionMode(5)", "SV_SetMHSecurityInfo(0, 5, 2)",
          "SV_SetOID(0x0D01011D, buffer, 1000)"}},
        {"open",
         open,
         {"SV_SetPrivacy(0, 64)", "SV_SetAuthenticaionMode(1)", "SV_SetMHSecurityInfo(1, 0, 0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingLinkDriver driver;
        driver.apMode = 1;
        driver.linkStates = {0, 2};
        // The network type follows the record, 1 for infrastructure and 0 for ad hoc, while the
        // registered copy that ApPreparation expects is ad hoc for both.
        Calls head = {"SV_Disassociate()",
                      "SV_SetNetworkType(" + std::string(c.record.Flags.Infrastructure() ? "1" : "0") + ")"};
        // These records use the automatic channel, so SV_SetAUTOChannel(1) stands alone and no
        // channel number is sent.
        ExpectCalls(Join({head,
                          ApPreparation("Office-TKIP"),
                          {"SV_Set802_1xStatus(0)", "SV_SetAUTOChannel(1)"},
                          kReapply,
                          c.security,
                          {"SV_SetSSID(\"Office-TKIP\")"}}),
                    Link(c.record, AccessPoint(), driver));
    }
}

TEST(LinkPlan, AdHocKeyRecordCarriesTheKeyBehindEightZeroBytes) {
    ProfileRecord r = Psk(kAuthWpa2Psk, kCipherAes, "adhoc-secret", false);
    std::vector<uint8_t> buffer = AdHocKeyBuffer(r);
    ASSERT_EQ(1000u, buffer.size());
    // The layout is spelled out by offset: 71 at byte 8, the key length 32 at 16, six 0xFF address
    // bytes from 20 and the key in bytes 40 to 71. Everything else, up to byte 999, must be zero.
    std::vector<uint8_t> expected(1000, 0);
    expected[8] = 71;
    expected[16] = 32;
    std::memset(&expected[20], 0xFF, 6);
    std::memcpy(&expected[40], r.Pmk, 32);
    // The first 80 bytes hold every value that is not zero; comparing them as hex gives a readable
    // failure before the whole buffer is compared.
    EXPECT_EQ(RecordingLinkDriver::Hex(expected.data(), 80), RecordingLinkDriver::Hex(buffer.data(), 80));
    EXPECT_EQ(expected, buffer);
}

TEST(LinkPlan, PmkRequestKeepsWhatTheReadReturnedBeyondTheSsid) {
    ProfileRecord r = Psk(kAuthWpaPsk, kCipherTkip, "tkip-secret-2009");
    // A two-letter SSID leaves most of the field untouched, so it can be seen what the fill writes
    // and what it keeps.
    SetProfileText(r.Ssid, "ab");
    r.Bssid[0] = 0x00, r.Bssid[5] = 0x42;
    PmkRequest request;
    // 0x5A plays the bytes returned by the driver's read. A field that is still 0x5A afterwards
    // was not written; Reserved0 must have become 0.
    std::memset(&request, 0x5A, sizeof request);
    FillPmkRequest(r, request);
    EXPECT_EQ(0u, request.Reserved0);
    EXPECT_EQ(2u, request.SsidLength);
    EXPECT_EQ("ab", std::string(request.Ssid, 2));
    EXPECT_EQ(0x5A, request.Ssid[2]) << "the rest of the SSID field is what the read request returned";
    EXPECT_EQ("000000000042", RecordingLinkDriver::Hex(request.Bssid, 6));
    EXPECT_EQ(32u, request.PmkLength);
    EXPECT_EQ(0, std::memcmp(request.Pmk, r.Pmk, 32));
}

TEST(LinkPlan, VirtualWifiAccessPointHandsTheProfileToTheSoftAp) {
    ProfileRecord r = Psk(kAuthWpa2Psk, kCipherAes, "hotspot-pass");
    SetProfileText(r.ProfileName, "Access Point Mode");
    SetProfileText(r.Ssid, "Hotspot");
    LinkContext c = AccessPoint();
    // With Virtual WiFi on, the preparation runs as for the classic access point, but one SoftAP
    // call then replaces the channel, security and SSID calls. It carries the passphrase length 12
    // and 0 for a key that is not 64 hex digits.
    c.vwifiEnabled = true;
    RecordingLinkDriver driver;
    driver.apMode = 1;
    driver.linkStates = {0, 2};
    Calls calls = Link(r, c, driver);
    // Stops the test here on an empty list, because back() on an empty vector is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ("SV_ACM_SoftAP_Set_connection(\"Hotspot\", \"hotspot-pass\", 12, 0)", calls.back());
    EXPECT_EQ(Join({kApHead,
                    ApPreparation("Hotspot"),
                    {"SV_ACM_SoftAP_Set_connection(\"Hotspot\", \"hotspot-pass\", 12, 0)"}}),
              calls);
}

struct Dot1xCase {
    const char* what;
    uint32_t kind;
    uint32_t cipher;
    uint32_t eap;
    uint32_t peapInner;
    const char* expected; // empty: refused
};

TEST(LinkPlan, Dot1xProfilesGoToTheServiceLibraryWithTheArgumentMapping) {
    // In the expected calls the second number is 1 for PEAP and 0 for TLS, and the third is 1 only
    // for MSCHAP-V2 inside PEAP. TLS and PEAP-TLS pass an empty password although the record holds
    // one. The 3 is the certificate index. MD5, GTC, LEAP and TTLS as outer methods are refused.
    const Dot1xCase cases[] = {
        {"WPA2 AES PEAP MSCHAP-V2", kDot1xWpa2, kCipherAes, kEapPeap, kPeapMschapV2,
         "OrvLink802_1xProfile(1, 1, 1, 1, \"alice\", \"wonderland\", 3, \"Corp\", \"Corp-1X\")"},
        {"WPA TKIP TLS: no password", kDot1xWpa, kCipherTkip, kEapTls, 0,
         "OrvLink802_1xProfile(0, 0, 0, 0, \"alice\", \"\", 3, \"Corp\", \"Corp-1X\")"},
        {"PEAP-TLS: no password", kDot1xWpa2, kCipherAes, kEapPeap, kPeapTls,
         "OrvLink802_1xProfile(1, 1, 0, 1, \"alice\", \"\", 3, \"Corp\", \"Corp-1X\")"},
        {"PEAP GTC inner: method 1, inner 0", kDot1xWpa2, kCipherAes, kEapPeap, kPeapGtc,
         "OrvLink802_1xProfile(1, 1, 0, 1, \"alice\", \"wonderland\", 3, \"Corp\", \"Corp-1X\")"},
        {"WEP 802.1X PEAP", kDot1xWep, kCipherWep, kEapPeap, kPeapMschapV2,
         "OrvLink802_1xProfile(2, 1, 1, 2, \"alice\", \"wonderland\", 3, \"Corp\", \"Corp-1X\")"},
        {"MD5 (the field's default) refused", kDot1xWep, kCipherWep, kEapMd5, 0, ""},
        {"no cipher, kind 3", 3, kCipherNone, kEapPeap, kPeapMschapV2,
         "OrvLink802_1xProfile(4, 1, 1, 2, \"alice\", \"wonderland\", 3, \"Corp\", \"Corp-1X\")"},
        {"GTC refused", kDot1xWpa2, kCipherAes, kEapGtc, 0, ""},
        {"LEAP refused", kDot1xWpa2, kCipherAes, kEapLeap, 0, ""},
        {"TTLS refused", kDot1xWpa2, kCipherAes, kEapTtls, 0, ""},
    };
    for (const Dot1xCase& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileRecord r = Record("Corp", "Corp-1X");
        r.Flags.SetPrivacy(true);
        r.Flags.SetDot1x(true);
        r.Flags.SetDot1xKind(c.kind);
        r.Flags.SetAuthentication(c.kind);
        r.Flags.SetCipher(c.cipher);
        r.Flags.SetEapType(c.eap);
        r.Flags.SetPeapInner(c.peapInner);
        SetProfileText(r.EapUserName, "alice");
        // The identity and the certificate text carry a marker that appears in no expected call,
        // so passing either of them on would fail the comparison.
        SetProfileText(r.EapIdentity, "not-passed");
        SetProfileText(r.EapPassword, "wonderland");
        SetProfileText(r.EapCertificateText, "not-passed");
        r.EapCertificateIndex = 3;
        RecordingLinkDriver driver;
        Calls calls = Link(r, Station(), driver);
        // A refused method must make no call at all, and the reason must be the last line logged.
        if (*c.expected) {
            ExpectCalls({c.expected}, calls);
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ("LinkProfile: EAP type not supported by the 802.1X link", driver.logs.back());
        }
    }
}

TEST(LinkPlan, BuffersWithKeysHandedToTheDriverAreWipedBeforeTheLinkReturns) {
    const char* kHexKey = "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F";
    ProfileRecord dot1x = Record("Corp", "Corp-1X");
    dot1x.Flags.SetPrivacy(true);
    dot1x.Flags.SetDot1x(true);
    dot1x.Flags.SetEapType(kEapPeap);
    dot1x.Flags.SetPeapInner(kPeapMschapV2);
    SetProfileText(dot1x.EapPassword, "wonderland");
    struct Case {
        const char* what;
        ProfileRecord record;
        LinkContext context;
        int apMode;
        // Names the calls that show the case reached the keys; without it, a link that stopped
        // early would have nothing to check and would pass.
        std::vector<std::string> handed; // calls that must have been handed a buffer with a key
    };
    // Each case takes another road for the key: WEP and PMK buffers in station operation, the
    // registered profile and passphrase of the access point, the ad hoc key buffer, and the 802.1X
    // password.
    const Case cases[] = {
        {"WEP in station operation", Wep(13, 1, kAuthShared), Station(), 0, {"SV_ACM_LinkSvlProfileNew"}},
        {"WPA-PSK with a 64-digit key in station operation",
         Psk(kAuthWpaPsk, kCipherTkip, kHexKey),
         Station(),
         0,
         {"SV_CustomRequest", "SV_ADD_PMK_CONX", "SV_ACM_LinkSvlProfileNew"}},
        {"64-digit key in access-point operation",
         Psk(kAuthWpa2Psk, kCipherAes, kHexKey),
         AccessPoint(),
         1,
         {"SV_ACM_LinkSvlProfileNew", "SV_AP_SetPassphrase"}},
        {"ad hoc WPA-PSK in access-point operation",
         Psk(kAuthWpaPsk, kCipherAes, "adhoc-secret", false),
         AccessPoint(),
         1,
         {"SV_SetOID"}},
        {"802.1X", dot1x, Station(), 0, {"OrvLink802_1xProfile"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingLinkDriver driver;
        driver.apMode = c.apMode;
        Link(c.record, c.context, driver);
        std::vector<std::string> handed;
        // The driver notes the address, size and moment of every secret it is handed. A wipe of
        // that memory must come after that moment, so clearing a buffer before the call does not
        // count.
        for (const HandedSecret& h : driver.handedSecrets) {
            handed.push_back(h.call);
            EXPECT_TRUE(WipedSince(h.at, h.address, h.count))
                << h.call << ": " << h.count << " bytes not wiped";
        }
        for (const std::string& call : c.handed) {
            EXPECT_NE(handed.end(), std::find(handed.begin(), handed.end(), call)) << call;
        }
    }
}

TEST(LinkPlan, Dot1xWithoutTheServiceLibraryLinksNothing) {
    ProfileRecord r = Record("Corp", "Corp-1X");
    r.Flags.SetDot1x(true);
    r.Flags.SetEapType(kEapPeap);
    RecordingLinkDriver driver;
    // Plays a service library that cannot be called. The profile's own settings are supported, so
    // the empty call list comes from the missing library alone.
    driver.orvAvailable = false;
    EXPECT_TRUE(Link(r, Station(), driver).empty());
}

TEST(LinkPlan, OneOffProfileReachesTheLibraryUnderItsSsid) {
    ProfileRecord r = Psk(kAuthWpa2Psk, kCipherAes, "correct horse battery");
    SetProfileText(r.ProfileName, kOneOffProfileName);
    SetProfileText(r.Ssid, "HomeNet-AES");
    RecordingLinkDriver driver;
    LinkMemory memory;
    // The record is looked up under the one-off name, but that name must not reach the library:
    // both text arguments are the SSID.
    LinkProfileWith(&r, 1, kOneOffProfileName, Station(), memory, driver);
    ExpectCalls(
        {"SV_SetChannel(99)", "SV_ACM_LinkSvlProfileNew(record, \"HomeNet-AES\", \"HomeNet-AES\", 1, 0)"},
        driver.calls);
    // The rename is made in the caller's record and remembered as the last linked name, so a later
    // link of another profile deletes the right Windows profile.
    EXPECT_STREQ("HomeNet-AES", r.ProfileName) << "the caller's record carries the SSID as its name";
    EXPECT_STREQ("HomeNet-AES", memory.lastLinkedProfileName);
}

TEST(LinkPlan, LinkingAnotherProfileDeletesTheWindowsProfileOfTheLastOne) {
    ProfileRecord table[2] = {Psk(kAuthWpa2Psk, kCipherAes, "aaaaaaaa"),
                              Psk(kAuthWpa2Psk, kCipherAes, "bbbbbbbb")};
    SetProfileText(table[0].ProfileName, "A");
    SetProfileText(table[1].ProfileName, "B");
    RecordingLinkDriver driver;
    // One memory serves all three links, since it holds the name of the last linked profile.
    LinkMemory memory;
    // Linking "A" twice deletes nothing. Only the change to "B" sends SV_ACM_Delete_Profile("A"),
    // and it goes out before any call for "B".
    LinkProfileWith(table, 2, "A", Station(), memory, driver);
    LinkProfileWith(table, 2, "A", Station(), memory, driver);
    LinkProfileWith(table, 2, "B", Station(), memory, driver);
    ExpectCalls({"SV_SetChannel(99)", "SV_ACM_LinkSvlProfileNew(record, \"A\", \"Office-TKIP\", 1, 0)",
                 "SV_SetChannel(99)", "SV_ACM_LinkSvlProfileNew(record, \"A\", \"Office-TKIP\", 1, 0)",
                 "SV_ACM_Delete_Profile(\"A\")", "SV_SetChannel(99)",
                 "SV_ACM_LinkSvlProfileNew(record, \"B\", \"Office-TKIP\", 1, 0)"},
                driver.calls);
}

TEST(LinkPlan, UnknownNameZeroConfigAndOldWindowsLinkNothing) {
    ProfileRecord r = Record("Cafe", "CafeFree");
    RecordingLinkDriver driver;
    LinkMemory memory;
    // The table holds only "Cafe", so this name finds no record; the second link has the right
    // name but an adapter owned by zero configuration.
    LinkProfileWith(&r, 1, "Other", Station(), memory, driver);
    LinkContext zeroConfig = Station();
    zeroConfig.wzcOwnsAdapter = true;
    LinkProfileWith(&r, 1, "Cafe", zeroConfig, memory, driver);
    EXPECT_TRUE(driver.calls.empty());
    // One log line comes from each of the two refused links; the size is asserted before the first
    // is read.
    ASSERT_EQ(2u, driver.logs.size());
    EXPECT_EQ("LinkProfile ProfileName = Other", driver.logs[0]);
}

TEST(LinkPlan, PlaceholderProfileLinksTheNetworkThePickerChose) {
    ProfileRecord r = Psk(kAuthWpa2Psk, kCipherAes, "correct horse battery");
    SetProfileText(r.ProfileName, kPlaceholderProfileName);
    SetProfileText(r.Ssid, kPlaceholderProfileSsid);
    LinkContext c = Station();
    // The picker is already called with the display name, and the same name goes to the library
    // with the chosen SSID.
    c.placeholderDisplayName = "Default";
    RecordingLinkDriver driver;
    driver.pickedSsid = "HomeNet-AES";
    ExpectCalls({"PickNetworkForDefaultProfile(\"Default\")", "SV_SetChannel(99)",
                 "SV_ACM_LinkSvlProfileNew(record, \"Default\", \"HomeNet-AES\", 1, 0)"},
                Link(r, c, driver));

    RecordingLinkDriver none;
    // When nothing is chosen, the picker call stays the only one, and the placeholder's own SSID
    // is not linked.
    none.pickFinds = false;
    ExpectCalls({"PickNetworkForDefaultProfile(\"Default\")"}, Link(r, c, none));
}

TEST(LinkPlan, ChannelAndBssidRulesOfStationOperation) {
    ProfileRecord r = Record("Cafe", "CafeFree");
    r.Channel = kProfileChannelAuto;
    // One nonzero byte makes the BSSID count as set. SV_SetBSSID then goes out between the head
    // and the power-save calls; the other station cases have an all-zero BSSID and no such call.
    r.Bssid[5] = 1;
    RecordingLinkDriver driver;
    // On this road the automatic channel sends no SV_SetChannel, whereas the Windows-profile road
    // of WPA2-PSK passes the value on, as the 99 in other tests shows.
    ExpectCalls(Join({kStationSettingsHead,
                      {"SV_SetBSSID(000000000001)"},
                      kReapply,
                      {"SV_SetPrivacy(0, 64)", "SV_SetAuthenticaionMode(0)", "SV_SetMHSecurityInfo(1, 0, 0)",
                       "SV_ACM_LinkSvlProfileNew(record, \"Cafe\", \"CafeFree\", 1, 0)"}}),
                Link(r, Station(), driver));
}

TEST(LinkPlan, WindowsProfileLinkCopiesNameAndSsidTerminatedIn33Bytes) {
    ProfileRecord r = Record("", "");
    // The 49 name bytes and 36 SSID bytes must both arrive as 32 characters and a terminator.
    // Without the cut, the SSID would be read on into the fields behind it.
    std::memset(r.ProfileName, 'N', 49);
    std::memset(r.Ssid, 'S', 36); // no terminator inside the field
    RecordingLinkDriver driver;
    AcmLinkProfile(r, 0, driver);
    ExpectCalls({"SV_ACM_LinkSvlProfileNew(record, \"" + std::string(32, 'N') + "\", \"" +
                 std::string(32, 'S') + "\", 1, 0)"},
                driver.calls);
}

TEST(LinkPlan, LinkAnyJoinsAnyNetworkOrNone) {
    struct Case {
        const char* what;
        LinkAnyContext context;
        int apMode;
        int result;
        Calls calls;
    };
    // The contexts build on each other: `off` is `on` without the feature, `softAp` is `off` with
    // a running SoftAP and Virtual WiFi, `notReady` is `on` with the adapter not ready.
    LinkAnyContext on;
    on.adapterReady = true;
    on.osCode = kOsCodeWindowsXp;
    LinkAnyContext off = on;
    off.linkAnyEnabled = false;
    off.osCode = kOsCodeWindows7X64;
    LinkAnyContext softAp = off;
    softAp.softApRunning = true;
    softAp.vwifiEnabled = true;
    LinkAnyContext notReady = on;
    notReady.adapterReady = false;
    // The bytes 1 to 16 as the recording driver prints them; written twice they form the 32-byte
    // SSID that is set to join no network.
    const std::string none =
        "\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08\\x09\\x0A\\x0B\\x0C\\x0D\\x0E\\x0F\\x10";
    // Setting the SSID takes the place of the link when the feature is off, and the SoftAP is
    // started again only after it. In access-point mode, or without a ready adapter, the result is
    // 0 and nothing is sent.
    const Case cases[] = {
        {"feature on",
         on,
         0,
         1,
         {"SV_SetNetworkType(1)", "SV_SetPrivacy(0, 64)", "SV_SetAuthenticaionMode(0)",
          "SV_ACM_LinkSvlProfileNew(record, \"\", \"\", 1, 0)"}},
        {"feature off", off, 0, 1, {"SV_SetSSID(\"" + none + none + "\")"}},
        {"SoftAP started again",
         softAp,
         0,
         1,
         {"SV_SetSSID(\"" + none + none + "\")", "SV_ACM_SoftAP_Start()"}},
        {"access-point mode", on, 1, 0, {}},
        {"adapter not ready", notReady, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingLinkDriver driver;
        driver.apMode = c.apMode;
        ProfileRecord current = Record("Old", "OldNet");
        EXPECT_EQ(c.result, LinkAnyWith(c.context, current, driver));
        ExpectCalls(c.calls, driver.calls);
        // Joining any network replaces the old current profile: the SSID is emptied and the
        // infrastructure flag is the only one left.
        if (c.context.linkAnyEnabled && c.result == 1) {
            EXPECT_EQ('\0', current.Ssid[0]);
            EXPECT_EQ(ProfileFlags::kInfrastructureMask, current.Flags.Bits);
        }
    }
    char ssid[kLinkTextCopySize];
    // A filling without zeros makes strlen depend on the terminator that NoNetworkSsid writes, not
    // on one that happened to be there.
    std::memset(ssid, 0x7F, sizeof ssid);
    NoNetworkSsid(ssid);
    EXPECT_EQ(32u, std::strlen(ssid)) << "33 bytes with the terminator";
}

SiteSurveyEntry Entry(const char* ssid, uint32_t keyMgmt, uint32_t cipher, uint8_t privacy,
                      uint8_t type = 1) {
    SiteSurveyEntry e;
    std::memset(&e, 0, sizeof e);
    SetProfileText(e.Ssid, ssid);
    e.NetworkType = type;
    e.KeyMgmtBits = keyMgmt;
    e.CipherBits = cipher;
    e.Privacy = privacy;
    return e;
}

TEST(LinkPlan, PlaceholderPicksTheFirstNetworkWithItsSecurity) {
    // The order matters: "HomeNet-AES" and "Backroom" have the same security bits, and the earlier
    // one must win.
    const SiteSurveyEntry entries[] = {
        Entry("CafeFree", 0, 0, 0),          Entry("OldHome", 0, 0x02, 1),
        Entry("LanParty", 0, 0x10, 1, 0),    Entry("Office-TKIP", 0x04, 0x04, 1),
        Entry("HomeNet-AES", 0x40, 0x10, 1), Entry("Corp-1X", 0x20, 0x10, 1),
        Entry("Backroom", 0x40, 0x10, 1),
    };
    struct Case {
        uint32_t auth;
        uint32_t cipher;
        bool privacy;
        const char* expected;
    };
    // The bits of an entry must fit both authentication and cipher. WPA-PSK with AES finds
    // nothing, because the only WPA-PSK network in the list offers TKIP.
    const Case cases[] = {
        {kAuthWpa2Psk, kCipherAes, true, "HomeNet-AES"}, {kAuthWpaPsk, kCipherTkip, true, "Office-TKIP"},
        {kAuthOpen, kCipherNone, false, "CafeFree"},     {kAuthShared, kCipherWep, true, "OldHome"},
        {kAuthWpaPsk, kCipherAes, true, nullptr},
    };
    for (const Case& c : cases) {
        ProfileRecord r = Record(kPlaceholderProfileName, kPlaceholderProfileSsid);
        r.Flags.SetPrivacy(c.privacy);
        r.Flags.SetAuthentication(c.auth);
        r.Flags.SetCipher(c.cipher);
        bool found = PickNetworkFromSurvey(r, entries, int(std::size(entries)));
        EXPECT_EQ(c.expected != nullptr, found) << c.auth << "/" << c.cipher;
        // A failed choice must leave the placeholder's SSID as it was.
        EXPECT_STREQ(c.expected ? c.expected : kPlaceholderProfileSsid, r.Ssid);
    }
}

TEST(LinkPlan, LinkingARecordIsLinkingItUnderItsOwnName) {
    // The records are chosen for the roads on which the name matters: the placeholder and the
    // one-off profile are both renamed while they are linked.
    ProfileRecord placeholder = Psk(kAuthWpaPsk, kCipherTkip, "tkip-secret-2009");
    SetProfileText(placeholder.ProfileName, kPlaceholderProfileName);
    SetProfileText(placeholder.Ssid, kPlaceholderProfileSsid);
    ProfileRecord oneOff = Psk(kAuthWpa2Psk, kCipherAes, "correct horse battery");
    SetProfileText(oneOff.ProfileName, kOneOffProfileName);
    ProfileRecord dot1x = Record("Corp", "Corp-1X");
    dot1x.Flags.SetDot1x(true);
    dot1x.Flags.SetEapType(kEapPeap);
    ProfileRecord fullName = Record("", "CafeFree");
    std::memset(fullName.ProfileName, 'N', sizeof fullName.ProfileName); // no terminator in the field
    struct Case {
        const char* what;
        ProfileRecord record;
        LinkContext context;
    };
    const Case cases[] = {
        {"WEP in station operation", Wep(13, 1, kAuthShared), Station()},
        {"placeholder", placeholder, Station()},
        {"one-off profile", oneOff, Station()},
        {"802.1X", dot1x, Station()},
        {"access point", Psk(kAuthWpa2Psk, kCipherAes, "correct horse battery"), AccessPoint()},
        {"name filling its field", fullName, Station()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each side links its own copy, since the link may change the record and the two results
        // are compared afterwards.
        ProfileRecord byName = c.record;
        RecordingLinkDriver nameDriver;
        LinkMemory nameMemory;
        // Both memories start with the same earlier name, so the handling of the last linked
        // profile is compared as well.
        SetProfileText(nameMemory.lastLinkedProfileName, "Earlier");
        // The length is bounded by the field, so a name without a terminator is not read past its
        // end.
        const std::string name(c.record.ProfileName, ProfileTextLength(c.record.ProfileName));
        LinkProfileWith(&byName, 1, name.c_str(), c.context, nameMemory, nameDriver);

        ProfileRecord record = c.record;
        RecordingLinkDriver recordDriver;
        LinkMemory recordMemory;
        SetProfileText(recordMemory.lastLinkedProfileName, "Earlier");
        LinkRecordWith(record, c.context, recordMemory, recordDriver);

        // Calls, log lines, the changed record and the memory must all agree; a difference in any
        // one means the two entry points have drifted apart.
        ExpectCalls(nameDriver.calls, recordDriver.calls);
        EXPECT_EQ(nameDriver.logs, recordDriver.logs);
        EXPECT_EQ(0, std::memcmp(&byName, &record, sizeof record)) << "the record as the link left it";
        EXPECT_STREQ(nameMemory.lastLinkedProfileName, recordMemory.lastLinkedProfileName);
        EXPECT_EQ(0, std::memcmp(&nameMemory.apAcmProfile, &recordMemory.apAcmProfile, sizeof record));
    }
    // The comparison above would also pass if both sides linked such a name, so the expected
    // outcome, no call at all, is checked separately.
    RecordingLinkDriver driver;
    LinkMemory memory;
    LinkRecordWith(fullName, Station(), memory, driver);
    EXPECT_TRUE(driver.calls.empty()) << "a name without its terminator names no record";
}

} // namespace
