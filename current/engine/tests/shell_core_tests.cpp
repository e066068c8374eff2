// Portable rules of the shell: the Windows version code table, channel frequencies, the
// feature switches of the settings file and the link status texts.
#include "current/engine/channel_frequency.h"
#include "current/engine/link_status_text.h"
#include "current/engine/os_display_name.h"
#include "current/engine/os_version_code.h"
#include "current/engine/ui_feature_flags.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

// Each row gives the facts of one system and the full text expected for it. The version 6.0 and
// 6.1 rows take the edition from productInfo and end in the word size; the version 5 rows take it
// from the suite bits and the workstation flag and report product type 0. In the last row the
// datacenter bit on a workstation changes nothing: the text still says Professional.
TEST(OsDisplayNameTest, TableOfSystems) {
    const uint32_t dc = kOsSuiteDatacenter, ent = kOsSuiteEnterprise;
    struct Case {
        unsigned major, minor;
        bool workstation;
        uint32_t suite;
        bool r2;
        OsProcessor cpu;
        uint32_t productInfo;
        const char* servicePack;
        const char* text;
        int productType;
    } cases[] = {
        {6, 1, true, 0, false, OsProcessor::X64, 1, "Service Pack 1", "Microsoft Windows 7 (Ver 6.1) Ultimate Edition "
         "Service Pack 1 (build 7601), 64-bit", 1},
        {6, 1, true, 0, false, OsProcessor::X86, 11, "", "Microsoft Windows 7 (Ver 6.1) Starter Edition (build 7601), "
         "32-bit", kOsStarterEdition},
        {6, 0, true, 0, false, OsProcessor::X86, 6, "", "Microsoft Windows Vista (Ver 6.0) Business Edition (build "
         "7601), 32-bit", 6},
        {6, 1, false, 0, false, OsProcessor::X64, 5, "", "Microsoft Windows Server 2008 R2 (Ver 6.1)  (build 7601), "
         "64-bit", 5}, // a product type without a name appends nothing
        {6, 2, true, 0, false, OsProcessor::Other, 3, "", "Microsoft Home Premium Edition (build 7601)", 3},
        {5, 1, true, kOsSuitePersonal, false, OsProcessor::X86, 0, "Service Pack 3", "Microsoft Windows XP (Ver 5.1) "
         "Home Edition Service Pack 3 (build 7601)", 0},
        {5, 1, true, 0, false, OsProcessor::X86, 0, "", "Microsoft Windows XP (Ver 5.1) Professional (build 7601)", 0},
        {5, 2, true, 0, false, OsProcessor::X64, 0, "", "Microsoft Windows XP Professional x64 Edition (Ver 5.2)  "
         "(build 7601)", 0},
        {5, 2, false, ent, true, OsProcessor::X64, 0, "", "Microsoft Windows Server 2003 R2 (Ver 5.2), Enterprise x64 "
         "Edition (build 7601)", 0},
        {5, 2, false, kOsSuiteStorageServer, false, OsProcessor::X86, 0, "", "Microsoft Windows Storage Server 2003 "
         "(Ver 5.2) Standard Edition (build 7601)", 0},
        {5, 2, false, dc | kOsSuiteComputeServer, false, OsProcessor::X86, 0, "", "Microsoft Windows Server 2003, "
         "Compute Cluster Edition (build 7601)", 0},
        {5, 2, false, kOsSuiteBlade, false, OsProcessor::X86, 0, "", "Microsoft Windows Server 2003, Web Edition "
         "(build 7601)", 0},
        {5, 2, false, 0, false, OsProcessor::Itanium, 0, "", "Microsoft Windows Server 2003,  (build 7601)", 0},
        {5, 0, false, ent, false, OsProcessor::X86, 0, "", "Microsoft Windows 2000 (Ver 5.0) Advanced Server (build "
         "7601)", 0},
        {5, 0, true, dc, false, OsProcessor::X86, 0, "", "Microsoft Windows 2000 (Ver 5.0) Professional (build 7601)",
         0},
    };
    for (const Case& c : cases) {
        // The build is fixed at 7601 for all rows, so even the Windows 2000 and XP texts carry
        // that number.
        OsDisplayFacts facts{OsPlatform::WindowsNt, c.major, c.minor, 7601, c.workstation, c.suite, c.r2,
                             c.cpu,                 c.productInfo, c.servicePack};
        std::string text;
        // Starts at a value no row expects, so a row with product type 0 passes only if the
        // function really stored the zero.
        int productType = -1;
        EXPECT_EQ(1, ComposeOsDisplayName(facts, &text, &productType)) << c.text;
        EXPECT_EQ(c.text, text);
        EXPECT_EQ(c.productType, productType) << c.text;
    }
}

