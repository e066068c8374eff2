// The skinned Link Info page and its data-rate dialog under Wine over the simulated world, with
// the Native Wifi stand-in and the world's interface table; ticks are driven directly.
#include "current/skin/brennic_page_datarate_dlg.h"
#include "current/skin/brennic_page_link_info_dlg.h"
#include "current/skin/link_info_text.h"
#include "current/skin/skin_list_rows.h"
#include "current/skin/tests/skin_pages_fixture.h"

#include <cstring>

namespace {

using namespace sv::skin_tests;

const unsigned char kCafeBssid[6] = {0x02, 0x5A, 0xB0, 0x10, 0x00, 0x01};
// The fourteen value fields that must be blank without a link. A field added to the page needs its
// id here too, or the test that empties them will not look at it.
const int kValueIds[] = {IDC_LINKINFO_VALUE_PROFILE, IDC_LINKINFO_VALUE_SSID,    IDC_LINKINFO_VALUE_AP_MAC,
                         IDC_LINKINFO_VALUE_NETTYPE, IDC_LINKINFO_VALUE_TXSPEED, IDC_LINKINFO_VALUE_SECURITY,
                         IDC_LINKINFO_VALUE_CHANNEL, IDC_LINKINFO_VALUE_TXRATE,  IDC_LINKINFO_VALUE_RXRATE,
                         IDC_LINKINFO_VALUE_AUTH,    IDC_LINKINFO_VALUE_MODE,    IDC_LINKINFO_VALUE_TXTOTAL,
                         IDC_LINKINFO_VALUE_RXTOTAL, IDC_LINKINFO_VALUE_QUALITY};

std::string SimAdapterText() {
    return "T-914v3 Wireless PCI Adapter";
}

// Drops the current link, then sets the network type, authentication and encryption before the
// SSID. The media status is read at once with no waiting, so the simulated join has to be complete
// when SV_SetSSID returns.
bool JoinCafeFree() {
    SV_Disassociate();
    SV_SetNetworkType(1);
    SV_SetAuthenticaionMode(0);
    SV_SetEncryptionStatus(1);
    return SV_SetSSID("CafeFree") == 1 && SV_GetStatusMediaStatus() == 1;
}

// Sets the received and sent octet counters of the simulated interface. They travel as text, so
// values near 2^32 need no conversion. A failed ASSERT leaves this helper only; the calling test
// goes on with a failure recorded.
void Octets(const std::string& in, const std::string& out) {
    ASSERT_EQ(1, SvSim_Control(("octets " + in + " " + out).c_str())) << in << " " << out;
}

// Gives each test a page that is shown and linked to CafeFree, with its own timer stopped so that
// the page samples the counters when a test calls Tick.
class LinkInfoPageTest : public SkinPagesTest {
protected:
    void SetUp() override {
        SkinPagesTest::SetUp();
        // Installed before the page is created, so the description is in place whenever the page
        // first asks for it.
        SetAdapterTextReader(SimAdapterText);
        m_page = AddPage<CBrennicPageLinkInfoDlg>(IDD_SKIN_LINKINFO);
        ASSERT_NE(nullptr, m_page);
        ASSERT_TRUE(m_page->IsWindow());
        m_main->m_pLinkInfoPage = m_page;
        ASSERT_TRUE(JoinCafeFree());
        // The program's link globals are filled by hand to agree with the network that the
        // simulated driver has just joined.
        g_linked = 1;
        std::strcpy(g_linkSsidText, "CafeFree");
        std::memcpy(g_linkBssidText, kCafeBssid, sizeof kCafeBssid);
        // The first row of the throughput test uses the same counters, so its first rates are zero
        // whether or not showing the page already took a sample.
        Octets("1000", "2000");
        m_host.ShowPage(m_page);
        // The test drives the ticks itself.
        ::KillTimer(m_page->m_hWnd, CBrennicPageLinkInfoDlg::kTickTimerId);
    }
    void TearDown() override {
        SetAdapterTextReader(nullptr);
        SkinPagesTest::TearDown();
    }
    // Calls the handler directly, so the fields are up to date when it returns and no messages
    // need pumping.
    void Tick() { m_page->OnTimer(CBrennicPageLinkInfoDlg::kTickTimerId); }
    std::string Value(int id) { return ControlText(m_page, id); }

