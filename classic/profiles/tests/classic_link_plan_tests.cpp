// The connection engine's call lists on each road, and the IP renew worker in virtual time.
#include "classic/profiles/classic_link_plan.h"

#include "classic/profiles/classic_profile_globals.h"
#include "classic/profiles/tests/classic_test_profiles.h"
#include "classic/profiles/tests/memory_store_backend.h"
#include "classic/profiles/tests/recording_classic_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Takes the left list by value, so shared lists such as kStart stay unchanged when an expectation
// is put together from parts.
Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every link of a known record begins with these two calls, whichever road follows.
const Calls kStart = {"SV_ACM_Disconnect()", "SV_Disassociate()"};

// The calls that open the driver road. In access-point mode the two requests that drop old keys
// are left out, which makes 10 calls instead of 12. Some tests use this size to find their place
// in the recorded list, so a change here moves those offsets too.
Calls DriverHead(bool apMode) {
    Calls head = {"SV_Set802_1xStatus(0)", "SV_AP_GetIsAPMode()"};
    if (!apMode)
        head = head + Calls{"SV_CustomRequest(0x813BFE20, zeroed, &572)", "SV_REMOVE_PSK_CONX()"};
    return head + Calls{"SV_SetNetworkType(1)",   "SV_SetChannel(6)",     "SV_GetPowerSaveMode()",
                        "SV_SetPowerSaveMode(2)", "SV_GetRates()",        "SV_SetRates(1, 1, 1, 1, 1)",
                        "SV_GetPreambleMode()",   "SV_SetPreambleMode(1)"};
}

// The last two calls of a link through the Windows service. One name serves as profile name and
// SSID, so this fits only records where both are the same. The deleted name is that of the former
// current profile, which is empty while the store has none.
Calls AcmTail(const std::string& name, const std::string& lengths, int infrastructure) {
    return {"SV_ACM_Delete_Profile(\"\")", "SV_ACM_LinkSvlProfileAndSave({" + lengths + "}, \"" + name +
                                               "\", \"" + name + "\", " + std::to_string(infrastructure) +
                                               ")"};
}

class ClassicLinkPlanTest : public ::testing::Test {
protected:
    // The globals outlive a test. 7 and -1 are values that no link here sets, so a test can tell a
    // flag that was set to 0 from one that was not touched.
    void SetUp() override {
        g_linked8021x = 7;
        g_linkedAny = 7;
        g_linkAuthText.clear();
        g_expectedEncryption = -1;
    }
    // Links `record` as the one record of its table; the calls it made.
    Calls Link(ProfileRecord record) {
        // The link works on this local copy through a pointer and may change it, for example the
        // key lengths. The result is kept in `linked` for tests that look at such changes. The
        // driver's call list keeps growing, so a test that links several times clears it in
        // between.
        LinkProfileWith(&record, 1, record.ProfileName, context, store, driver);
        linked = record;
        return driver.calls;
    }
    // Starts from a zeroed record, so the name is empty if the store has nothing to read into it.
    std::string StructName() {
        ProfileRecord r{};
        store.ReadStructProfile(&r);
        return r.ProfileName;
    }

    // Declared before the store, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    MemoryStoreBackend backend;
    ClassicProfileStore store{backend};
    RecordingClassicDriver driver;
    ClassicLinkContext context;
    ProfileRecord linked{};
};

TEST_F(ClassicLinkPlanTest, AdHocWepTakesTheWindowsServiceRoadWithNormalisedLengths) {
    ProfileRecord r = WepRecord("Party", 10, 0, false, false);
    // Lengths given in hex digits reach the service as byte counts: 10 becomes 5, 26 becomes 13,
    // and 0 stays 0 for a slot without a key. The four slots 10, 26, 0, 10 give "5 13 0 5".
    r.WepKeyLength[1] = 26;
    r.WepKeyLength[2] = 0;
    // An ad-hoc record skips the whole driver head: apart from the channel nothing is set on the
    // driver, and no renew worker is started.
    EXPECT_EQ((kStart + Calls{"SV_SetChannel(6)"} + AcmTail("Party", "5 13 0 5", 0)), Link(r));
    EXPECT_EQ("Party", StructName()) << "the record becomes the current profile";
    EXPECT_EQ(-1, g_expectedEncryption) << "set on the driver road only";
    EXPECT_EQ(0, g_linked8021x);
}