// Windows 98 and NT 4 both return 0. The text must keep what the caller had in it, while the
// product type is still set to 0, so a caller can't rely on both outputs being left alone.
TEST(OsDisplayNameTest, SystemsBeforeWindows2000GiveNoName) {
    for (OsDisplayFacts facts : {OsDisplayFacts{OsPlatform::Windows9x, 4, 10, 1998, true, 0, false, OsProcessor::X86,
                                                0, ""},
                                 OsDisplayFacts{OsPlatform::WindowsNt, 4, 0, 1381, true, 0, false, OsProcessor::X86,
                                                0, ""}}) {
        std::string text = "untouched";
        int productType = -1;
        EXPECT_EQ(0, ComposeOsDisplayName(facts, &text, &productType)) << facts.major;
        EXPECT_EQ("untouched", text);
        EXPECT_EQ(0, productType);
    }
}

TEST(OsVersionCodeTest, TableOfVersions) {
    struct Case {
        OsPlatform platform;
        unsigned major, minor;
        uint32_t build;
        // Selects the 64-bit code where a version has two, as 5.2 gives 105 or 106. Windows 2000
        // has one code, so its row sets this and still expects 103.
        bool wide;
        int code;
        const char* name;
    } cases[] = {
        {OsPlatform::Windows9x, 4, 0, 950, false, 1, "Windows 95"},
        {OsPlatform::Windows9x, 4, 0, 0x04000000u | 951, false, 2, "Windows 95 SP1"},
        {OsPlatform::Windows9x, 4, 0, 1080, false, 2, "Windows 95 SP1"},
        {OsPlatform::Windows9x, 4, 3, 1081, false, 3, "Windows 95 OSR2"},
        {OsPlatform::Windows9x, 4, 0, 949, false, 0, "unknown Windows version"},
        {OsPlatform::Windows9x, 4, 10, 1998, false, 4, "Windows 98"},
        {OsPlatform::Windows9x, 4, 10, 2182, false, 5, "Windows 98 SP1"},
        {OsPlatform::Windows9x, 4, 10, 2222, false, 6, "Windows 98 SE"},
        {OsPlatform::Windows9x, 4, 90, 3000, false, 7, "Windows ME"},
        {OsPlatform::WindowsNt, 3, 51, 1057, false, 101, "Windows NT 3.51"},
        {OsPlatform::WindowsNt, 4, 0, 1381, false, 102, "Windows NT 4"},
        {OsPlatform::WindowsNt, 5, 0, 2195, true, 103, "Windows 2000"},
        {OsPlatform::WindowsNt, 5, 1, 2600, false, 104, "Windows XP"},
        {OsPlatform::WindowsNt, 5, 2, 3790, false, 105, "Windows 2003"},
        {OsPlatform::WindowsNt, 5, 2, 3790, true, 106, "Windows X64"},
        {OsPlatform::WindowsNt, 6, 0, 6000, false, 107, "Windows VistaX86"},
        {OsPlatform::WindowsNt, 6, 0, 6000, true, 108, "Windows VistaX64"},
        {OsPlatform::WindowsNt, 6, 1, 7601, false, 109, "Windows Vev7X86"},
        {OsPlatform::WindowsNt, 6, 1, 7601, true, 110, "Windows Vev7X64"},
        {OsPlatform::WindowsNt, 6, 2, 9200, false, 109, "Windows Vev7X86"},
        {OsPlatform::WindowsNt, 6, 3, 9600, true, 110, "Windows Vev7X64"},
        {OsPlatform::WindowsNt, 10, 1, 19041, true, 110, "Windows Vev7X64"},
        {OsPlatform::WindowsNt, 10, 0, 19041, true, 0, "unknown Windows version"},
        {OsPlatform::WindowsNt, 3, 10, 528, false, 0, "unknown Windows version"},
        {OsPlatform::WindowsCe, 5, 0, 1, false, 201, "Windows CE"},
        {OsPlatform::Win32s, 3, 10, 1, false, 0, "unknown Windows version"},
    };
    for (const Case& c : cases) {
        OsVersionCode result = MapOsVersion({c.platform, c.major, c.minor, c.build, c.wide});
        EXPECT_EQ(result.code, c.code) << c.major << "." << c.minor << " build " << c.build;
        EXPECT_STREQ(result.name, c.name) << c.major << "." << c.minor;
        // The service pack is kept for codes 104 to 110, that is from Windows XP on. Windows 2000
        // at 103, the 9x codes and Windows CE at 201 are outside that range.
        EXPECT_EQ(result.keepsServicePack, c.code >= 104 && c.code <= 110) << c.code;
    }
}

