// The station "General" tab in-process over the simulated world: the link as the tray keeps
// it, the hardware radio switch, the language file's texts, RENEW, the transmit power and the
// SoftAP's address block. Handlers are called directly; nothing waits for a timer.
#include "svwlan_view_fixture.h"
#include "tray_test_world.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/pages/wlan_general_page.h"
#include "current/pages/wlan_set_view.h"
#include "platform/win/message_loop.h"
#include "platform/win/window_text.h"
#include "sim/svllib/sim_exports.h"
#include "svllib/svllib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The SoftAP of these tests has an address of its own (the adapter's ends in A4).
const std::string kNeighbourhood = R"(softap_guid = {7C2A3D4E-5F60-4B7C-9D8E-0F1A2B3C4D5E}
softap_mac = 02:7B:91:81:92:A5

[network.amp]
ssid = A&B
bssid = 02:5A:B0:10:00:05
channel = 6
mode = b,g
signal = 50
security = open
cipher = none
subnet = 192.168.50
)";

using tray_test::OpenProfile;

// A General page of the test's own on the frame, made after the test set the files it reads.
struct OwnPage {
    explicit OwnPage(CWnd* parent) { created = page.Create(IDD_WLAN_GENERAL_PAGE, parent) != FALSE; }
    // Destroys the window while the page object still exists, since members are destroyed after
    // this body. A failed Create leaves no window to destroy.
    ~OwnPage() {
        if (page.m_hWnd)
            page.DestroyWindow();
    }
    CWLanGeneralPage page;
    bool created = false;
};

// Each test gets a fresh simulated adapter with the "A&B" network in range. OpenLinked supplies
// the station page that belongs to the frame; OwnPage is for tests that need a page created after
// they changed a file or a stored value.
class GeneralTabTest : public AdapterViewTest {
protected:
    void SetUp() override {
        AdapterViewTest::SetUp();
        UseScenario(AdapterScenario("02:7B:91:81:92:A4") + kNeighbourhood);
        g_linkThreadIdle.SetEvent();
    }
    void TearDown() override {
        // The path is set only by UseStrings, so tests without a language file delete nothing.
        if (!m_stringsPath.empty())
            DeleteFileA(m_stringsPath.c_str());
        AdapterViewTest::TearDown();
    }

    // Opens the frame, links to the network named "A&B" and lets the tray read the link.
    CWLanGeneralPage* OpenLinked() {
        // Null means the frame, the adapter or the station tabs did not come up, so callers assert
        // on the result before using it.
        if (!Open() || !g_adapterReady || !g_pStationSetView)
            return nullptr;
        View()->KillTimer(kPollTimerId); // the test refreshes
        // The adapter start chose the program folder's settings file for the chip: read the
        // test's own again, then build the station tabs as the poll's next refresh would.
        g_settingsIniPath = m_iniPath;
        m_frame->ApplyUiConfig();
        // The exchange consumes the pending flag, so the tabs are rebuilt here once and a later
        // refresh does not find the same request again.
        if (g_stationViewRebuildPending.exchange(0))
            m_frame->UpdateStationView();
        sv::win::PumpPendingMessages();
        ProfileRecord record = OpenProfile("A&B");
        // A failed expectation here is recorded but does not stop the function, so the page may
        // still be returned without a link.
        EXPECT_EQ(1, SV_ACM_LinkSvlProfileNew(&record, record.ProfileName, record.Ssid, 1, 0));
        View()->UpdateTrayIcon();
        EXPECT_EQ(1, g_linked.load());
        // The page belongs to the station tabs, so the caller must neither destroy nor keep it
        // past the frame.
        CWLanGeneralPage* page = &g_pStationSetView->m_generalPage;
        return page->m_hWnd ? page : nullptr;
    }

    // Writes the language file the pages read ([WLanGeneralPage] lines).
    void UseStrings(const std::string& lines) {
        m_stringsPath = g_stringIniPath;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a page created afterwards reads it. Earlier content is replaced.
        std::ofstream(m_stringsPath) << "[WLanGeneralPage]\n" << lines;
    }

    static std::string Text(CWnd& page, UINT id) {
        return sv::win::GetItemTextString(page.m_hWnd, static_cast<int>(id));
    }
    static bool Visible(CWnd& page, UINT id) {
        // Reads the control's own style bit. IsWindowVisible would also require every parent to be
        // visible, which a page created by a test need not be.
        return (::GetWindowLongA(::GetDlgItem(page.m_hWnd, static_cast<int>(id)), GWL_STYLE) & WS_VISIBLE) !=
               0;
    }

    std::string m_stringsPath;
};