TEST_F(ClassicLinkPlanTest, Wpa2PskOutsideAccessPointModeTakesTheWindowsServiceRoad) {
    // The road for WPA2-PSK depends on the access-point mode, so that question comes first. The
    // answer no leads past the driver head straight to the channel and the service.
    EXPECT_EQ((kStart + Calls{"SV_AP_GetIsAPMode()", "SV_SetChannel(6)"} + AcmTail("Office", "0 0 0 0", 1)),
              Link(PskRecord("Office", kAuthWpa2Psk, kCipherAes, "office-passphrase")));
}

TEST_F(ClassicLinkPlanTest, OpenNetworkOnTheDriverRoad) {
    // The driver road sets the network on the driver first, up to the SSID, then hands the same
    // record to the service, and starts the renew worker last.
    EXPECT_EQ((kStart + DriverHead(false) +
               Calls{"SV_SetPrivacy(0, 64)", "SV_AP_GetIsAPMode()", "SV_SetAuthenticaionMode(0)",
                     "SV_SetMHSecurityInfo(1, 0, 0)", "SV_SetSSID(\"Cafe\")"} +
               AcmTail("Cafe", "0 0 0 0", 1) + Calls{"StartRenewIpWorker"}),
              Link(ClassicRecord("Cafe", "Cafe")));
    EXPECT_EQ(kExpectedEncryptionOpen, g_expectedEncryption);
    EXPECT_EQ("Cafe", StructName());
}

TEST_F(ClassicLinkPlanTest, WepWith26DigitsAndIndex2) {
    // The bytes of test slot n count up from 10, 20, 30 or 40 hex; 26 digits make 13 bytes.
    const std::string key[4] = {"101112131415161718191A1B1C", "202122232425262728292A2B2C",
                                "303132333435363738393A3B3C", "404142434445464748494A4B4C"};
    // All four keys are set in slot order, then the default one, slot 2, once more, with the
    // default key number set before and after. The comparison is exact, so dropping the seemingly
    // repeated calls fails the test.
    EXPECT_EQ(
        (kStart + DriverHead(false) +
         Calls{"SV_SetPrivacy(1, 128)", "SV_SetAuthenticaionMode(1)", "SV_SetDefaultKeyID(2)",
               "SV_SetWEPKey(0, 13, " + key[0] + ")", "SV_SetWEPKey(1, 13, " + key[1] + ")",
               "SV_SetWEPKey(2, 13, " + key[2] + ")", "SV_SetWEPKey(3, 13, " + key[3] + ")",
               "SV_SetWEPKey(2, 13, " + key[2] + ")", "SV_SetDefaultKeyID(2)",
               "SV_GetDefaultEncryptionAlgorithm()", "SV_SetMHSecurityInfo(1, 1, 5)", "SV_SetSSID(\"Lab\")"} +
         AcmTail("Lab", "13 13 13 13", 1) + Calls{"StartRenewIpWorker"}),
        Link(WepRecord("Lab", 26, 2, true)));
    EXPECT_EQ(kExpectedEncryptionWep, g_expectedEncryption);
    EXPECT_EQ(13, linked.WepKeyLength[2]) << "normalised lengths are written back";
}

TEST_F(ClassicLinkPlanTest, WepPrivacyBitsFollowTheDefaultKeyLength) {
    struct Case {
        uint16_t length;
        const char* privacy;
    } cases[] = {{10, "SV_SetPrivacy(1, 64)"},
                 {5, "SV_SetPrivacy(1, 64)"},
                 {26, "SV_SetPrivacy(1, 128)"},
                 {13, "SV_SetPrivacy(1, 128)"}};
    for (const Case& c : cases) {
        driver.calls.clear();
        const Calls calls = Link(WepRecord("Lab", c.length, 0));
        // The privacy call is the first after the opening calls: 2 from kStart and 12 from the
        // head outside access-point mode put it at index 14.
        EXPECT_EQ(c.privacy, calls[kStart.size() + DriverHead(false).size()]) << c.length;
    }
}

