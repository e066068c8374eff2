// The Link Info page's texts and figures, by tables.
#include "classic/core/link_info_texts.h"

#include <gtest/gtest.h>

namespace {

// Checks by tables how link figures from the driver become the texts, bars and rates on the page.
// Most functions here depend on their arguments alone; TakeThroughput also updates the previous
// counters it is given, so its calls must follow in order. An SSID of up to 23 characters is shown
// whole, and a longer one becomes its first 21 characters and three dots.
TEST(LinkInfoTextsTest, SsidShortening) {
    const struct {
        const char* ssid;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"Alpha", "Alpha"},
        {"ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTUVW"},           // 23
        {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTU..."},         // 24
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "ABCDEFGHIJKLMNOPQRSTU..."}, // 32
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortSsidText(c.ssid), c.shown) << c.ssid;
}

// The first flag wins over the second and blanks the name; the second replaces the name with
// "ANY". The given name shows only when both are false.
TEST(LinkInfoTextsTest, ProfileNameOfTheLink) {
    EXPECT_EQ(LinkProfileName(true, true, "Home"), "");
    EXPECT_EQ(LinkProfileName(true, false, "Home"), "");
    EXPECT_EQ(LinkProfileName(false, true, "Home"), "ANY");
    EXPECT_EQ(LinkProfileName(false, false, "Home"), "Home");
    EXPECT_EQ(LinkProfileName(false, false, ""), "");
}

TEST(LinkInfoTextsTest, SecurityAndAuthentication) {
    // The asterisks tell translated captions from fixed words: "DISABLE*" must come from here,
    // while the plain "DISABLE" in the 1/9 case is a literal.
    const LinkSecurityCaptions captions = {"DISABLE*", "Open*", "Shared*"};
    const struct {
        int encryption, authMode;
        // This flag changes the meaning of the same two numbers: 6/7 is "AES" with "WPA2-PSK"
        // without it, and "WPA2" with the given EAP text with it.
        bool dot1x;
        const char *security, *authentication;
    } cases[] = {
        {0, 0, false, "WEP", "Open*"},      // open system WEP
        {1, 0, false, "DISABLE*", "Open*"}, // open network
        {0, 1, false, "WEP", "Shared*"},    // shared key
        {4, 4, false, "TKIP", "WPA-PSK"},   {6, 3, false, "AES", "WPA-PSK"},
        {6, 7, false, "AES", "WPA2-PSK"},   {4, 6, false, "TKIP", "WPA2-PSK"},
        {6, 5, false, "WPA", ""}, // WPA without 802.1X: no authentication text
        {6, 4, true, "WPA", "PEAP"},        {6, 7, true, "WPA2", "PEAP"},
        {0, 0, true, "DISABLE*", "Open*"}, // 802.1X WEP on open system
        {4, 5, true, "WPA", "PEAP"},        {1, 9, false, "Other", "DISABLE"},
        {6, 2, false, "Other", ""},
    };
    for (const auto& c : cases) {
        LinkSecurityTexts texts = LinkSecurityTextsOf(c.encryption, c.authMode, c.dot1x, "PEAP", captions);
        EXPECT_EQ(texts.security, c.security) << c.encryption << "/" << c.authMode << "/" << c.dot1x;
        EXPECT_EQ(texts.authentication, c.authentication)
            << c.encryption << "/" << c.authMode << "/" << c.dot1x;
    }
}

// One bar for each full ten percent, so 57 gives 5 and 99 gives 9, held within 0 to 10 for figures
// out of range.
TEST(LinkInfoTextsTest, LitBars) {
    const struct {
        int percent, lit;
    } cases[] = {{57, 5}, {30, 3}, {9, 0}, {100, 10}, {0, 0}, {10, 1}, {99, 9}, {120, 10}, {-5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(LitBarCount(c.percent), c.lit) << c.percent;
}

TEST(LinkInfoTextsTest, Throughput) {
    // Index 0 counts sent and index 2 received data; 1 and 3 do not enter the result. A rate is
    // the difference divided by 128: 12800 / 128 = 100 and 384 / 128 = 3.
    uint32_t previous[kExtendedCounters] = {1000, 7, 5000, 7};
    const uint32_t second[kExtendedCounters] = {1000 + 128 * 100, 8, 5000 + 128 * 3, 9};
    Throughput t = TakeThroughput(previous, second);
    EXPECT_EQ(t.txKbps, 100u);
    EXPECT_EQ(t.rxKbps, 3u);
    // The call stores the new counters as the next baseline, so it must run exactly once per
    // second.
    EXPECT_EQ(previous[0], second[0]);
    EXPECT_EQ(previous[2], second[2]);
    EXPECT_EQ(KbpsText(t.txKbps, "kbps"), "100 kbps");
    // The driver's counters restarted: a new baseline, 0 for this second, not about four million.
    const uint32_t restarted[kExtendedCounters] = {256, 0, 1 << 20, 0};
    t = TakeThroughput(previous, restarted);
    EXPECT_EQ(t.txKbps, 0u);
    // Only the sent counter fell, from 13800 to 256; the received one rose. One falling counter is
    // enough to zero both rates, as otherwise this one would read 8149.
    EXPECT_EQ(t.rxKbps, 0u);
    EXPECT_EQ(previous[0], 256u);
    EXPECT_EQ(previous[2], 1u << 20);
    // The next second counts from the new baseline.
    const uint32_t third[kExtendedCounters] = {256 + 1280, 0, (1 << 20) + 128, 0};
    t = TakeThroughput(previous, third);
    // 1280 / 128 = 10 sent and 128 / 128 = 1 received, so just one second is lost to the restart.
    EXPECT_EQ(t.txKbps, 10u);
    EXPECT_EQ(t.rxKbps, 1u);
}

} // namespace