// A full refresh after linking must fill the controls from the driver's link and leave the second
// address block hidden, because no SoftAP has been started.
TEST_F(GeneralTabTest, LinkShowsNameStatusTypeAndBars) {
    CWLanGeneralPage* page = OpenLinked();
    ASSERT_NE(page, nullptr);
    page->UpdatePage(TRUE);
    EXPECT_EQ(Text(*page, IDC_GP_SSID), "A&&B");
    // Without SS_NOPREFIX the doubled '&' draws as one: the user reads A&B.
    EXPECT_EQ(::GetWindowLongA(::GetDlgItem(page->m_hWnd, IDC_GP_SSID), GWL_STYLE) & SS_NOPREFIX, 0);
    EXPECT_EQ(Text(*page, IDC_GP_STATUS), "Associated");
    EXPECT_EQ(Text(*page, IDC_GP_NETWORK_TYPE), "Infrastructure");
    EXPECT_EQ(Text(*page, IDC_GP_ENCRYPTION), "None");
    // The expected values are read from the driver rather than written here; the scenario's signal
    // of 50 is not assumed to come back unchanged. Starting at -1 shows whether the call filled
    // them.
    int signal = -1, quality = -1;
    ASSERT_EQ(1, SV_GetStatusSignalInfo(&signal, &quality));
    EXPECT_EQ(Text(*page, IDC_GP_SIGNAL_TEXT), std::to_string(signal) + "%");
    EXPECT_EQ(Text(*page, IDC_GP_QUALITY_TEXT), std::to_string(quality) + "%");
    EXPECT_EQ(page->m_signalBar.GetPos(), signal);
    EXPECT_EQ(page->m_qualityBar.GetPos(), quality);
    EXPECT_NE(Text(*page, IDC_GP_SPEED).find("Mbps"), std::string::npos) << Text(*page, IDC_GP_SPEED);
    // Both addresses lie in the scenario's subnet 192.168.50: the host gets .100 and the gateway
    // is .1.
    EXPECT_EQ(Text(*page, IDC_GP_FIRST_IP), "192.168.50.100");
    EXPECT_EQ(Text(*page, IDC_GP_FIRST_GATEWAY), "192.168.50.1");
    EXPECT_FALSE(Visible(*page, IDC_GP_SECOND_IP));
    EXPECT_EQ(g_generalPageNeedsFull.load(), 0);
    EXPECT_EQ(g_generalPageBusy.load(), 0);
}

// The switch is followed through three stages: the adapter refresh sets the global flag, the tray
// takes over the link text, and the page then shows it.
TEST_F(GeneralTabTest, HardwareRadioSwitchOffReadsOnThePageAndUnlinks) {
    CWLanGeneralPage* page = OpenLinked();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(1, SvSim_Control("hw-radio off"));
    m_frame->RefreshAdapterState(false);
    EXPECT_EQ(g_hwRadioOff.load(), 1);
    char status[kLinkStatusTextSize] = {};
    char type[kLinkTypeTextSize] = {};
    char ssid[kLinkSsidTextSize] = {};
    unsigned char bssid[6] = {};
    // False reports that there is no link, yet the status text is still filled in.
    EXPECT_FALSE(GetLinkStatusText(status, type, ssid, bssid));
    EXPECT_STREQ(status, "Radio Switching is Off");
    // The tray update has to come before the page refresh, because the page shows the link as the
    // tray last stored it.
    View()->UpdateTrayIcon();
    page->UpdatePage(FALSE);
    EXPECT_EQ(Text(*page, IDC_GP_STATUS), "Radio Switching is Off");
    EXPECT_EQ(Text(*page, IDC_GP_SPEED), "N/A");
}

TEST_F(GeneralTabTest, LanguageFileTextReplacesAssociatedOnThePageAndInTheTray) {
    ASSERT_NE(OpenLinked(), nullptr);
    // Written after linking, so the frame's page was created without these texts; the page created
    // next is the one that picks them up.
    UseStrings("Associated=Verbunden\nStatus=Zustand:\n");
    OwnPage own(m_frame);
    ASSERT_TRUE(own.created);
    View()->UpdateTrayIcon();
    EXPECT_STREQ(g_linkStatusText, "Verbunden");
    own.page.UpdatePage(FALSE);
    EXPECT_EQ(Text(own.page, IDC_GP_STATUS), "Verbunden");
    EXPECT_EQ(Text(own.page, IDC_GP_STATUS_LABEL), "Zustand:");
}