TEST_F(ClassicLinkPlanTest, PskValuesFollowTheTable) {
    struct Case {
        // Each row pairs an authentication and a cipher with the numbers sent to the driver. TKIP
        // expects encryption status 4 and AES 6 under both authentications, while the mode differs
        // in all four rows. `kind` is 1 for WPA2-PSK, where one more access-point question comes
        // before the head.
        uint32_t authentication, cipher;
        int expected;
        const char* mode;
        const char* status;
        const char* info;
        int kind;
    } cases[] = {
        {kAuthWpaPsk, kCipherTkip, 4, "SV_SetAuthenticaionMode(3)", "SV_SetEncryptionStatus(4)",
         "SV_SetMHSecurityInfo(1, 3, 2)", 0},
        {kAuthWpaPsk, kCipherAes, 6, "SV_SetAuthenticaionMode(6)", "SV_SetEncryptionStatus(6)",
         "SV_SetMHSecurityInfo(1, 5, 4)", 0},
        {kAuthWpa2Psk, kCipherAes, 6, "SV_SetAuthenticaionMode(4)", "SV_SetEncryptionStatus(6)",
         "SV_SetMHSecurityInfo(1, 4, 3)", 1},
        {kAuthWpa2Psk, kCipherTkip, 4, "SV_SetAuthenticaionMode(7)", "SV_SetEncryptionStatus(4)",
         "SV_SetMHSecurityInfo(1, 5, 5)", 1},
    };
    driver.apMode = 1; // WPA2-PSK takes the driver road only in access-point mode
    for (const Case& c : cases) {
        driver.calls.clear();
        // Without this the second row would find "Net" as the current profile, and the delete call
        // would carry that name instead of the empty one AcmTail expects.
        backend.Key(ClassicStoreKey::StructProfile).values.clear();
        const Calls calls = Link(PskRecord("Net", c.authentication, c.cipher, "net-passphrase"));
        // Cuts off the opening calls: 2 from kStart, 10 from the access-point head, and 1 more for
        // WPA2-PSK, so the compared part starts at index 12 or 13.
        const Calls road(calls.begin() + long(kStart.size() + (c.kind ? 1 : 0) + DriverHead(true).size()),
                         calls.end());
        // In access-point mode the pass phrase itself goes to the driver with its length, 14
        // characters here, and no key request block is sent.
        EXPECT_EQ((Calls{c.mode, c.status, c.info, "SV_AP_GetIsAPMode()",
                         "SV_AP_SetPassphrase(\"net-passphrase\", 14)", "SV_SetSSID(\"Net\")"} +
                   AcmTail("Net", "0 0 0 0", 1) + Calls{"StartRenewIpWorker"}),
                  road)
            << c.mode;
        EXPECT_EQ(c.expected, g_expectedEncryption) << c.mode;
    }
}

TEST_F(ClassicLinkPlanTest, PassphraseOrKeyHandedOutsideAccessPointMode) {
    // 63 characters are the longest pass phrase, and 64 hex digits stand for the key itself, so
    // the two texts lie on either side of that border.
    const std::string chars63(63, 'p');
    const std::string digits64(64, 'a');
    struct Case {
        // The first two rows differ only in the text: 63 characters go out through
        // SV_ADD_PSK_CONX, 64 digits through SV_ADD_PMK_CONX. The key bytes shown are A0A1A2A3 in
        // both, so they are not decoded from the digits, which would give AA. With the XP flag
        // off, code 103 still expects both the security info and the hand-over, code 102 neither
        // of them; the request block is sent in each row.
        const std::string& passphrase;
        bool xp;
        int osCode;
        Calls handed;
    } cases[] = {
        {chars63,
         true,
         104,
         {"SV_SetMHSecurityInfo(1, 3, 2)", "SV_AP_GetIsAPMode()",
          "SV_CustomRequest(0x813BFE1C, {3, \"Wpa\", 000000000000, 32, A0A1A2A3.., 0}, &572)",
          "SV_ADD_PSK_CONX(\"" + chars63 + "\", &63)"}},
        {digits64,
         true,
         104,
         {"SV_SetMHSecurityInfo(1, 3, 2)", "SV_AP_GetIsAPMode()",
          "SV_CustomRequest(0x813BFE1C, {3, \"Wpa\", 000000000000, 32, A0A1A2A3.., 0}, &572)",
          "SV_ADD_PMK_CONX(A0A1A2A3.., 32)"}},
        {chars63,
         false,
         103,
         {"SV_SetMHSecurityInfo(1, 3, 2)", "SV_AP_GetIsAPMode()",
          "SV_CustomRequest(0x813BFE1C, {3, \"Wpa\", 000000000000, 32, A0A1A2A3.., 0}, &572)",
          "SV_ADD_PSK_CONX(\"" + chars63 + "\", &63)"}},
        {chars63,
         false,
         102,
         {"SV_AP_GetIsAPMode()",
          "SV_CustomRequest(0x813BFE1C, {3, \"Wpa\", 000000000000, 32, A0A1A2A3.., 0}, &572)"}},
    };
    for (const Case& c : cases) {
        driver.calls.clear();
        context.isXpOrLater = c.xp;
        context.osCode = c.osCode;
        const Calls calls = Link(PskRecord("Wpa", kAuthWpaPsk, kCipherTkip, c.passphrase.c_str()));
        // Skips the 14 opening calls and the two after them that set mode and encryption status,
        // so the compared part starts at index 16.
        const size_t from = kStart.size() + DriverHead(false).size() + 2;
        // The last four calls are the SSID, the two of AcmTail and the renew worker. Cutting them
        // off also hides the deleted name, which is "Wpa" from the second row on, so the stored
        // profile need not be cleared here.
        const Calls handed(calls.begin() + long(from), calls.end() - 4);
        EXPECT_EQ(c.handed, handed) << c.passphrase.size() << " " << c.osCode;
    }
}

