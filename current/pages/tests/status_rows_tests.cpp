// The Status tab's rows: mask, up time, and the values a refresh writes from the driver's answers.
#include "current/pages/status_rows.h"

#include "current/pages/channel_plans.h"
#include "current/pages/link_speed_text.h"
#include "svllib/svllib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Feeds scripted driver answers through one refresh of the Status tab and compares the row texts.
// The fake's defaults describe a linked station, and each test changes just the fields it is
// about. Refresh starts from empty values, so a row that comes back empty was either left alone or
// cleared. Context such as the radio switches, profiles and chip code comes in beside the driver
// and can override its answers.
class FakeStatusDriver : public StatusDriver {
public:
    bool media = true;
    bool mediaAgain = true;
    int mediaCalls = 0;
    std::string driverText = "3.0.2.1";
    // In tenths of a second: 36610 is 3661 seconds, or 1:01:01.
    int upTime = 36610;
    int shortHeader = 1;
    int cipher = kSvEncryptAes;
    int authentication = kSvAuthWpa2Psk;
    int plan = 4;
    int channel = 36;
    // Rates are in units of 100 bits per second, so 540000 is 54 Mbps and the receive rate below
    // is 135 Mbps.
    int rate = 540000;
    int rxRate = 1350000;
    int state = kSvLinkAssociated;
    int type = 1;
    std::string ssid = "A&B";
    uint8_t bssid[6] = {0x02, 0x5A, 0xB0, 0x00, 0x00, 0x01};
    int powerMode = 0;

    // The first call answers media and later ones mediaAgain, so a test can let the link drop
    // between two questions in the same refresh. A test that refreshes twice with one driver sets
    // mediaCalls back to 0 to start over.
    bool MediaConnected() override { return ++mediaCalls == 1 ? media : mediaAgain; }
    void DriverInfo(std::string& text, int& tenths) override {
        text = driverText;
        tenths = upTime;
    }
    int ShortRadioHeader() override { return shortHeader; }
    void SecurityInfo(int& c, int& a) override {
        c = cipher;
        a = authentication;
    }
    void ChannelInfo(int& p, int& c) override {
        p = plan;
        c = channel;
    }
    std::string MacAddressText() override { return "02:7B:91:00:00:01"; }
    int DynamicRate() override { return rate; }
    int RxRate() override { return rxRate; }
    void LinkInfo(int& s, int& t, std::string& text, uint8_t b[6]) override {
        s = state;
        t = type;
        text = ssid;
        std::memcpy(b, bssid, 6);
    }
    int PowerMode() override { return powerMode; }
};

using Values = std::array<std::string, kStatusRowCount>;

Values Refresh(FakeStatusDriver& driver, const StatusContext& context = {}) {
    Values values;
    UpdateStatusValues(driver, context, DefaultStatusTexts(), values);
    return values;
}

TEST(StatusRows, UpTimeIsHoursMinutesSecondsWithZeros) {
    EXPECT_EQ("1:01:01", FormatUpTime(36610));
    EXPECT_EQ("0:00:00", FormatUpTime(0));
    // 3600000 tenths are 360000 seconds, exactly 100 hours: hours are neither padded nor turned
    // into days.
    EXPECT_EQ("100:00:00", FormatUpTime(3600000));
}

TEST(StatusRows, MaskGivesConsecutiveIndexesToShownRows) {
    EXPECT_EQ(0xFFFFFFFFu, ParseStatusRowMask("FFFFFFFF"));
    // Text that isn't hexadecimal gives an empty mask rather than an error.
    EXPECT_EQ(0u, ParseStatusRowMask("zz"));
    const auto all = StatusRowIndexes(0xFFFFFFFF);
    for (int i = 0; i < kStatusRowCount; ++i)
        EXPECT_EQ(i, all[i]);
    // Bits 0 and 2 are set, so row 2 moves up to index 1 and the hidden row 1 leaves no gap.
    const auto some = StatusRowIndexes(0x5); // rows 0 and 2
    EXPECT_EQ(0, some[0]);
    EXPECT_EQ(kStatusRowHidden, some[1]);
    EXPECT_EQ(1, some[2]);
    EXPECT_EQ(kStatusRowHidden, some[15]);
}