TEST_F(GeneralTabTest, RenewEmptiesTheAddressesAndRenews) {
    CWLanGeneralPage* page = OpenLinked();
    ASSERT_NE(page, nullptr);
    page->UpdatePage(FALSE);
    // Shows that the fields were filled beforehand; otherwise finding them empty after RENEW would
    // prove nothing.
    ASSERT_EQ(Text(*page, IDC_GP_FIRST_IP), "192.168.50.100");
    SvSim_ClearJournal();
    // SendMessage returns only after the handler has run, so the fields are checked before a later
    // refresh can fill them again.
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GP_RENEW, BN_CLICKED),
                      reinterpret_cast<LPARAM>(::GetDlgItem(page->m_hWnd, IDC_GP_RENEW)));
    for (UINT id : {IDC_GP_FIRST_IP, IDC_GP_FIRST_MASK, IDC_GP_FIRST_GATEWAY, IDC_GP_SECOND_IP,
                    IDC_GP_SECOND_MASK, IDC_GP_SECOND_GATEWAY})
        EXPECT_EQ(Text(*page, id), "") << id;
    EXPECT_NE(Journal().find("SV_ReNewIPAddress() = 1"), std::string::npos) << Journal();
}

// A stored value that is not a usable percentage must leave the driver's own value in place and
// send nothing. A usable one becomes the start value and is sent to the driver.
TEST_F(GeneralTabTest, TransmitPowerStartsFromAValidStoredValueAndApplyStoresIt) {
    // Must be written before OpenLinked, which applies the UI settings from this file.
    std::ofstream(m_iniPath) << "[UI Config]\nTxPowerPercentage_SHOW=1\n";
    ASSERT_NE(OpenLinked(), nullptr);
    ASSERT_EQ(g_txPowerShown.load(), 1);
    // Taken before the loop, since the four rejected values must all fall back to it and the last
    // case changes it.
    const int driverPercent = SV_CCX_GetTxPowerPercentage();
    struct Case {
        const char* stored;
        int start;
        bool sent;
    } cases[] = {
        {"abc", driverPercent, false},
        {"0", driverPercent, false},
        {"250", driverPercent, false},
        {"", driverPercent, false},
        {"55", 55, true}, // last: the driver keeps it
    };
    for (const Case& c : cases) {
        SetRegistryText("TxPowerPercentage", c.stored);
        // Reset so that a value left by the previous case cannot pass for one set by the new page.
        g_txPowerPercent = 0;
        SvSim_ClearJournal();
        OwnPage own(m_frame);
        ASSERT_TRUE(own.created);
        EXPECT_EQ(g_txPowerPercent.load(), c.start) << c.stored;
        EXPECT_EQ(own.page.m_txPowerSlider.GetPos(), c.start) << c.stored;
        EXPECT_EQ(Text(own.page, IDC_GP_TX_POWER_VALUE), std::to_string(c.start) + " %") << c.stored;
        EXPECT_EQ(Journal().find("SV_CCX_SetTxPowerPercentage(0)"), std::string::npos) << c.stored;
        // Searches for the call without its argument, so any value sent counts. With "250" stored
        // nothing may be found; with "55" a call must be.
        EXPECT_EQ(Journal().find("SV_CCX_SetTxPowerPercentage(") != std::string::npos, c.sent)
            << c.stored << "\n"
            << Journal();
        EXPECT_TRUE(Visible(own.page, IDC_GP_TX_POWER_APPLY));
    }

    // This page starts at the 55 stored by the last case, so moving the slider to 40 is a real
    // change for Apply to store.
    OwnPage own(m_frame);
    own.page.m_txPowerSlider.SetPos(40);
    SvSim_ClearJournal();
    own.page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GP_TX_POWER_APPLY, BN_CLICKED),
                         reinterpret_cast<LPARAM>(::GetDlgItem(own.page.m_hWnd, IDC_GP_TX_POWER_APPLY)));
    EXPECT_EQ(OwnRegistryText("TxPowerPercentage"), "40");
    EXPECT_NE(Journal().find("SV_CCX_SetTxPowerPercentage(40) = 1"), std::string::npos) << Journal();
    EXPECT_EQ(SV_CCX_GetTxPowerPercentage(), 40);
    own.page.UpdatePage(FALSE);
    EXPECT_EQ(Text(own.page, IDC_GP_TX_POWER), "40 %");

    // Dragging: the value text follows the slider.
    own.page.m_txPowerSlider.SetPos(73);
    NMHDR header{own.page.m_txPowerSlider.m_hWnd, IDC_GP_TX_POWER_SLIDER, static_cast<UINT>(NM_CUSTOMDRAW)};
    // Filled with a nonzero value so that the check for 0 proves the handler wrote the result.
    LRESULT result = 0xdeadbeef;
    own.page.OnTxPowerSliderDraw(&header, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Text(own.page, IDC_GP_TX_POWER_VALUE), "73 %");
}