// The comparison is exact and case-sensitive. An upper-case X86, an empty string and a null
// pointer all count as 64-bit, so a missing architecture value is not read as 32-bit.
TEST(OsVersionCodeTest, OnlyExactlyX86IsThirtyTwoBit) {
    EXPECT_FALSE(IsSixtyFourBitArchitecture("x86"));
    EXPECT_TRUE(IsSixtyFourBitArchitecture("AMD64"));
    EXPECT_TRUE(IsSixtyFourBitArchitecture("X86"));
    EXPECT_TRUE(IsSixtyFourBitArchitecture(""));
    EXPECT_TRUE(IsSixtyFourBitArchitecture(nullptr));
}

TEST(ChannelFrequencyTest, Table) {
    // Channels 1 to 13 follow 2407 + 5 * channel, so 6 gives 2437. Channel 14 stands alone at
    // 2484. From 15 to 183 the base is 5000, so 36 gives 5180, and from 184 it is 4000, so 184
    // gives 4920. Zero and negative channels give 0.
    std::pair<int, int> cases[] = {{0, 0},      {-3, 0},     {1, 2412},   {6, 2437},   {13, 2472},
                                   {14, 2484},  {15, 5075},  {36, 5180},  {165, 5825}, {183, 5915},
                                   {184, 4920}, {196, 4980}};
    for (auto [channel, mhz] : cases)
        EXPECT_EQ(ChannelToFrequency(channel), mhz) << channel;
}

// Reads the flags from two maps that play the settings file and the program folder's file. A key
// that is not in a map reads as an empty string, the way the tests express an absent setting.
// `previous` carries the flags of an earlier read.
UiFeatureFlags Flags(const std::map<std::string, std::string>& settings, int osCode,
                     const std::map<std::string, std::string>& programFolder = {}, UiFeatureFlags previous = {}) {
    UiConfigSource source;
    // Both lambdas hold references to the parameters, which is sound because the source is used
    // only before this function returns.
    source.settings = [&](const char* key) {
        auto found = settings.find(key);
        return found == settings.end() ? std::string() : found->second;
    };
    source.programFolderSettings = [&](const char* key) {
        auto found = programFolder.find(key);
        return found == programFolder.end() ? std::string() : found->second;
    };
    source.osCode = osCode;
    return ReadUiFeatureFlags(source, previous);
}

TEST(UiFeatureFlagsTest, EmptySectionGivesTheDefaults) {
    UiFeatureFlags flags = Flags({}, 110);
    EXPECT_EQ(flags.apModeEnabled, 1);
    EXPECT_EQ(flags.ezConfigPageShown, 0);
    EXPECT_EQ(flags.icsPageShown, 1);
    EXPECT_EQ(flags.zeroConfigShown, 1);
    EXPECT_EQ(flags.vwifiShown, 1);
    EXPECT_EQ(flags.linkAnyEnabled, 1);
    // The sum checks eleven switches at once: as long as each is 0 or 1, it is zero only when all
    // of them are off. A failure therefore doesn't say which switch was on.
    EXPECT_EQ(flags.wdsApModeEnabled + flags.macFilterPageShown + flags.svSetEnabled + flags.simpleConfigPageShown +
                  flags.wpsPageShown + flags.advancedPageShown + flags.debugPageShown + flags.meshModeEnabled +
                  flags.wmmShown + flags.txPowerShown + flags.wlanModeTo90,
              0);
    // The default also depends on the system: with the same empty section this switch is on for
    // code 110 but off for code 108.
    EXPECT_EQ(Flags({}, 108).vwifiShown, 0);
}