    CBrennicPageLinkInfoDlg* m_page = nullptr;
};

TEST_F(LinkInfoPageTest, ALinkedOpenNetworkShowsItsFields) {
    ASSERT_TRUE(m_page->m_wlanClient.Found()) << "the stand-in lists the adapter by its description";
    Tick();
    EXPECT_EQ("CafeFree", Value(IDC_LINKINFO_VALUE_SSID));
    EXPECT_EQ("02:5A:B0:10:00:01", Value(IDC_LINKINFO_VALUE_AP_MAC));
    // Slot 27 is the one NetworkTypeSlot(true) selects. Slot 100 below is the Mbps unit.
    EXPECT_EQ(Slot(27), Value(IDC_LINKINFO_VALUE_NETTYPE));
    EXPECT_EQ("54 " + Slot(100), Value(IDC_LINKINFO_VALUE_TXSPEED));
    EXPECT_EQ("G", Value(IDC_LINKINFO_VALUE_MODE));
    EXPECT_EQ("1", Value(IDC_LINKINFO_VALUE_CHANNEL));
    EXPECT_EQ((*g_pSecurityNames)[SecurityName::kTypeDisabled], Value(IDC_LINKINFO_VALUE_SECURITY));
    EXPECT_EQ((*g_pSecurityNames)[SecurityName::kAuthOpen], Value(IDC_LINKINFO_VALUE_AUTH));
    int signal = -1, quality = -1;
    // Read after the tick: the comparison holds because the simulated signal does not move between
    // the two reads.
    SV_GetStatusSignalInfo(&signal, &quality);
    EXPECT_EQ(PercentText(quality), Value(IDC_LINKINFO_VALUE_QUALITY));
    EXPECT_EQ(BarLevelOfPercent(quality), m_page->QualityLevel());
    EXPECT_EQ(BarLevelOfPercent(signal), m_page->SignalLevel());
    EXPECT_FALSE(Value(IDC_LINKINFO_VALUE_TXTOTAL).empty());
    EXPECT_FALSE(Value(IDC_LINKINFO_VALUE_RXTOTAL).empty());
    EXPECT_EQ("", Value(IDC_LINKINFO_VALUE_PROFILE)) << "no skinned profile rows";
}

TEST_F(LinkInfoPageTest, ThroughputStartsAtZeroThenFollowsTheInterfaceOctetsAcrossTheWrap) {
    const std::string kbps = " " + Slot(102);
    const std::string mbps = " " + Slot(100);
    const struct {
        const char* in;
        const char* out;
        std::string receive;
        std::string transmit;
    } kTicks[] = {
        {"1000", "2000", "0" + kbps, "0" + kbps},           // the first sample
        {"125875", "127000", "999" + kbps, "1.000" + mbps}, // 124875 and 125000 octets
        {"4294967000", "127000", "", ""},                   // (a big step in)
        {"704", "127000", "8" + kbps, "0" + kbps},          // 1000 octets across the wrap
        {"1250579", "12627000", "9.999" + mbps, "100.000" + mbps},
    };
    for (const auto& tick : kTicks) {
        Octets(tick.in, tick.out);
        Tick();
        // Rows without expected text still tick, because they move the sampler's last values; the
        // wrap row depends on that.
        if (tick.receive.empty())
            continue;
        EXPECT_EQ(tick.receive, Value(IDC_LINKINFO_VALUE_RXRATE)) << tick.in;
        EXPECT_EQ(tick.transmit, Value(IDC_LINKINFO_VALUE_TXRATE)) << tick.out;
    }
}

TEST_F(LinkInfoPageTest, WithoutLinkOrAdapterEveryValueEmptiesAndTheBarsDrop) {
    for (int round = 0; round < 2; ++round) {
        g_linked = 1;
        g_adapterReady = 1;
        // Fills the fields again in each round, so the blanks below come from the condition
        // switched off in this round and not from the one before.
        Tick();
        ASSERT_EQ("CafeFree", Value(IDC_LINKINFO_VALUE_SSID));
        if (round == 0)
            g_linked = 0;
        else
            g_adapterReady = 0;
        Tick();
        for (int id : kValueIds)
            EXPECT_EQ("", Value(id)) << id << " round " << round;
        EXPECT_EQ(0u, m_page->SignalLevel());
        EXPECT_EQ(0u, m_page->QualityLevel());
    }
}

TEST_F(LinkInfoPageTest, WhileALinkIsMadeTheSpeedIsEmptied) {
    Tick();
    ASSERT_FALSE(Value(IDC_LINKINFO_VALUE_TXSPEED).empty());
    g_linkStateBusy = 1;
    Tick();
    EXPECT_EQ("", Value(IDC_LINKINFO_VALUE_TXSPEED));
    // An emptied speed counts as 0 Mbps, and NetworkModeText gives "B" for that.
    EXPECT_EQ("B", Value(IDC_LINKINFO_VALUE_MODE));
    // The flag is a global, so it is cleared here to keep it out of later tests.
    g_linkStateBusy = 0;
}

// What the chart showed while it was open, noted inside its modal loop and checked once the loop
// has ended. In both arrays index 0 is transmit and index 1 is receive.
struct ChartSeen {
    bool running = false;
    std::string first[2];
    std::string second[2];
    bool ownerDisabled = false;
    LRESULT hitInside = 0;
};
ChartSeen s_chart;
CBrennicPageLinkInfoDlg* s_linkInfo = nullptr;

// Runs inside the chart's modal loop. It takes no arguments, so the page reaches it through
// s_linkInfo and the findings leave through s_chart.
void LookAtTheChartAndClose() {
    CBrennicPageDatarateDlg* chart = s_linkInfo->m_pDatarateDlg;
    s_chart.running = chart && chart->IsWindow();
    if (!s_chart.running)
        return;
    ::KillTimer(chart->m_hWnd, CBrennicPageDatarateDlg::kTickTimerId);
    // The page is a child window, so the window that a modal dialog disables is its top-level
    // ancestor.
    s_chart.ownerDisabled = !::IsWindowEnabled(::GetAncestor(s_linkInfo->m_hWnd, GA_ROOT));
    // The page's own counters started at 1000 and 2000, yet the chart must show "0" here: it
    // measures from its own first sample.
    Octets("5000", "6000");
    chart->OnTimer(CBrennicPageDatarateDlg::kTickTimerId);
    s_chart.first[0] = chart->TransmitText().GetString();
    s_chart.first[1] = chart->ReceiveText().GetString();
    // 12500 octets are 100 kbit and 125000 are 1000 kbit.
    Octets("17500", "131000"); // 12500 in, 125000 out
    chart->OnTimer(CBrennicPageDatarateDlg::kTickTimerId);
    s_chart.second[0] = chart->TransmitText().GetString();
    s_chart.second[1] = chart->ReceiveText().GetString();
    RECT client = {};
    ::GetClientRect(chart->m_hWnd, &client);
    // A point two pixels inside the bottom left corner. WM_NCHITTEST takes screen coordinates,
    // hence the conversion. HTCAPTION as the answer lets the chart be dragged by its client area.
    POINT corner = {2, client.bottom - 2};
    ::ClientToScreen(chart->m_hWnd, &corner);
    s_chart.hitInside = chart->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y));
    chart->SendMessage(WM_COMMAND, IDOK);
    chart->SendMessage(WM_COMMAND, IDCANCEL);
    // The click on the close button comes last, and the dialog is not touched after it.
    chart->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DATARATE_CLOSE, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(chart->m_hWnd, IDC_DATARATE_CLOSE)));
}

TEST_F(LinkInfoPageTest, TheTrendChartShowsZeroThenTheRatesAndClosingClearsItsMember) {
    s_chart = {};
    s_linkInfo = m_page;
    // Must be set up before OnTrendChart, which does not return until the chart has closed.
    RunInsideNextModalLoop(LookAtTheChartAndClose);
    m_page->OnTrendChart();
    s_linkInfo = nullptr;
    ASSERT_TRUE(s_chart.running);
    EXPECT_TRUE(s_chart.ownerDisabled) << "the skinned window is disabled meanwhile";
    EXPECT_EQ("0", s_chart.first[0]);
    EXPECT_EQ("0", s_chart.first[1]);
    EXPECT_EQ("1000", s_chart.second[0]);
    EXPECT_EQ("100", s_chart.second[1]);
    EXPECT_EQ(HTCAPTION, s_chart.hitInside);
    EXPECT_EQ(nullptr, m_page->m_pDatarateDlg);
    EXPECT_TRUE(::IsWindowEnabled(m_window.m_hWnd));
}

} // namespace