TEST(StatusRows, BlankRowHasNoNameAndNoEquals) {
    EXPECT_EQ(nullptr, kStatusRows[kStatusBlankRow].key);
    EXPECT_STREQ("", StatusEqualsText(kStatusRows[kStatusBlankRow].defaultName));
    EXPECT_STREQ("=", StatusEqualsText("Status"));
    FakeStatusDriver driver;
    EXPECT_EQ("", Refresh(driver)[kStatusBlankRow]);
}

TEST(StatusRows, LinkedRefreshFillsEveryRow) {
    FakeStatusDriver driver;
    const Values v = Refresh(driver);
    EXPECT_EQ("3.0.2.1", v[1]);
    EXPECT_EQ("Yes", v[2]);
    EXPECT_EQ("AES", v[3]);
    EXPECT_EQ("WPA2-PSK", v[4]);
    EXPECT_EQ("France", v[5]);
    EXPECT_EQ("02:7B:91:00:00:01", v[6]);
    EXPECT_EQ("54 Mbps", v[7]);
    EXPECT_EQ("36 (5180 MHz)", v[8]);
    EXPECT_EQ("Associated", v[10]);
    // The ampersand is doubled because a static control would otherwise take it as the mark of a
    // mnemonic and not draw it.
    EXPECT_EQ("A&&B", v[11]);
    EXPECT_EQ("Infrastructure", v[12]);
    EXPECT_EQ("None", v[13]);
    EXPECT_EQ("02:5A:B0:00:00:01", v[14]);
    EXPECT_EQ("1:01:01", v[15]);
}

TEST(StatusRows, PlanNamesAndNumbers) {
    EXPECT_EQ("France", ChannelPlanText(4));
    EXPECT_EQ("Default", ChannelPlanText(9));
    // A plan without a name of its own is shown as its number.
    EXPECT_EQ("12", ChannelPlanText(12));
    EXPECT_EQ("15", ChannelPlanText(15));
}

TEST(StatusRows, RateTexts) {
    EXPECT_EQ("6.5 Mbps", LinkSpeedText(65000, 0, false));
    EXPECT_EQ("135 Mbps", LinkSpeedText(1350000, 0, false));
    EXPECT_EQ("Tx:54 Mbps Rx:135 Mbps", LinkSpeedText(540000, 1350000, true));
    FakeStatusDriver driver;
    StatusContext context;
    // This chip code makes the rate row show both directions instead of the transmit rate alone.
    context.chipCode = 6;
    EXPECT_EQ("Tx:54 Mbps Rx:135 Mbps", Refresh(driver, context)[7]);
    context.linkStateBusy = true;
    EXPECT_EQ("", Refresh(driver, context)[7]); // the rate row keeps its text while busy
}

TEST(StatusRows, SecurityCodes) {
    struct Case {
        int cipher, authentication;
        const char *encryption, *authenticate;
    };
    // The group variants of TKIP and AES share the text of the plain ones, and an authentication
    // code of 9 reads Auto Switch.
    const Case cases[] = {
        {kSvEncryptWep, kSvAuthOpen, "WEP", "Open"},
        {kSvEncryptTkip, kSvAuthShared, "TKIP", "Shared"},
        {kSvEncryptTkipGroup, kSvAuthWpaPsk, "TKIP", "WPA-PSK"},
        {kSvEncryptAesGroup, kSvAuthWpa, "AES", "WPA"},
        {kSvEncryptNone, 9, "Disabled", "Auto Switch"},
    };
    for (const Case& c : cases) {
        FakeStatusDriver driver;
        driver.cipher = c.cipher;
        driver.authentication = c.authentication;
        const Values v = Refresh(driver);
        EXPECT_EQ(c.encryption, v[3]) << c.cipher;
        EXPECT_EQ(c.authenticate, v[4]) << c.authentication;
    }
}