// Each line isolates one rule, mostly a switch that depends on something besides its own key.
TEST(UiFeatureFlagsTest, RulesOfSingleSwitches) {
    // WDS mode needs access-point mode: its own key is 1, yet AP_Mode_ENABLE at 0 keeps it off.
    EXPECT_EQ(Flags({{"AP_Mode_ENABLE", "0"}, {"WDS_AP_Mode_ENABLE", "1"}, {"MACfilterPage_SHOW", "1"}}, 110)
                  .wdsApModeEnabled,
              0);
    EXPECT_EQ(Flags({{"WDS_AP_Mode_ENABLE", "1"}, {"MACfilterPage_SHOW", "1"}}, 110).macFilterPageShown, 1);
    // Only a text such as "1" turns a switch on; "yes" does not.
    EXPECT_EQ(Flags({{"SV_SET_ENABLE", "yes"}}, 110).svSetEnabled, 0);
    // The page is allowed up to code 106 and refused from 107, so the same setting gives 1 and
    // then 0.
    EXPECT_EQ(Flags({{"EzConfigPage_SHOW", "1"}}, 106).ezConfigPageShown, 1);
    EXPECT_EQ(Flags({{"EzConfigPage_SHOW", "1"}}, 107).ezConfigPageShown, 0);
    EXPECT_EQ(Flags({{"ICS_Page_SHOW", "0"}, {"ZeroConfig_SHOW", "0"}, {"VWiFi_SHOW", "0"}}, 110).icsPageShown, 0);
    EXPECT_EQ(Flags({{"VWiFi_SHOW", "0"}}, 110).vwifiShown, 0);
    EXPECT_EQ(Flags({{"Mesh_MP_Mode_ENABLE", "1"}, {"DbgWnd_SHOW", "1"}}, 110).meshModeEnabled, 1);
    // Once cleared, this switch stays cleared. The second read has the key at 1 but gets the
    // earlier flags as `previous`, and the 0 in them wins.
    UiFeatureFlags cleared = Flags({{"Link_ANY_ENABLE", "0"}}, 110);
    EXPECT_EQ(cleared.linkAnyEnabled, 0);
    EXPECT_EQ(Flags({{"Link_ANY_ENABLE", "1"}}, 110, {}, cleared).linkAnyEnabled, 0);
}

// The page shows only when both files hold 1. Either one alone, with the key absent from the
// other, leaves it hidden.
TEST(UiFeatureFlagsTest, WpsNeedsTheProgramFoldersFileToAgree) {
    EXPECT_EQ(Flags({{"WiFiProtectSetPage_SHOW", "1"}}, 110).wpsPageShown, 0);
    EXPECT_EQ(Flags({{"WiFiProtectSetPage_SHOW", "1"}}, 110, {{"WiFiProtectSetPage_SHOW", "1"}}).wpsPageShown, 1);
    EXPECT_EQ(Flags({}, 110, {{"WiFiProtectSetPage_SHOW", "1"}}).wpsPageShown, 0);
}

// A link driver whose answers are plain fields. The defaults describe a working infrastructure
// link, so a test changes only the value it is about.
class FakeLinkDriver : public LinkStatusDriver {
public:
    int media = 1;
    int quality = 80;
    int state = 1;
    int type = 1;
    // Contains an ampersand on purpose: the composed text must show it doubled, as "Home&&Co".
    const char* ssid = "Home&Co";
    // Counts the media queries, so a test can prove that the driver was not asked.
    int mediaCalls = 0;
    int MediaStatus() override {
        ++mediaCalls;
        return media;
    }
    void SignalInfo(int* signal, int* q) override {
        *signal = 70;
        *q = quality;
    }
    void LinkInfo(int* s, int* t, char* out, unsigned char bssid[6]) override {
        *s = state;
        *t = type;
        // Nothing limits the copy, so an SSID set by a test must fit the buffer the caller
        // provides.
        std::strcpy(out, ssid);
        std::memset(bssid, 0xAB, 6);
    }
};

// Holds the texts as strings because the buffers they come from end with Compose.
struct LinkResult {
    bool connected;
    std::string status, type, ssid;
};

// Calls ComposeLinkStatus with buffers that already hold text, so a result can tell an untouched
// buffer ("unchanged" or "x") from one that was emptied. The flags are passed by reference and
// keep what the call changed, which lets a test run several calls in a row. goneCalls may be null
// when the removal callback is of no interest.
LinkResult Compose(FakeLinkDriver& driver, LinkStatusFlags& flags, int* goneCalls = nullptr) {
    char status[kLinkStatusTextSize] = "unchanged";
    char type[kLinkTypeTextSize] = "x";
    char ssid[kLinkSsidTextSize] = "x";
    unsigned char bssid[6] = {};
    bool connected = ComposeLinkStatus(driver, LinkStatusTexts{}, flags, status, type, ssid, bssid, [&] {
        if (goneCalls)
            ++*goneCalls;
    });
    return {connected, status, type, ssid};
}