// The block goes to the driver as raw bytes, so the test checks fixed offsets: SSID at 8, BSSID at
// 44, key at 56 and the kind at 570, which is 1 for WPA2-PSK and 0 for WPA-PSK.
TEST_F(ClassicLinkPlanTest, Wpa2PskRequestBlockMarksItsKind) {
    PmkRequest block;
    ProfileRecord r = PskRecord("Wpa2", kAuthWpa2Psk, kCipherAes, "passphrase");
    r.Bssid[0] = 0x02;
    BuildPskRequest(r, block);
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&block);
    EXPECT_EQ(1, bytes[570]);
    EXPECT_EQ(4u, block.SsidLength);
    EXPECT_EQ(0, std::memcmp(bytes + 8, "Wpa2", 4));
    EXPECT_EQ(0x02, bytes[44]);
    EXPECT_EQ(32u, block.PmkLength);
    EXPECT_EQ(0xA0, bytes[56]);
    // The 32 key bytes from offset 56 end at 87. From 88 on only the kind byte may be set, so the
    // builder has to clear the rest of the block as well as fill in its fields.
    for (size_t i = 88; i < sizeof block; ++i)
        if (i != 570) {
            ASSERT_EQ(0, bytes[i]) << i;
        }
}

TEST_F(ClassicLinkPlanTest, Dot1xArgumentsForTlsAndPeap) {
    struct Case {
        // Read the rows against each other: the first number is 2 for WEP and 1 otherwise, the
        // second is 1 for PEAP, the third is 1 only for PEAP with MSCHAPv2, and the fourth is 0
        // for WPA, 1 for WPA2 and 2 for WEP. The password is passed only in the MSCHAPv2 row; the
        // others hand over an empty text.
        ProfileRecord record;
        const char* call;
    } cases[] = {
        {Dot1xRecord("Tls", kDot1xWpa2, kEapTls),
         "OrvLink802_1xProfile(1, 0, 0, 1, \"carol\", \"\", 2, \"Tls\", \"Tls\")"},
        {Dot1xRecord("Peap", kDot1xWpa, kEapPeap, kPeapMschapV2),
         "OrvLink802_1xProfile(1, 1, 1, 0, \"carol\", \"s3cret-pw\", 2, \"Peap\", \"Peap\")"},
        {Dot1xRecord("PeapTls", kDot1xWpa, kEapPeap, kPeapTls),
         "OrvLink802_1xProfile(1, 1, 0, 0, \"carol\", \"\", 2, \"PeapTls\", \"PeapTls\")"},
        {Dot1xRecord("Wep1x", kDot1xWep, kEapTls),
         "OrvLink802_1xProfile(2, 0, 0, 2, \"carol\", \"\", 2, \"Wep1x\", \"Wep1x\")"},
    };
    for (const Case& c : cases) {
        driver.calls.clear();
        // An 802.1X record goes to neither the driver head nor the service's link call. After the
        // former profile is deleted, the export does the linking.
        EXPECT_EQ((kStart + Calls{"SV_ACM_Delete_Profile(\"\")", c.call, "StartRenewIpWorker"}),
                  Link(c.record))
            << c.record.ProfileName;
        EXPECT_EQ(1, g_linked8021x);
        EXPECT_EQ("Open", g_linkAuthText);
        EXPECT_EQ(c.record.ProfileName, StructName());
        // Empties the current profile, so the next row's delete call again carries an empty name.
        backend.Key(ClassicStoreKey::StructProfile).values.clear();
    }
}