TEST(StatusRows, Dot1xLabelComesFromFirstDefaultRecordWithinCount) {
    // The search stops at the first default record within the count, and only that one decides.
    // Record 0 is default without 802.1X, so the label stays WPA2-PSK even though record 1 would
    // change it.
    ProfileRecord table[3] = {};
    table[0].Flags.SetDefault(true); // not 802.1X: decides
    table[1].Flags.SetDefault(true);
    table[1].Flags.SetDot1x(true);
    table[2].Flags.SetDefault(true); // a stale slot past the count
    table[2].Flags.SetDot1x(true);
    FakeStatusDriver driver;
    StatusContext context;
    context.profiles = table;
    context.profileCount = 2;
    EXPECT_EQ("WPA2-PSK", Refresh(driver, context)[4]);

    table[0].Flags.SetDefault(false);
    // Restarts the media answers, so this refresh sees a first call again.
    driver.mediaCalls = 0;
    EXPECT_EQ("WPA2-802.1x", Refresh(driver, context)[4]);

    // Record 2 is now the only default, but the count is 2, so it is never considered and the
    // label falls back to WPA2-PSK.
    table[1].Flags.SetDefault(false); // only the stale slot is default
    driver.mediaCalls = 0;
    EXPECT_EQ("WPA2-PSK", Refresh(driver, context)[4]);
}

TEST(StatusRows, LinkStateTexts) {
    struct Case {
        bool hwOff, swOff, mismatch, media, mediaAgain;
        int state;
        const char* status;
    };
    // The order of precedence shows from top to bottom: hardware switch, software switch, key
    // mismatch, then the link state. The mismatch text needs media, as the fourth case shows. In
    // ad hoc mode media lost on the later question gives Ad Hoc(No Link), while media missing at
    // the first gives Not Associated even if it is back later.
    const Case cases[] = {
        {true, true, true, true, true, kSvLinkAssociated, "Radio Switching is Off"},
        {false, true, true, true, true, kSvLinkAssociated, "Radio is Off"},
        {false, false, true, true, true, kSvLinkAssociated, "WEP Key MisMatched"},
        {false, false, true, false, false, kSvLinkAssociated, "Not Associated"},
        {false, false, false, true, true, kSvLinkChecking, "Checking Status"},
        {false, false, false, true, true, kSvLinkAdHoc, "Ad Hoc Mode"},
        {false, false, false, true, false, kSvLinkAdHoc, "Ad Hoc(No Link)"},
        {false, false, false, false, true, kSvLinkAdHoc, "Not Associated"},
        {false, false, false, true, true, kSvLinkBusy, "Not Associated"},
    };
    for (const Case& c : cases) {
        FakeStatusDriver driver;
        driver.media = c.media;
        driver.mediaAgain = c.mediaAgain;
        driver.state = c.state;
        StatusContext context;
        context.hwRadioOff = c.hwOff;
        context.swRadioOff = c.swOff;
        context.wepKeyMismatch = c.mismatch;
        EXPECT_EQ(c.status, Refresh(driver, context)[10]) << c.status;
    }
}

TEST(StatusRows, InfrastructureWithoutMediaEmptiesSsidAndType) {
    FakeStatusDriver driver;
    // Only the first answer is false here; the later ones stay true.
    driver.media = false;
    const Values v = Refresh(driver);
    EXPECT_EQ("Not Associated", v[10]);
    EXPECT_EQ("", v[11]);
    EXPECT_EQ("", v[12]);
    // The driver still reports AES and WPA2-PSK, but without a link the rows show Disabled and
    // Open.
    EXPECT_EQ("Disabled", v[3]);
    EXPECT_EQ("Open", v[4]);
}

TEST(StatusRows, CheckingStatusHasNoType) {
    FakeStatusDriver driver;
    driver.state = kSvLinkChecking;
    // Type 0 reads IBSS in ad hoc mode below, so the empty text here comes from the checking state
    // and not from the type.
    driver.type = 0;
    EXPECT_EQ("", Refresh(driver)[12]);
    FakeStatusDriver adHoc;
    adHoc.state = kSvLinkAdHoc;
    adHoc.type = 0;
    adHoc.powerMode = 2;
    const Values v = Refresh(adHoc);
    EXPECT_EQ("IBSS", v[12]);
    EXPECT_EQ("Min", v[13]);
}

} // namespace