// Shows which condition decides the text. The first row is the plain connected case and the others
// vary it. Either radio switch overrides a good link and empties type and SSID. Quality -1 or
// media state 0 means not associated. A WEP mismatch changes only the status text; the link still
// counts as connected.
TEST(LinkStatusTextTest, TableOfStates) {
    struct Case {
        int state, type, media, quality;
        bool hw, sw, wep;
        bool connected;
        const char* status;
        const char* typeText;
        const char* ssid;
    } cases[] = {
        {1, 1, 1, 80, false, false, false, true, "Associated", "Infrastructure", "Home&&Co"},
        {1, 1, 1, -1, false, false, false, false, "Not Associated", "", ""},
        {1, 1, 0, 80, false, false, false, false, "Not Associated", "", ""},
        {1, 1, 1, 80, true, false, false, false, "Radio Switching is Off", "", ""},
        {1, 1, 1, 80, false, true, false, false, "Radio is Off", "", ""},
        {1, 1, 1, 80, false, false, true, true, "WEP Key MisMatched", "Infrastructure", "Home&&Co"},
        {0, 1, 1, 80, false, false, false, false, "Checking Status", "", "Home&&Co"},
        {2, 0, 1, 80, false, false, false, true, "Ad Hoc Mode", "IBSS", "Home&&Co"},
        {4, 1, 1, 80, false, false, false, false, "Not Associated", "", ""},
    };
    for (const Case& c : cases) {
        FakeLinkDriver driver;
        driver.state = c.state;
        driver.type = c.type;
        driver.media = c.media;
        driver.quality = c.quality;
        LinkStatusFlags flags;
        // Without this the function would leave the status untouched, and no row would reach the
        // state it tests.
        flags.adapterReady = true;
        flags.hwRadioOff = c.hw;
        flags.swRadioOff = c.sw;
        flags.wepKeyMismatch = c.wep;
        LinkResult result = Compose(driver, flags);
        EXPECT_EQ(result.connected, c.connected) << c.status;
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.type, c.typeText) << c.status;
        EXPECT_EQ(result.ssid, c.ssid) << c.status;
        // Only link state 4 marks the link as busy, a flag that the next call reads.
        EXPECT_EQ(flags.linkStateBusy, c.state == 4) << c.status;
    }
}

// Goes through three situations with one driver and one set of flags: an adapter that is not
// ready, one that has gone, and a link marked busy by an earlier call.
TEST(LinkStatusTextTest, AdapterNotReadyKeepsStatusAndGoneAdapterIsReported) {
    FakeLinkDriver driver;
    LinkStatusFlags flags;
    LinkResult result = Compose(driver, flags);
    EXPECT_FALSE(result.connected);
    // The status keeps its old text while the SSID is emptied, and the driver's media state is
    // never queried.
    EXPECT_EQ(result.status, "unchanged");
    EXPECT_EQ(result.ssid, "");
    EXPECT_EQ(driver.mediaCalls, 0);

    flags.adapterReady = true;
    // State -1 means the adapter is gone: the callback must run exactly once, both flags are set
    // and the countdown starts at 60.
    driver.state = -1;
    int gone = 0;
    result = Compose(driver, flags, &gone);
    EXPECT_FALSE(result.connected);
    EXPECT_EQ(gone, 1);
    EXPECT_TRUE(flags.adapterUnplugged);
    EXPECT_TRUE(flags.linkStateGone);
    EXPECT_EQ(flags.deviceCheckCountdown, 60);

    // While busy the driver's media state is not asked.
    flags = {};
    flags.adapterReady = true;
    flags.linkStateBusy = true;
    // A new fake brings the call count back to zero, so the check below covers this call alone.
    // Its default state 1 is also what clears the busy flag.
    driver = FakeLinkDriver{};
    Compose(driver, flags);
    EXPECT_EQ(driver.mediaCalls, 0);
    EXPECT_FALSE(flags.linkStateBusy);
}

// A doubled ampersand must never be split, since a single one left at the end would be read as a
// mnemonic prefix by Windows controls.
TEST(LinkStatusTextTest, DoubledAmpersandsAreCutWhole) {
    char out[6];
    // The full result "a&&b&&c" needs seven characters and the buffer has room for five. After
    // "a&&b" only one place is left, too little for the next pair, so it is dropped whole and that
    // place stays unused.
    DoubleAmpersands("a&b&c", out, sizeof out);
    EXPECT_STREQ(out, "a&&b");
    char full[kLinkSsidTextSize];
    // An SSID has at most 32 bytes, so this is the longest case: 64 characters that must fit with
    // their terminator.
    std::string all(32, '&');
    DoubleAmpersands(all.c_str(), full, sizeof full);
    EXPECT_EQ(std::string(full), std::string(64, '&'));
}

} // namespace