TEST_F(ClassicLinkPlanTest, Dot1xWithoutTheServiceLibraryStillRecordsTheProfile) {
    // With no export to call, only that one call is missing; the flag, the current profile and the
    // renew worker stay as in the normal case.
    driver.orvAvailable = false;
    EXPECT_EQ((kStart + Calls{"SV_ACM_Delete_Profile(\"\")", "StartRenewIpWorker"}),
              Link(Dot1xRecord("Tls", kDot1xWpa2, kEapTls)));
    EXPECT_EQ(1, g_linked8021x);
    EXPECT_EQ("Tls", StructName());
}

TEST_F(ClassicLinkPlanTest, AnyFlagFollowsTheLinkedSsid) {
    Link(ClassicRecord("ANY", "ANY"));
    EXPECT_EQ(1, g_linkedAny);
    // The SSID has to equal ANY as a whole: ANYTHING only begins with it and clears the flag.
    Link(ClassicRecord("Home", "ANYTHING"));
    EXPECT_EQ(0, g_linkedAny);
}

TEST_F(ClassicLinkPlanTest, UnknownNameOnlyClearsThe8021xFlag) {
    ProfileRecord r = ClassicRecord("Home", "Home");
    LinkProfileWith(&r, 1, "Other", context, store, driver);
    EXPECT_TRUE(driver.calls.empty());
    EXPECT_EQ(0, g_linked8021x);
    // Still the value from SetUp: the 802.1X flag is cleared before the record is looked up, and a
    // name that is not found ends the link before the other flag is touched.
    EXPECT_EQ(7, g_linkedAny);
}

TEST_F(ClassicLinkPlanTest, EveryStoredNameAndNamedSsidLosesItsWindowsProfileFirst) {
    // The SSID of the first record is also the name of the second. A and B are deleted as names,
    // and B once more as that SSID. "Elsewhere" is no stored name and gets no call. The former
    // current profile, "Before", goes later, just before the new link.
    ProfileRecord table[2] = {ClassicRecord("A", "B", false), ClassicRecord("B", "Elsewhere", false)};
    store.WriteProfileTable(table, 2);
    store.WriteStructProfile(ClassicRecord("Before", "Before"));
    LinkProfileWith(table, 2, "A", context, store, driver);
    EXPECT_EQ((kStart + Calls{"SV_ACM_Delete_Profile(\"A\")", "SV_ACM_Delete_Profile(\"B\")",
                              "SV_ACM_Delete_Profile(\"B\")", "SV_SetChannel(6)",
                              "SV_ACM_Delete_Profile(\"Before\")",
                              "SV_ACM_LinkSvlProfileAndSave({0 0 0 0}, \"A\", \"B\", 0)"}),
              driver.calls);
}

TEST_F(ClassicLinkPlanTest, LinkTextsAreAtMost32Bytes) {
    ProfileRecord r = ClassicRecord("", "", false);
    // The name keeps its terminator, whereas the SSID is filled to its last byte and has none. The
    // link has to stop at 32 bytes by count, as looking for the end of the SSID would run into the
    // next field.
    std::memset(r.ProfileName, 'n', sizeof r.ProfileName - 1);
    std::memset(r.Ssid, 's', sizeof r.Ssid);
    AcmLinkProfileWith(r, store, driver);
    EXPECT_EQ(("SV_ACM_LinkSvlProfileAndSave({0 0 0 0}, \"" + std::string(32, 'n') + "\", \"" +
               std::string(32, 's') + "\", 0)"),
              driver.calls.back());
}

// The renew worker's clock: virtual time, and a stop after a given moment.
class VirtualClock : public RenewIpClock {
public:
    unsigned now = 0;
    // The largest unsigned value, which the virtual time of these tests does not reach, so by
    // default the adapter stays started.
    unsigned stopAt = ~0u;
    bool DriverStarted() override { return now < stopAt; }
    // Moves the time on without waiting, so ten seconds of renew tries cost nothing.
    void Sleep(unsigned ms) override { now += ms; }
};

struct RenewRun {
    unsigned endedAt;
    int renewals;
    int signalQueries;
    int securityQueries;
};

