// The one-second refreshes over the simulated adapter: the Link Info page, the hidden status and
// counter tables and the address follow the world, and everything empties when the link drops.
#include "classic/shell/tests/classic_shell_fixture.h"

#include "classic/core/link_info_texts.h"
#include "classic/core/status_texts.h"
#include "classic/shell/link_info_refresh.h"
#include "classic/shell/status_refresh.h"
#include "sim/svllib/sim_journal_text.h"

#define SVLLIB_CLASSIC
#include "svllib/netaddrlib.h"
#include "svllib/svllib.h"

#include "sim/svllib/sim_test_adapter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace sv::vcl;

namespace {

// The Link Info page's texts, the packet totals included.
constexpr const char* kLinkInfoTexts[] = {
    "General_Auth",   "General_encryption", "General_Profile_Show",
    "General_ssid",   "General_speed",      "General_type",
    "Info_Link_Qual", "Info_nt_mode",       "Info_status_12",
    "Info_rx_r",      "Info_tx_r",          "Info_status_7",
    "Info_rx_1",      "Info_tx_1",
};

// Starts each test with the windows created, the program activated and a secured link joined.
// Tests then drive the refresh by hand through Tick, change the world through SimControl, and
// compare the labels with what the driver calls and the refresh's globals report.
class LinkInfoTest : public ClassicShellTest {
protected:
    void SetUp() override {
        ClassicShellTest::SetUp();
        CreateForms();
        Activate();
        // The start-up's "ANY" link joins the open network; these tests read a secured link, the
        // WPA2 network joined on the driver road as a stored profile joins it.
        ASSERT_TRUE(sv::sim::JoinHomeNetAes()) << Journal();
        // With this flag set and no survey link the profile label reads "ANY", so it is cleared to
        // match a link that did not come from the start-up's join.
        g_linkedAny = 0;
    }
    // Runs one refresh synchronously by calling the timer's handler, so a test decides exactly how
    // many refreshes happen and what changes between them.
    static void Tick() { Main_Form->Information_timerTimer(Main_Form->Information_timer); }
    // A missing label records a failure and gives an empty string, so a check for an emptied
    // caption cannot silently pass on a wrong name.
    static std::string Caption(const char* name) {
        auto* label = Main_Form->FindComponentAs<TLabel>(name);
        EXPECT_NE(label, nullptr) << name;
        return label ? std::string(label->Caption) : std::string();
    }
    static int Bar(const char* prefix, int index) {
        char name[32];
        // Bar numbers are padded to two digits: prefix "L1_Sig_PIC_" and index 3 give
        // "L1_Sig_PIC_03". Numbering starts at 1.
        std::snprintf(name, sizeof name, "%s%02d", prefix, index);
        auto* bar = Main_Form->FindComponentAs<TImageEx>(name);
        EXPECT_NE(bar, nullptr) << name;
        return bar ? bar->PictureId() : -1;
    }
    // Counts the lit pictures only; it does not tell which of the bars they are.
    static int LitBars(const char* prefix) {
        int lit = 0;
        for (int i = 1; i <= kLinkBars; ++i)
            lit += Bar(prefix, i) == kBarLitBitmap ? 1 : 0;
        return lit;
    }
    // The value of the last "call = value" line of the journal.
    static long LastResult(const std::string& journal, const std::string& call) {
        // The call is given with its parentheses, as the journal writes it. Adding 3 skips " = ",
        // and strtol stops at the first character that is no digit, so the rest of the journal
        // after the number does no harm.
        const size_t at = journal.rfind(call + " = ");
        EXPECT_NE(at, std::string::npos) << call << " in " << journal;
        return at == std::string::npos ? -1
                                       : std::strtol(journal.c_str() + at + call.size() + 3, nullptr, 10);
    }
    static std::string LinkedSsid() {
        int state = 0, type = 0;
        // Zeroed because the call's result is not looked at: if nothing is written the function
        // returns an empty string, which the tests check for before using the name.
        char ssid[kSvSsidSize] = {};
        unsigned char bssid[6] = {};
        SV_GetStatusLinkInfo(&state, &type, ssid, bssid);
        return ssid;
    }
    static std::string AdapterIp() {
        unsigned char mac[32] = {};
        SV_GetMacAddress(mac);
        IpInfoRecord info;
        std::memset(&info, 0, sizeof info);
        // Only the low byte of the result decides whether an address was found, and only the first
        // entry is used. The text is copied into the returned string before the local record goes
        // away.
        return GetIpInformation(mac, &info) & 0xFF ? info.Entry[0].IpAddressText : "";
    }
};

TEST_F(LinkInfoTest, TheLinkedPageFollowsTheWorld) {
    const std::string ssid = LinkedSsid();
    ASSERT_FALSE(ssid.empty()) << Journal();
    Tick();
    SimControl("advance 1000");
    uint32_t before[kExtendedCounters];
    // The first tick left its counters in g_extStatsPrevious and the next tick replaces them, so
    // they are copied now to work out the expected throughput later.
    std::memcpy(before, g_extStatsPrevious, sizeof before);
    ClearJournal();
    Tick();
    // Taken before the test makes driver calls of its own, so it holds what the second refresh
    // asked. The rate is read from here, and the captions are compared with the very value the
    // refresh received.
    const std::string journal = Journal();

    EXPECT_EQ(Caption("General_ssid"), ShortSsidText(ssid));
    EXPECT_EQ(Caption("General_type"), "Infrastructure ");
    EXPECT_EQ(Caption("General_Profile_Show"), "");
    EXPECT_EQ(Caption("General_encryption"), "AES");
    EXPECT_EQ(Caption("General_Auth"), "WPA2-PSK");
    EXPECT_EQ(Caption("Info_status_2"), "AES");
    EXPECT_EQ(Caption("Info_status_3"), "WPA2-PSK");
    const long rate = LastResult(journal, "SV_GetStatusDynamicRate()");
    EXPECT_EQ(Caption("General_speed"), RateText(static_cast<int>(rate), "Mbps"));
    EXPECT_EQ(Caption("Info_nt_mode"), NetworkModeOfRate(static_cast<int>(rate)));
    EXPECT_EQ(Caption("Info_status_6"), RateText(static_cast<int>(rate), "Mbps"));
    EXPECT_EQ(Caption("Info_status_8"), "Associated");
    EXPECT_EQ(Caption("Info_status_9"), ssid);
    EXPECT_EQ(Caption("Info_status_10"), "Infrastructure ");
    EXPECT_EQ(Caption("Info_status_12"), "02:5A:B0:10:00:04");
    int plan = -1, channel = -1;
    ASSERT_EQ(SV_GetStatusChannelInfo(&plan, &channel), 1);
    EXPECT_EQ(Caption("Info_status_4"), ChannelPlanName(plan));
    EXPECT_EQ(Caption("Info_status_7"), std::to_string(channel));
    char mac[kSvMacTextSize] = {};
    SV_GetMacAddressString(mac);
    EXPECT_EQ(Caption("Info_status_5"), mac);
    unsigned char ap[4] = {};
    // Any result other than 1 counts as an unknown address. The expected text is built from that
    // flag, so the check holds in both cases.
    const bool apKnown = SV_GetStatusAPIP(ap) == 1;
    EXPECT_EQ(Caption("Info_status_13"), AccessPointAddressText(apKnown, ap));
    EXPECT_EQ(Caption("Info_status_11"), PowerModeText(SV_GetStatusPowerMode()));
    EXPECT_FALSE(Caption("Info_Status_Totaluptime").empty());

    int signal = 0, quality = 0;
    ASSERT_EQ(SV_GetStatusSignalInfo(&signal, &quality), 1);
    EXPECT_EQ(LitBars("L1_Sig_PIC_"), LitBarCount(signal)) << signal;
    EXPECT_EQ(LitBars("L1_LinkQ_PIC_"), LitBarCount(quality)) << quality;
    EXPECT_EQ(Caption("Info_Link_Qual"), std::to_string(quality) + "%");

    // The throughput of the second between the ticks, from the counters the refresh read.
    uint32_t previous[kExtendedCounters];
    std::memcpy(previous, before, sizeof previous);
    // Here g_extStatsPrevious holds the second tick's counters and serves as the newer sample,
    // while the saved copy is the older one. The check below that the sum is above zero keeps two
    // idle samples from passing.
    const Throughput expected = TakeThroughput(previous, g_extStatsPrevious);
    EXPECT_EQ(g_txKbps, expected.txKbps);
    EXPECT_EQ(g_rxKbps, expected.rxKbps);
    EXPECT_GT(g_txKbps + g_rxKbps, 0u);
    EXPECT_EQ(Caption("Info_tx_r"), KbpsText(expected.txKbps, "kbps"));
    EXPECT_EQ(Caption("Info_rx_r"), KbpsText(expected.rxKbps, "kbps"));

    const std::string ip = AdapterIp();
    EXPECT_FALSE(ip.empty());
    EXPECT_EQ(Caption("Information_IP"), ip);
    // The link uptime counts once an address is seen.
    EXPECT_EQ(Caption("Info_Status_uptime"), FormatTenths(g_linkUptimeTenths));
    // Ten tenths are one second: two ticks have run, but only one second has been counted.
    EXPECT_EQ(g_linkUptimeTenths, 10u);
    // The counters since the activation: the driver's own until a reset.
    uint32_t counters[kStatisticsCounters] = {};
    ASSERT_EQ(SV_GetStatistics(counters), 1);
    EXPECT_EQ(Caption("Info_tx_1"), std::to_string(g_statsCurrent[0]));
    EXPECT_EQ(Caption("Info_rx_7"), std::to_string(g_statsCurrent[11]));
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(LinkInfoTest, TheProfileNameFollowsWhereTheLinkCameFrom) {
    const struct {
        int fromSurvey, any;
        const char* name;
    } cases[] = {{0, 0, ""}, {0, 1, "ANY"}, {1, 1, ""}, {1, 0, ""}};
    for (const auto& c : cases) {
        // The two flags are set directly, so one link serves all four cases. "ANY" shows only for
        // 0 and 1; with the survey flag set the label stays empty whatever the other flag says.
        g_linkedFromSurvey = c.fromSurvey;
        g_linkedAny = c.any;
        Tick();
        EXPECT_EQ(Caption("General_Profile_Show"), c.name) << c.fromSurvey << c.any;
    }
}

TEST_F(LinkInfoTest, TheLinkComingUpAsksForAnAddressOnce) {
    ClearJournal();
    Tick();
    Tick();
    // The first tick sees the link come up and the second finds it already up, so one request is
    // expected. The search text ends at the bracket, so the arguments do not matter.
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_ReNewIPAddress("), 1) << Journal();
}

TEST_F(LinkInfoTest, OutOfRangeEmptiesEverythingWithinOneTick) {
    const std::string ssid = LinkedSsid();
    ASSERT_FALSE(ssid.empty());
    Tick();
    // This and the next check show that the page was filled beforehand; otherwise the empty
    // captions below would prove nothing.
    ASSERT_GT(LitBars("L1_Sig_PIC_"), 0);
    ASSERT_FALSE(Caption("Info_tx_1").empty());
    SimControl(("range " + ssid + " out").c_str());
    Tick();
    for (const char* name : kLinkInfoTexts)
        EXPECT_EQ(Caption(name), "") << name;
    for (int i = 1; i <= kLinkBars; ++i) {
        EXPECT_EQ(Bar("L1_Sig_PIC_", i), kBarUnlitBitmap) << i;
        EXPECT_EQ(Bar("L1_LinkQ_PIC_", i), kBarUnlitBitmap) << i;
    }
    EXPECT_EQ(Caption("Info_Status_uptime"), "");
    // The cleared flag is what lets the next join count as a link coming up and ask for an address
    // again.
    EXPECT_FALSE(g_wasLinked);
    // Back in range and joined again: the link coming up asks for an address.
    SimControl(("range " + ssid + " in").c_str());
    ASSERT_TRUE(sv::sim::JoinHomeNetAes());
    ClearJournal();
    Tick();
    Tick();
    EXPECT_EQ(Caption("General_ssid"), ShortSsidText(ssid));
    EXPECT_EQ(sv::sim::CountOf(Journal(), "SV_ReNewIPAddress("), 1) << Journal();
}

TEST_F(LinkInfoTest, ResetZeroesTheCountersAndADriverRestartMovesTheBaseline) {
    Tick();
    SimControl("advance 3000");
    // The reset moves the baseline rather than the driver's counters. With a baseline of 480 and a
    // counter of 500 the label shows 20. The time advanced before it lets the counters rise, so
    // that the shown value can be below the raw one.
    Main_Form->FindComponentAs<TButton>("Reset_tx_rx")->Click();
    Tick();
    // The counters may have grown between the reset and the tick; they count from the reset.
    EXPECT_EQ(Caption("Info_tx_1"), std::to_string(g_statsCurrent[0] - g_statsBaseline[0]));
    EXPECT_LT(std::stoul(Caption("Info_tx_1")), g_statsCurrent[0]);
    // A baseline above the driver's counters (a restart) is silently replaced.
    for (uint32_t& value : g_statsBaseline)
        value = 0xFFFFFFF0u;
    // Plain unsigned subtraction would wrap here: a counter of 100 less 0xFFFFFFF0 gives 116. The
    // expected "0" means that the baseline was replaced by the current counters before
    // subtracting.
    Tick();
    for (const char* name : {"Info_tx_1", "Info_tx_5", "Info_rx_1", "Info_rx_7"})
        EXPECT_EQ(Caption(name), "0") << name;
}

TEST_F(LinkInfoTest, ThroughputAfterACounterRestartIsZero) {
    Tick();
    // The previous sample above the driver's counters, as after a restart without activation.
    for (uint32_t& value : g_extStatsPrevious)
        value = 0xFFFFFF00u;
    SimControl("advance 1000");
    // A counter of 1000 less 0xFFFFFF00 would wrap to 1256 and show as traffic. The refresh must
    // give zero for this second instead.
    Tick();
    EXPECT_EQ(g_txKbps, 0u);
    EXPECT_EQ(g_rxKbps, 0u);
    EXPECT_EQ(Caption("Info_tx_r"), "0 kbps");
    SimControl("advance 1000");
    Tick();
    // An ordinary second after the restart: only an upper limit is checked, since the amount of
    // simulated traffic is not fixed here.
    EXPECT_LT(g_txKbps, 100000u);
}

} // namespace
