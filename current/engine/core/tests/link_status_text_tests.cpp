// The link status texts of the pages and the tray.
#include "current/engine/core/link_status_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Drives ComposeLinkStatus through a scripted driver and checks the texts, the connected result
// and the flags it leaves. The helper Compose supplies the output buffers and copies them into a
// LinkResult; the flags stay with the test because one call changes what the next one does. Two
// smaller functions are checked on their own: the doubling of ampersands into a limited buffer,
// and the reading of the texts through a callback that gets a key and its default.
class FakeLinkDriver : public LinkStatusDriver {
public:
    int media = 1;
    int quality = 80;
    int state = 1;
    int type = 1;
    const char* ssid = "Home&Co";
    // Counts the media queries, so a test can prove that the driver was not asked at all.
    int mediaCalls = 0;
    int MediaStatus() override {
        ++mediaCalls;
        return media;
    }
    // Only the quality varies between tests; the signal is always 70.
    void SignalInfo(int* signal, int* q) override {
        *signal = 70;
        *q = quality;
    }
    void LinkInfo(int* s, int* t, char* out, unsigned char bssid[6]) override {
        *s = state;
        *t = type;
        // strcpy also writes the terminating zero, so a name of kDriverSsidSize characters needs a
        // buffer at least one byte longer than that.
        std::strcpy(out, ssid);
        std::memset(bssid, 0xAB, 6);
    }
};

struct LinkResult {
    bool connected;
    std::string status, type, ssid;
};

// The flags are passed by reference and keep what ComposeLinkStatus writes. With goneCalls left
// null, a gone adapter is simply not counted.
LinkResult Compose(FakeLinkDriver& driver, LinkStatusFlags& flags, int* goneCalls = nullptr) {
    // The buffers start with visible contents, so a test can tell a text that was left alone from
    // one that was emptied.
    char status[kLinkStatusTextSize] = "unchanged";
    char type[kLinkTypeTextSize] = "x";
    char ssid[kLinkSsidTextSize] = "x";
    unsigned char bssid[6] = {};
    // The default LinkStatusTexts carries the English texts, which is why the table can expect
    // words such as "Associated".
    bool connected = ComposeLinkStatus(driver, LinkStatusTexts{}, flags, status, type, ssid, bssid, [&] {
        if (goneCalls)
            ++*goneCalls;
    });
    return {connected, status, type, ssid};
}

// Connected needs more than state 1: media 0 or quality -1 gives "Not Associated" with empty type
// and name. A WEP mismatch replaces only the status, and the link still counts as connected. State
// 0 reports no connection but keeps the name. "Home&Co" comes out as "Home&&Co" wherever it is
// shown.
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
        // Fresh flags for each row, since state 4 leaves linkStateBusy set and the next row would
        // inherit it.
        LinkStatusFlags flags;
        // Not set by default; without it ComposeLinkStatus leaves the status text alone.
        flags.adapterReady = true;
        flags.hwRadioOff = c.hw;
        flags.swRadioOff = c.sw;
        flags.wepKeyMismatch = c.wep;
        LinkResult result = Compose(driver, flags);
        EXPECT_EQ(result.connected, c.connected) << c.status;
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.type, c.typeText) << c.status;
        EXPECT_EQ(result.ssid, c.ssid) << c.status;
        EXPECT_EQ(flags.linkStateBusy, c.state == 4) << c.status;
    }
}

// Three calls: adapter not ready, adapter gone (state -1), and a busy flag left from before.
TEST(LinkStatusTextTest, AdapterNotReadyKeepsStatusAndGoneAdapterIsReported) {
    FakeLinkDriver driver;
    LinkStatusFlags flags;
    LinkResult result = Compose(driver, flags);
    EXPECT_FALSE(result.connected);
    EXPECT_EQ(result.status, "unchanged");
    // The name is emptied although the status keeps its old text.
    EXPECT_EQ(result.ssid, "");
    EXPECT_EQ(driver.mediaCalls, 0);

    flags.adapterReady = true;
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
    // The busy flag lasts for one call: it suppresses the media query and is cleared by the same
    // call.
    flags.linkStateBusy = true;
    // A new driver brings the state back from -1 to 1 and the call count back to zero.
    driver = FakeLinkDriver{};
    Compose(driver, flags);
    EXPECT_EQ(driver.mediaCalls, 0);
    EXPECT_FALSE(flags.linkStateBusy);
}

// The full result "a&&b&&c" needs 8 bytes. With 6, "a&&b" fits; one more ampersand would fit too,
// but half a pair is not written, and the "c" after it is dropped as well.
TEST(LinkStatusTextTest, DoubledAmpersandsAreCutWhole) {
    char out[6];
    DoubleAmpersands("a&b&c", out, sizeof out);
    EXPECT_STREQ(out, "a&&b");
    char full[kLinkSsidTextSize];
    // The worst case for a 32 character name: 64 ampersands and the terminating zero must fit in
    // kLinkSsidTextSize.
    std::string all(32, '&');
    DoubleAmpersands(all.c_str(), full, sizeof full);
    EXPECT_EQ(std::string(full), std::string(64, '&'));
}

// A driver that fills all 33 bytes with the name and terminates it after them: the name is
// kept whole, nothing is written past the buffer.
TEST(LinkStatusTextTest, NameFillingTheDriversBufferEndsWithinOurs) {
    FakeLinkDriver driver;
    const std::string name(kDriverSsidSize, 'n');
    // The driver keeps only the pointer, so name must live until Compose has returned.
    driver.ssid = name.c_str();
    LinkStatusFlags flags;
    flags.adapterReady = true;
    EXPECT_EQ(Compose(driver, flags).ssid, name);
}

} // namespace

namespace {

// The callback translates one key and returns the default for the others, so one call shows both
// sources.
TEST(ReadLinkStatusTexts, EachKeyOfTheSectionWithItsEnglishDefault) {
    std::vector<std::string> keys;
    const LinkStatusTexts t = ReadLinkStatusTexts([&keys](const char* key, const std::string& fallback) {
        keys.emplace_back(key);
        return std::string(key) == "Associated" ? std::string("Verbunden") : fallback;
    });
    // Counts calls, so a key read twice would also show up here.
    EXPECT_EQ(keys.size(), 14u);
    EXPECT_EQ(t.associated, "Verbunden");
    EXPECT_EQ(t.radioSwitchingOff, "Radio Switching is Off");
    EXPECT_EQ(t.adHocNoLink, "Ad Hoc(No Link)");
    EXPECT_EQ(t.none, "None");
    EXPECT_EQ(keys.front(), "RadioSwitchingisOff");
    EXPECT_EQ(keys.back(), "None");
}

} // namespace