// Runs the worker loop on the calling thread and counts its calls. It does not clear the driver's
// list first, so each run needs a fresh driver.
RenewRun RunRenew(RecordingClassicDriver& driver, int expected, unsigned stopAt = ~0u) {
    g_expectedEncryption = expected;
    VirtualClock clock;
    clock.stopAt = stopAt;
    RunRenewIp(driver, clock);
    RenewRun run{clock.now, 0, 0, 0};
    for (const std::string& call : driver.calls) {
        // The comparison counts as 1 or 0.
        run.renewals += call == "SV_ReNewIPAddress()";
        run.signalQueries += call == "SV_GetStatusSignalInfo()";
        run.securityQueries += call == "SV_GetStatusSecurityInfo()";
    }
    return run;
}

TEST(RenewIpWorker, OpenNetworkRenewsAfterAboutOneSecond) {
    RecordingClassicDriver driver;
    driver.linkSsids = {"Cafe"};
    driver.signals = {70};
    const RenewRun run = RunRenew(driver, kExpectedEncryptionOpen);
    // Two steps of 500 ms. An open network has no encryption to wait for, so the security state is
    // not asked for.
    EXPECT_EQ(1000u, run.endedAt);
    EXPECT_EQ(1, run.renewals);
    EXPECT_EQ(0, run.securityQueries);
}

TEST(RenewIpWorker, WaitsForTheExpectedEncryption) {
    RecordingClassicDriver driver;
    // Two tries see no SSID, the third sees encryption 1 and the fourth the expected 6. Four steps
    // of 500 ms end at 2000, and only the last two tries ask for the security state.
    driver.linkSsids = {"", "", "Office"};
    driver.signals = {60};
    driver.encryptions = {1, 6};
    const RenewRun run = RunRenew(driver, kExpectedEncryptionAes);
    EXPECT_EQ(2000u, run.endedAt);
    EXPECT_EQ(1, run.renewals);
    EXPECT_EQ(2, run.securityQueries);
}

TEST(RenewIpWorker, TkipThatStaysAtAesNeverRenews) {
    RecordingClassicDriver driver;
    driver.linkSsids = {"Office"};
    driver.signals = {60};
    // One scripted value answers all 20 queries. TKIP expects 4, and a 6 is not taken for it even
    // though the link is up, so the loop uses up its 20 tries and gives up without a renewal.
    driver.encryptions = {6};
    const RenewRun run = RunRenew(driver, kExpectedEncryptionTkip);
    EXPECT_EQ(20u * 500u, run.endedAt);
    EXPECT_EQ(0, run.renewals);
    EXPECT_EQ(20, run.securityQueries);
}

TEST(RenewIpWorker, EmptySsidOnlyCountsTheTry) {
    RecordingClassicDriver driver;
    // No SSIDs are scripted, so each try ends before the signal is asked for; 20 tries of 500 ms
    // make 10000.
    const RenewRun run = RunRenew(driver, kExpectedEncryptionOpen);
    EXPECT_EQ(10000u, run.endedAt);
    EXPECT_EQ(0, run.signalQueries);
    EXPECT_EQ(0, run.securityQueries);
    EXPECT_EQ(0, run.renewals);
}

TEST(RenewIpWorker, AStoppedAdapterEndsItWithoutRenewal) {
    RecordingClassicDriver driver;
    driver.linkSsids = {"", "", "", "Cafe"};
    driver.signals = {70};
    // The stop falls between two steps: at 1000 the adapter is still started, and the sleep to
    // 1500 is the first one after which it is not. The SSID would have shown up only on the fourth
    // try.
    const RenewRun run = RunRenew(driver, kExpectedEncryptionOpen, 1200);
    EXPECT_EQ(1500u, run.endedAt);
    EXPECT_EQ(0, run.renewals);
}

TEST(RenewIpWorker, AccessPointModeEndsItAtOnce) {
    RecordingClassicDriver driver;
    driver.apMode = 1;
    driver.linkSsids = {"Cafe"};
    const RenewRun run = RunRenew(driver, kExpectedEncryptionOpen);
    EXPECT_EQ(0u, run.endedAt);
    // The mode is asked before the first sleep, so the run ends at time 0 with this single call.
    EXPECT_EQ((std::vector<std::string>{"SV_AP_GetIsAPMode()"}), driver.calls);
}

} // namespace