// Each switch is tested against its control: throughput is hidden and stays empty even after a
// refresh, while the dBm text appears without the percentage slider.
TEST_F(GeneralTabTest, SettingsFileHidesThroughputAndShowsDbm) {
    std::ofstream(m_iniPath) << "[UI Config]\nThroughput_SHOW=0\nCCXTxPower_SHOW=1\n";
    ASSERT_NE(OpenLinked(), nullptr);
    OwnPage own(m_frame);
    ASSERT_TRUE(own.created);
    EXPECT_EQ(g_throughputShown.load(), 0);
    EXPECT_EQ(g_ccxTxPowerShown.load(), 1);
    EXPECT_FALSE(Visible(own.page, IDC_GP_THROUGHPUT));
    EXPECT_TRUE(Visible(own.page, IDC_GP_TX_POWER));
    EXPECT_FALSE(Visible(own.page, IDC_GP_TX_POWER_SLIDER));
    EXPECT_TRUE(Visible(own.page, IDC_GP_QUALITY_BAR)); // string 141 holds "1"
    own.page.UpdatePage(FALSE);
    EXPECT_NE(Text(own.page, IDC_GP_TX_POWER).find(" (dBm) <=> "), std::string::npos)
        << Text(own.page, IDC_GP_TX_POWER);
    EXPECT_EQ(Text(own.page, IDC_GP_THROUGHPUT), "");
}

TEST_F(GeneralTabTest, StartedSoftApFillsTheSecondBlock) {
    CWLanGeneralPage* page = OpenLinked();
    ASSERT_NE(page, nullptr);
    // Fills the first block before the SoftAP exists, which gives the later refresh something to
    // keep.
    page->UpdatePage(FALSE);
    ASSERT_EQ(1, SV_ACM_SoftAP_Enable(1));
    ASSERT_EQ(1, SV_ACM_SoftAP_Start());
    // The SoftAP was started through the driver calls directly, so the test sets the application's
    // own flag itself.
    g_vwifiEnabled = 1;
    page->UpdatePage(FALSE);
    EXPECT_EQ(Text(*page, IDC_GP_SECOND_IP), "192.168.137.1");
    // Compares only the first 12 characters, the length of "Virtual WiFi", so whatever follows in
    // the description may vary.
    EXPECT_EQ(Text(*page, IDC_GP_SECOND_DESCRIPTION).compare(0, 12, "Virtual WiFi"), 0)
        << Text(*page, IDC_GP_SECOND_DESCRIPTION);
    EXPECT_TRUE(Visible(*page, IDC_GP_SECOND_IP));
    EXPECT_TRUE(Visible(*page, IDC_GP_SECOND_GATEWAY_LABEL));
    EXPECT_EQ(Text(*page, IDC_GP_FIRST_IP), "192.168.50.100"); // kept from the refresh before
    // The same GUID as softap_guid in the scenario text.
    EXPECT_EQ(g_softApGuidText, "{7C2A3D4E-5F60-4B7C-9D8E-0F1A2B3C4D5E}");
}

TEST_F(GeneralTabTest, FirstActivationRefreshesInFullUntilTheAdapterIsReady) {
    CWLanGeneralPage* page = OpenLinked();
    ASSERT_NE(page, nullptr);
    OwnPage own(m_frame);
    ASSERT_TRUE(own.created);
    EXPECT_EQ(g_generalPageNeedsFull.load(), 1);
    // A marker no refresh would write: if it survives, the control was not updated; if it is
    // replaced, it was.
    SetDlgItemTextA(own.page.m_hWnd, IDC_GP_NETWORK_TYPE, "stale");
    // Without a link the refresh has to write "N/A", which differs from both the marker and the
    // "Infrastructure" of a linked page.
    g_linked = 0;
    own.page.OnSetActive();
    EXPECT_EQ(Text(own.page, IDC_GP_NETWORK_TYPE), "N/A");
    EXPECT_EQ(g_generalPageNeedsFull.load(), 0);
    SetDlgItemTextA(own.page.m_hWnd, IDC_GP_NETWORK_TYPE, "stale");
    own.page.OnSetActive();
    EXPECT_EQ(Text(own.page, IDC_GP_NETWORK_TYPE), "stale") << "no refresh once the adapter was ready";
    // The counter separates a refresh that was never called from one that ran but left the
    // controls alone. While the adapter is unplugged the count rises by one and the marker stays.
    const int calls = own.page.m_refreshes.calls;
    g_adapterUnplugged = 1;
    own.page.UpdatePage(TRUE);
    EXPECT_EQ(Text(own.page, IDC_GP_NETWORK_TYPE), "stale");
    EXPECT_EQ(own.page.m_refreshes.calls, calls + 1);
    // The flag is global and outlives the page, so it is put back before the test ends.
    g_adapterUnplugged = 0;
}

} // namespace
