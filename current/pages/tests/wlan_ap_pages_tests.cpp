// The access-point set's Advanced, WDS and MAC filter tabs on the simulated world: the range
// checks that come before anything is stored, the values and the relink of the access-point
// profile, the WDS peer and TCP/IP step, and the filter list with its type; and what the world
// does with the filter, the hidden SSID and the WDS peer, read as `svsimctl` prints it.
#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/profile_store.h"
#include "current/engine/profiles/profile_store_keys.h"
#include "current/engine/profiles/tests/own_profile_root.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/utility_registry.h"
#include "current/engine/runtime/page_captions.h"
#include "current/engine/runtime/program_messages.h"
#include "current/engine/runtime/tests/own_utility_subkey.h"
#include "current/pages/ics_connection_rules.h"
#include "current/pages/ics_setup_starter.h"
#include "current/pages/page_wait.h"
#include "current/pages/soft_ap_sharing.h"
#include "current/pages/tests/svsimctl_output.h"
#include "current/pages/wlan_ap_set_view.h"
#include "current/pages/wlan_general_mesh_page.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "platform/win/registry_key.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "svllib/svllib.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using sv::sim::CountOf;
using sv::win::RegistryKey;

namespace {

// Upper limit for each wait on a worker thread. A wait that runs out returns false, which the
// tests report as a failure.
constexpr DWORD kTestWaitMs = 20000;
constexpr char kApProfileName[] = "Access Point Mode";
// SetUp deletes these so that each test starts without stored settings, and "" from Stored means
// never written.
const char* const kStoredNames[] = {"BeaconInterval", "DTIMCount",      "AuthType",      "PreambleMode",
                                    "DataRate",       "WDS_dnsAuto",    "WDS_ipAddress", "WDS_netMask",
                                    "WDS_netGate",    "WDS_nameServer", "Hidden_SSID"};

// The sharing worker waits too: the record is shared with its thread.
std::mutex s_pageWaitLock;
std::vector<unsigned> s_pageWaits;
// Notes the requested time and returns at once. The lock is needed because the sharing worker can
// call this while the test's own thread does.
void RecordPageWait(unsigned ms) {
    std::lock_guard<std::mutex> hold(s_pageWaitLock);
    s_pageWaits.push_back(ms);
}

// Replaces the link thread's waits with a zero-time look at the stop event, so linking runs
// without delays but can still be stopped. The requested time is ignored, and a null handle counts
// as not stopped.
bool InstantLinkWait(HANDLE stop, unsigned) {
    return stop && WaitForSingleObject(stop, 0) == WAIT_OBJECT_0;
}

std::string Journal() {
    return sv::sim::JournalText();
}

std::string Stored(const char* name) {
    char buffer[100] = {};
    // One byte less than the buffer is offered, so the last zero stays and the text is terminated
    // even when the value fills the space.
    DWORD size = sizeof buffer - 1;
    ReadUtilityRegValue(kUtilityRegKey, name, buffer, &size);
    return buffer;
}

// Link and sharing work runs on other threads. Tests wait through this before they read the
// journal or the window, since an earlier look could miss calls still to come.
bool PumpUntil(const std::function<bool()>& done) {
    return sv::win::PumpUntil(done, kTestWaitMs);
}

// Common base for the page tests: an initialized adapter in access-point mode, a private profile
// store and waits that return at once. Derived fixtures create the view, choose the page and hand
// it to OpenPageOf.
class ApPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // ICC_INTERNET_CLASSES registers the IP address control that the WDS page uses. Without
        // the class its dialog could not create those fields.
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_INTERNET_CLASSES};
        InitCommonControlsEx(&controls);
        s_stateFolder = sv::sim::UseOwnSimState("ap_pages");
    }
    // GoogleTest runs this once for each fixture class that inherits it, so every suite removes
    // the state folder and profile root it used and the next one makes them again.
    static void TearDownTestSuite() {
        sv::sim::RemoveOwnSimState(s_stateFolder);
        s_profileRoot.Remove();
    }

    void SetUp() override {
        ResetProcessState();
        // The program's values in a subkey of this process's own: other test programs set and
        // delete the same names in parallel.
        m_ownValues.emplace("ap-pages");
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        ASSERT_TRUE(s_profileRoot.Reset());
        RegistryKey utility = RegistryKey::Create(HKEY_LOCAL_MACHINE, kUtilityRegKey, KEY_ALL_ACCESS);
        ASSERT_TRUE(utility.IsOpen());
        for (const char* name : kStoredNames)
            RegDeleteValueA(utility.Get(), name);
        AdapterList* list = new AdapterList;
        ASSERT_EQ(1, SV_GetAdapterList(list, 0));
        delete list;
        ASSERT_EQ(1, SV_SetDefaultAdapterIndex(0));
        ASSERT_EQ(1, SV_Initialize(0));
        // The driver path and adapter GUID are available once the adapter is initialized. The
        // globals carry them to the pages; g_nicName, for instance, is the first argument of the
        // address call in the WDS tests.
        char driverPath[kDriverPathSize] = {};
        ASSERT_EQ(1, SV_GetDriverPath(driverPath));
        g_driverPath.Set(driverPath);
        char nicName[kSvGuidTextSize] = {};
        ASSERT_EQ(1, SV_GetNicGuid(nicName));
        g_nicName.Set(nicName);
        // The folder key has to exist in the private store, because helpers such as StoredPeer
        // open it for reading and do not create it.
        ASSERT_TRUE(RegistryKey::Create(ProfileStoreRoot(), FolderKeyPath(), KEY_ALL_ACCESS).IsOpen());
        g_osCode = kOsCodeWindows7X64;
        g_opMode = kOpModeAccessPoint;
        g_apProfileName = kApProfileName;
        g_adapterReady = 1;
        g_advancedPagesLoaded = 1; // the stored values were applied since the adapter start
        // The switch and the set-up calls before it are written to the journal as well, which is
        // why the journal is cleared as the last step of SetUp.
        ASSERT_EQ(1, SV_AP_SwitchToAPMode());
        SetLinkWaitFunction(InstantLinkWait);
        SetPageWaitFunction(RecordPageWait);
        g_linkThreadIdle.SetEvent();
        s_pageWaits.clear();
        SvSim_ClearJournal();
    }

    // Order matters: the window and its messages go first, then the link thread is stopped, and
    // only then are its wait function and the profile store's root put back. A thread still
    // running would otherwise use the real waits and the machine's own store.
    void TearDown() override {
        if (m_host.m_hWnd)
            m_host.DestroyWindow();
        sv::win::PumpPendingMessages();
        EXPECT_TRUE(StopLinkProfileThread());
        SetLinkWaitFunction(nullptr);
        SetPageWaitFunction(nullptr);
        SetProfileStoreRoot(HKEY_LOCAL_MACHINE);
        s_profileRoot.Close();
        m_ownValues.reset();
    }

    // Shows one page of a fresh access-point set view (the host's destruction deletes the view).
    void OpenPageOf(CPropertyViewPage& page) {
        // m_view must already point to a new view, and `page` must stay alive until the host is
        // destroyed. A failed ASSERT returns from this helper, not from the test.
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "ap pages host", WS_OVERLAPPEDWINDOW, 0, 0, 900, 600, nullptr,
                                    nullptr));
        RECT rect{0, 0, 850, 550};
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, &m_host, 1));
        ASSERT_TRUE(m_view->AddPage(&page, "page"));
        ASSERT_TRUE(m_view->SetActivePage(0));
        // Calls made while the page opens are dropped, so a test's counts start with its own first
        // action.
        SvSim_ClearJournal();
    }

    CWnd m_host;
    // Owned by the host window once created. It is stale after m_host.DestroyWindow(), and a new
    // view is needed before a page is opened again.
    CWLanAPSetView* m_view = nullptr;
    std::optional<OwnUtilitySubkey> m_ownValues;
    static std::string s_stateFolder;
    // Shared by the tests of a suite: SetUp resets it for each test, TearDown closes it, and the
    // suite's end removes it.
    static OwnProfileRoot s_profileRoot;
};
std::string ApPagesTest::s_stateFolder;
OwnProfileRoot ApPagesTest::s_profileRoot("ap_pages");

// ---- Advanced ----

class ApAdvancedPageTest : public ApPagesTest {
protected:
    // Creates the view and shows the Advanced page. Fixtures derived from this class for other
    // tabs have their own opener, and a test calls one of them, not both.
    void Open() {
        m_view = new CWLanAPSetView;
        OpenPageOf(m_view->m_advancedPage);
    }
    CWLanAPAdvancedPage& Page() { return m_view->m_advancedPage; }
};

TEST_F(ApAdvancedPageTest, OutOfRangeValuesAreRefusedBeforeAnythingIsStoredOrApplied) {
    // A known stored value lets the test see that a refused Apply leaves it alone; DTIMCount stays
    // absent for the same purpose.
    WriteUtilityRegValue(kUtilityRegKey, "BeaconInterval", "100");
    Open();
    struct Case {
        const char* beacon;
        const char* dtim;
        const char* caption;
    };
    // Each row puts one field a single step outside its range and keeps the other valid: 19 and
    // 1001 around 20 to 1000, 0 and 256 around 1 to 255. The caption then shows which check
    // refused it.
    const Case kCases[] = {
        {"19", "3", "Beacon interval value should between 20 and 1000"},
        {"1001", "3", "Beacon interval value should between 20 and 1000"},
        {"100", "0", "DTIM period value should between 1 and 255"},
        {"100", "256", "DTIM period value should between 1 and 255"},
    };
    for (const Case& c : kCases) {
        // A new interceptor for each case starts its count at zero, so the check for one box
        // applies to this case alone.
        sv::win::MessageBoxInterceptor boxes;
        SvSim_ClearJournal();
        Page().m_beacon.SetWindowText(c.beacon);
        Page().m_dtim.SetWindowText(c.dtim);
        ::CheckDlgButton(Page().m_hWnd, IDC_ADV_QOS, BST_CHECKED);
        Page().OnApplyButton();
        ASSERT_EQ(1u, boxes.Count()) << c.beacon << "/" << c.dtim;
        EXPECT_EQ(c.caption, boxes.Boxes()[0].caption);
        EXPECT_NE(0u, boxes.Boxes()[0].flags & MB_ICONWARNING);
        const std::string journal = Journal();
        EXPECT_EQ(0, CountOf(journal, "SV_Set")) << journal;
        EXPECT_EQ(0, CountOf(journal, "SV_NicChangeState")) << journal;
        EXPECT_EQ("100", Stored("BeaconInterval"));
        EXPECT_EQ("", Stored("DTIMCount"));
        // No wait was requested either, so Apply returned before it reached the steps that pause.
        EXPECT_TRUE(s_pageWaits.empty());
    }
}

TEST_F(ApAdvancedPageTest, EdgeValuesAreSentStoredAndTheAccessPointProfileRelinked) {
    Open();
    sv::win::MessageBoxInterceptor boxes;
    // The upper ends of both ranges are inclusive: 1000 and 255 pass without a box.
    Page().m_beacon.SetWindowText("1000");
    Page().m_dtim.SetWindowText("255");
    Page().m_preamble.SetCurSel(0);
    Page().OnApplyButton();
    EXPECT_EQ(0u, boxes.Count());
    // Apply starts the relink on a thread. The journal is complete once that thread has ended.
    EXPECT_TRUE(PumpUntil([] { return !LinkProfileThreadRunning(); }));
    const std::string journal = Journal();
    EXPECT_EQ(1, CountOf(journal, "SV_SetBeaconInterval(1000) = 1")) << journal;
    EXPECT_EQ(1, CountOf(journal, "SV_SetDTIMPeriod(255) = 1")) << journal;
    EXPECT_GE(CountOf(journal, "SV_SetPreambleMode(0) = 1"), 1) << journal; // the relink sends it again
    EXPECT_GE(CountOf(journal, "SV_SetRates("), 1) << journal;
    EXPECT_EQ("1000", Stored("BeaconInterval"));
    EXPECT_EQ("255", Stored("DTIMCount"));
    EXPECT_EQ("0", Stored("PreambleMode"));
    // The relink is what makes the access-point profile current;
    // RadioOffSendsTheValuesWithoutARelink checks the opposite.
    EXPECT_STREQ(kApProfileName, CurrentProfile().ProfileName);
    EXPECT_EQ(1000, SV_GetBeaconInterval());
}

TEST_F(ApAdvancedPageTest, RadioOffSendsTheValuesWithoutARelink) {
    Open();
    // With the radio switched off Apply still sends the values, here the lower ends of both
    // ranges, but must not start the link thread.
    g_swRadioOff = 1;
    Page().m_beacon.SetWindowText("20");
    Page().m_dtim.SetWindowText("1");
    Page().OnApplyButton();
    EXPECT_FALSE(LinkProfileThreadRunning());
    EXPECT_EQ(1, CountOf(Journal(), "SV_SetBeaconInterval(20) = 1")) << Journal();
    EXPECT_STRNE(kApProfileName, CurrentProfile().ProfileName);
}

TEST_F(ApAdvancedPageTest, SetDefaultsFillsTheControlsOnly) {
    Open();
    Page().OnSetDefaults();
    CString text;
    Page().m_beacon.GetWindowText(text);
    EXPECT_STREQ("100", text.GetString());
    Page().m_dtim.GetWindowText(text);
    EXPECT_STREQ("3", text.GetString());
    EXPECT_EQ(1, Page().m_preamble.GetCurSel());
    EXPECT_EQ(2, Page().m_authType.GetCurSel());
    // The defaults 100 and 3 are visible in the fields, yet neither the driver nor the registry
    // has them until Apply is pressed.
    EXPECT_EQ(0, CountOf(Journal(), "SV_Set")) << Journal();
    EXPECT_EQ("", Stored("BeaconInterval"));
}

TEST_F(ApAdvancedPageTest, FirstRefreshAfterAnAdapterStartAppliesTheStoredValuesOnce) {
    WriteUtilityRegValue(kUtilityRegKey, "BeaconInterval", "300");
    WriteUtilityRegValue(kUtilityRegKey, "DTIMCount", "7");
    Open();
    // SetUp sets this flag to 1 so that other tests are not disturbed by a first-time apply.
    // Clearing it after the page has opened makes the next refresh the first one after an adapter
    // start.
    g_advancedPagesLoaded = 0;
    Page().UpdatePage(FALSE);
    Page().UpdatePage(FALSE);
    EXPECT_TRUE(PumpUntil([] { return !LinkProfileThreadRunning(); }));
    const std::string journal = Journal();
    EXPECT_EQ(1, CountOf(journal, "SV_SetBeaconInterval(300) = 1")) << journal;
    EXPECT_EQ(1, CountOf(journal, "SV_SetDTIMPeriod(7) = 1")) << journal;
    EXPECT_EQ(1, int(g_advancedPagesLoaded));
    // Both refreshes ran, so the single setter calls above come from the flag and not from a
    // skipped refresh.
    EXPECT_EQ(2, Page().m_refreshes.calls);
}

// ---- General ----

class ApGeneralPageTest : public ApAdvancedPageTest {
protected:
    void OpenGeneral() {
        m_view = new CWLanAPSetView;
        OpenPageOf(m_view->m_generalPage);
    }
    CWLanAPGeneralPage& General() { return m_view->m_generalPage; }
    // Columns 0 to 2 hold the station's id, its MAC address and its time text.
    std::vector<std::string> Row(int item) {
        std::vector<std::string> cells;
        for (int column = 0; column < 3; ++column)
            cells.push_back(General().m_stations.GetItemText(item, column).GetString());
        return cells;
    }
};

TEST_F(ApGeneralPageTest, RunningAccessPointListsItsStationsInIdOrder) {
    // The station list comes from a running access point, so the profile is linked and the thread
    // awaited before the page opens.
    CWLanAPGeneralPage::LinkModeProfile();
    EXPECT_TRUE(PumpUntil([] { return !LinkProfileThreadRunning(); }));
    OpenGeneral();
    General().UpdatePage(FALSE);
    ASSERT_EQ(2, General().m_stations.GetItemCount());
    EXPECT_EQ((std::vector<std::string>{"1", "02:C4:1E:11:22:33", "5:00"}), Row(0));
    EXPECT_EQ((std::vector<std::string>{"2", "02:C4:1E:44:55:66", "4:57"}), Row(1));
    char mac[kSvMacTextSize] = {};
    SV_GetMacAddressString(mac);
    char shown[64] = {};
    ::GetDlgItemTextA(General().m_hWnd, IDC_APGEN_BSSID, shown, sizeof shown);
    EXPECT_STREQ(mac, shown);
    // In access-point operation the Virtual WiFi start box has no place on this tab.
    // VirtualWifiTabTest covers the mode in which it is shown.
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(General().m_hWnd, IDC_APGEN_SOFTAP_START)));
}

TEST_F(ApGeneralPageTest, SetModeProfileStoresFourEqualWepKeysAndRefusesBadAnswers) {
    ModeProfileAnswers answers;
    answers.ssid = "sv-wizard-ap";
    answers.channel = 11;
    answers.cipher = kCipherWep;
    answers.authentication = kAuthOpen;
    // 26 hexadecimal digits give 13 key bytes, the last of them 0x0D. All four slots receive the
    // same key, so each slot is checked for length 13 and for 0x0D at index 12.
    answers.key = "0102030405060708090A0B0C0D";
    ASSERT_TRUE(CWLanAPGeneralPage::SetModeProfile(answers));
    EXPECT_TRUE(PumpUntil([] { return !LinkProfileThreadRunning(); }));
    ProfileRecord stored{};
    CWLanAPGeneralPage::GetModeProfile(&stored);
    EXPECT_STREQ("sv-wizard-ap", stored.Ssid);
    EXPECT_EQ(11, stored.Channel);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(13, stored.WepKeyLength[slot]);
        EXPECT_EQ(0x0D, stored.WepKey[slot][12]);
    }
    EXPECT_STREQ(kApProfileName, CurrentProfile().ProfileName);

    ModeProfileAnswers tooLong = answers;
    // One character more than the 32 bytes an SSID can hold.
    tooLong.ssid = std::string(33, 'x');
    EXPECT_FALSE(CWLanAPGeneralPage::SetModeProfile(tooLong));
    ModeProfileAnswers shortKey = answers;
    shortKey.cipher = kCipherAes;
    shortKey.authentication = kAuthWpa2Psk;
    // Five characters are fewer than the eight a WPA passphrase needs.
    shortKey.key = "short";
    EXPECT_FALSE(CWLanAPGeneralPage::SetModeProfile(shortKey));
    // Reading the profile back shows that the two refused answers changed nothing: the first SSID
    // and the WEP cipher are still stored.
    CWLanAPGeneralPage::GetModeProfile(&stored);
    EXPECT_STREQ("sv-wizard-ap", stored.Ssid);
    EXPECT_EQ(kCipherWep, stored.Flags.Cipher());
}

TEST_F(ApGeneralPageTest, ConnectionNameOfAnUnknownAdapterIsNotFound) {
    char name[kConnectionNameSize];
    // The fill pattern makes a write visible. After a failed lookup the first byte must still be
    // 0x5a, so callers must not read the name when the result is false.
    std::memset(name, 0x5a, sizeof name);
    EXPECT_FALSE(CWLanAPGeneralPage::GetConnectionName("{00000000-0000-0000-0000-000000000000}", name));
    EXPECT_EQ(0x5a, static_cast<unsigned char>(name[0]));
}

// ---- Mesh link tab ----

class MeshGeneralPageTest : public ApAdvancedPageTest {};

TEST_F(MeshGeneralPageTest, RenewEmptiesTheAddressTextsAndRenews) {
    m_view = new CWLanAPSetView;
    CWLanGeneralMeshPage page;
    OpenPageOf(page);
    ::SetDlgItemTextA(page.m_hWnd, IDC_MESH_IP, "10.0.0.2");
    page.OnRenew();
    // The "x" is there to be overwritten, so an empty result shows that the control's text was
    // read and is empty.
    char text[32] = "x";
    ::GetDlgItemTextA(page.m_hWnd, IDC_MESH_IP, text, sizeof text);
    EXPECT_STREQ("", text);
    EXPECT_EQ(1, CountOf(Journal(), "SV_ReNewIPAddress(")) << Journal();
    char caption[32] = {};
    ::GetDlgItemTextA(page.m_hWnd, IDC_MESH_RENEW, caption, sizeof caption);
    EXPECT_STREQ("RENEWIP", caption);
    // The program's string resource 141 holds "1": the link-quality row stays shown.
    for (UINT id : {UINT(IDC_MESH_QUALITY_LABEL), UINT(IDC_MESH_QUALITY_TEXT), UINT(IDC_MESH_QUALITY)})
        EXPECT_NE(0, ::GetWindowLongA(::GetDlgItem(page.m_hWnd, int(id)), GWL_STYLE) & WS_VISIBLE) << id;
    // The page is a local object and ends before TearDown runs. Destroying the host here takes the
    // window down while the page still exists.
    m_host.DestroyWindow();
}

// ---- WDS ----

class WdsPageTest : public ApAdvancedPageTest {
protected:
    void OpenWds() {
        m_view = new CWLanAPSetView;
        OpenPageOf(m_view->m_wdsPage);
    }
    WlanAPWDS& Wds() { return m_view->m_wdsPage; }
    // The user picks "Use the following DNS server addresses".
    void ChooseManualDns() {
        ::CheckDlgButton(Wds().m_hWnd, IDC_WDS_DNS_AUTO, BST_UNCHECKED);
        ::CheckDlgButton(Wds().m_hWnd, IDC_WDS_DNS_MANUAL, BST_CHECKED);
        // CheckDlgButton changes the mark without a click notification, so the handler is called
        // directly.
        Wds().OnDnsManual();
    }
    // The reference to an array of six makes the compiler refuse a shorter list.
    void TypePeer(const char* const (&bytes)[6]) {
        for (int i = 0; i < kMacByteEdits; ++i)
            Wds().m_macBytes[i].SetWindowText(bytes[i]);
    }
    // Peers are stored as WDS_AP_ADDRESS1, WDS_AP_ADDRESS2 and so on, counted from 1. A missing
    // value gives an empty vector, which cannot be mistaken for a stored address of six bytes.
    std::vector<BYTE> StoredPeer(int index) {
        RegistryKey key = RegistryKey::Open(ProfileStoreRoot(), FolderKeyPath(), KEY_READ);
        const auto value = key.ReadBinary(("WDS_AP_ADDRESS" + std::to_string(index)).c_str());
        return value ? *value : std::vector<BYTE>();
    }
};

TEST_F(WdsPageTest, PeerAndFixedAddressWithOnlyASecondaryDns) {
    OpenWds();
    const char* const peer[6] = {"00", "0A", "1B", "FF", "10", "02"};
    TypePeer(peer);
    Wds().m_address.SetAddress(192, 168, 0, 2);
    Wds().m_mask.SetAddress(255, 255, 255, 0);
    Wds().m_gateway.SetAddress(192, 168, 0, 1);
    ChooseManualDns();
    Wds().m_primaryDns.ClearAddress();
    Wds().m_secondaryDns.SetAddress(8, 8, 8, 8);
    SvSim_ClearJournal();
    Wds().OnApplyButton();

    EXPECT_EQ((std::vector<BYTE>{0x00, 0x0A, 0x1B, 0xFF, 0x10, 0x02}), StoredPeer(1));
    const std::string journal = Journal();
    EXPECT_EQ(1, CountOf(journal, "SV_SetWDS_AP_LIST(")) << journal;
    // The closing argument of the list call is the number of peers, here one.
    EXPECT_NE(std::string::npos, journal.find(", 1) = 1")) << journal;
    EXPECT_EQ(1, CountOf(journal, "SV_SetIsWDS_MODE(1) = 1")) << journal;
    EXPECT_EQ(1, CountOf(journal, "DisableICS")) << journal;
    const std::string call = std::string("SV_SetNicTcpipAddr(\"") + g_nicName.Get() +
                             "\", 0, \"192.168.0.2\", \"255.255.255.0\", \"192.168.0.1\", \"8.8.8.8\") = 1";
    EXPECT_EQ(1, CountOf(journal, call)) << journal;
    // Sharing has to be switched off before the fixed address is set, so the positions in the
    // journal are compared as well as the counts.
    EXPECT_LT(journal.find("DisableICS"), journal.find("SV_SetNicTcpipAddr")) << journal;
    EXPECT_EQ("0", Stored("WDS_dnsAuto"));
    EXPECT_EQ("192.168.0.2", Stored("WDS_ipAddress"));
    EXPECT_EQ("8.8.8.8", Stored("WDS_nameServer"));
    // Apply also leaves a request in this global, which tells the rest of the program that the
    // address was changed.
    EXPECT_EQ(1, int(g_ipChangeRequest));
}

// On a real machine the program folder's subkey exists (the profile store makes it), and the
// settings are written there: the page opened next shows them again.
TEST_F(WdsPageTest, TcpipSettingsComeBackWithTheProgramFolderSubkey) {
    OwnUtilitySubkey subkey("wds-page");
    OpenWds();
    const char* const peer[6] = {"02", "0A", "1B", "FF", "10", "02"};
    TypePeer(peer);
    Wds().m_address.SetAddress(192, 168, 7, 2);
    Wds().m_mask.SetAddress(255, 255, 0, 0);
    Wds().m_gateway.SetAddress(192, 168, 7, 1);
    ChooseManualDns();
    Wds().m_primaryDns.SetAddress(9, 9, 9, 9);
    Wds().m_secondaryDns.ClearAddress();
    Wds().OnApplyButton();
    // Destroying the host deletes the first view, so the values read after the next OpenWds come
    // from the registry and not from controls that were left filled.
    m_host.DestroyWindow();

    OpenWds();
    // The entries refer to controls of the second view, so the table must be built after OpenWds
    // has replaced m_view.
    const struct {
        const CIPAddressCtrl& control;
        BYTE expected[4];
    } kFields[] = {{Wds().m_address, {192, 168, 7, 2}},
                   {Wds().m_mask, {255, 255, 0, 0}},
                   {Wds().m_gateway, {192, 168, 7, 1}},
                   {Wds().m_primaryDns, {9, 9, 9, 9}}};
    for (const auto& field : kFields) {
        BYTE shown[4] = {};
        field.control.GetAddress(shown[0], shown[1], shown[2], shown[3]);
        EXPECT_EQ(0, std::memcmp(field.expected, shown, 4))
            << int(shown[0]) << "." << int(shown[1]) << "." << int(shown[2]) << "." << int(shown[3]);
    }
    EXPECT_EQ(BST_CHECKED, ::IsDlgButtonChecked(Wds().m_hWnd, IDC_WDS_DNS_MANUAL));
}

TEST_F(WdsPageTest, AllZeroPeerStoresAndCallsNothing) {
    OpenWds();
    // "00", "0" and an empty field all count as zero, so this is the all-zero address in mixed
    // spelling. Apply then stops before it stores the peer or the address and before it touches
    // sharing.
    const char* const zero[6] = {"00", "0", "", "00", "00", "00"};
    TypePeer(zero);
    Wds().m_address.SetAddress(192, 168, 0, 2);
    SvSim_ClearJournal();
    Wds().OnApplyButton();
    EXPECT_TRUE(StoredPeer(1).empty());
    const std::string journal = Journal();
    EXPECT_EQ(0, CountOf(journal, "SV_Set")) << journal;
    EXPECT_EQ(0, CountOf(journal, "DisableICS")) << journal;
    EXPECT_EQ("", Stored("WDS_ipAddress"));
}

TEST_F(WdsPageTest, StoredPeersUpToTheFirstGapAndAtMostThirtyTwo) {
    // Peers 2 and 4 are stored beforehand and Apply writes the typed one as number 1. The list is
    // read from 1 upward and ends at the missing 3, so two peers are sent and number 4 is left
    // out.
    const unsigned char second[6] = {0x02, 0, 0, 0, 0, 2};
    const unsigned char fourth[6] = {0x02, 0, 0, 0, 0, 4};
    WriteWdsAddress(2, second);
    WriteWdsAddress(4, fourth);
    OpenWds();
    const char* const peer[6] = {"02", "00", "00", "00", "00", "01"};
    TypePeer(peer);
    SvSim_ClearJournal();
    Wds().OnApplyButton();
    EXPECT_NE(std::string::npos, Journal().find("SV_SetWDS_AP_LIST(")) << Journal();
    EXPECT_NE(std::string::npos, Journal().find(", 2) = 1")) << Journal();
    // Forty addresses without a gap reach the upper limit instead: 32 are used and the rest are
    // ignored.
    for (int index = 1; index <= 40; ++index) {
        const unsigned char mac[6] = {0x02, 0, 0, 0, 1, static_cast<unsigned char>(index)};
        WriteWdsAddress(index, mac);
    }
    EXPECT_EQ(32, SetWdsPeerList());
}

TEST_F(WdsPageTest, StoredSettingsAreShownAndAZeroAddressSkipsTheTcpipStep) {
    WriteUtilityRegValue(kUtilityRegKey, "WDS_dnsAuto", "0");
    WriteUtilityRegValue(kUtilityRegKey, "WDS_nameServer", "192.168.0.1,8.8.4.4");
    OpenWds();
    BYTE a = 0, b = 0, c = 0, d = 0;
    Wds().m_secondaryDns.GetAddress(a, b, c, d);
    EXPECT_EQ(4, int(d));
    Wds().m_primaryDns.GetAddress(a, b, c, d);
    EXPECT_EQ(192, int(a));
    EXPECT_FALSE(Wds().m_dnsAutomatic);
    const char* const peer[6] = {"02", "00", "00", "00", "00", "05"};
    TypePeer(peer);
    // A blank address skips the TCP/IP step alone. The peer list is still sent, and no
    // WDS_ipAddress is stored.
    Wds().m_address.ClearAddress();
    SvSim_ClearJournal();
    Wds().OnApplyButton();
    EXPECT_EQ(1, CountOf(Journal(), "SV_SetWDS_AP_LIST(")) << Journal();
    EXPECT_EQ(0, CountOf(Journal(), "SV_SetNicTcpipAddr")) << Journal();
    EXPECT_EQ("", Stored("WDS_ipAddress"));
}

// ---- MAC filter ----

class MacFilterPageTest : public ApAdvancedPageTest {
protected:
    void OpenFilter() {
        m_view = new CWLanAPSetView;
        OpenPageOf(m_view->m_macFilterPage);
    }
    CWLanMeshFilter& Filter() { return m_view->m_macFilterPage; }
    // "(none)" means that the key or the value is absent, which keeps a type never applied apart
    // from a stored text.
    std::string FilterType() {
        RegistryKey key = RegistryKey::Open(ProfileStoreRoot(), AdapterFolderKeyPath(), KEY_READ);
        const auto value = key.IsOpen() ? key.ReadString("LOCKED_STA_Type") : std::nullopt;
        return value ? *value : "(none)";
    }
};

TEST_F(MacFilterPageTest, AddAcceptApplyAndTheNextAccessPointStartAppliesTheFilter) {
    OpenFilter();
    EXPECT_EQ(kMacFilterDisabled, Filter().m_filterType.GetCurSel());
    Filter().m_macEntry.SetWindowText("00:0A:1B:FF:10:02");
    Filter().OnAdd();
    Filter().OnAdd(); // the same value again
    ASSERT_EQ(1, Filter().m_list.GetItemCount());
    EXPECT_STREQ("00:0A:1B:FF:10:02", Filter().m_list.GetItemText(0, 0).GetString());
    // Each filter entry is a registry value named after the address text, with the six address
    // bytes as its data. It is written by Add, before Apply is pressed.
    RegistryKey key = RegistryKey::Open(ProfileStoreRoot(), MacFilterKeyPath(), KEY_READ);
    const auto stored = key.ReadBinary("00:0A:1B:FF:10:02");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ((std::vector<BYTE>{0x00, 0x0A, 0x1B, 0xFF, 0x10, 0x02}), *stored);

    Filter().m_filterType.SetCurSel(kMacFilterAccept);
    SvSim_ClearJournal();
    Filter().OnApplyButton();
    // Apply stores the type as its list index in text form, here kMacFilterAccept as "1".
    EXPECT_EQ("1", FilterType());
    EXPECT_TRUE(PumpUntil([] { return !LinkProfileThreadRunning(); }));

    // Emptying the journal after the relink of Apply leaves the calls of the next access-point
    // start to be counted on their own.
    SvSim_ClearJournal();
    ProfileRecord record{};
    LoadModeProfile(record);
    ASSERT_NE(nullptr, StartLinkProfileThread(&record, 1, kApProfileName));
    // Waits for the filter call itself, so the link thread may still be running here; TearDown
    // stops it.
    EXPECT_TRUE(PumpUntil([] { return CountOf(Journal(), "SV_SetFILTER_STA_ADDRESS(") > 0; })) << Journal();
    EXPECT_EQ(1, CountOf(Journal(), "SV_Set_Filter_Type(1)")) << Journal();
}

TEST_F(MacFilterPageTest, OnlyAFullAddressTextIsAddedAndDisabledEmptiesTheListOnly) {
    OpenFilter();
    // Five bytes, a part that is not hexadecimal, dashes in place of colons and seven bytes: each
    // is refused, and the stored list stays empty.
    for (const char* text :
         {"00:0A:1B:FF:10", "zz:0A:1B:FF:10:02", "00-0A-1B-FF-10-02", "00:0A:1B:FF:10:02:33"}) {
        Filter().m_macEntry.SetWindowText(text);
        Filter().OnAdd();
        // With no output array the function just returns the number of stored entries.
        EXPECT_EQ(0, ReadMacFilterList(nullptr, 0)) << text;
    }
    Filter().m_macEntry.SetWindowText("02:00:00:00:00:01");
    Filter().OnAdd();
    Filter().m_filterType.SetCurSel(kMacFilterDisabled);
    Filter().OnFilterTypeChange();
    // Choosing Disabled clears the list on screen while the stored entry stays, and the type is
    // not written before Apply. Choosing Reject further down fills the list again from the store.
    EXPECT_EQ(0, Filter().m_list.GetItemCount());
    EXPECT_EQ(1, ReadMacFilterList(nullptr, 0));
    EXPECT_EQ("(none)", FilterType());
    Filter().OnDelete(); // nothing selected
    EXPECT_EQ(1, ReadMacFilterList(nullptr, 0));
    Filter().m_filterType.SetCurSel(kMacFilterReject);
    Filter().OnFilterTypeChange();
    ASSERT_EQ(1, Filter().m_list.GetItemCount());
    // Delete works on the selected rows. The earlier call with nothing selected removed nothing,
    // and this one removes the entry from the store as well.
    Filter().m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    Filter().OnDelete();
    EXPECT_EQ(0, ReadMacFilterList(nullptr, 0));
}

// ---- What the world does with the settings ----

using sv::sim::SvsimctlOutput;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The two stations of the simulated world, in the order in which the station list shows them.
constexpr char kLaptop[] = "02:C4:1E:11:22:33";
constexpr char kPhone[] = "02:C4:1E:44:55:66";

class ApWorldTest : public ApAdvancedPageTest {
protected:
    // The access point runs its profile; the view shows the MAC filter tab and the general tab.
    void StartAccessPointAndOpen() {
        // The access point has to be running before the view opens, since its stations are what
        // these tests compare. The view then holds the filter tab as page 0 and the general tab as
        // page 1.
        CWLanAPGeneralPage::LinkModeProfile();
        ASSERT_TRUE(PumpUntil([] { return !LinkProfileThreadRunning(); }));
        m_view = new CWLanAPSetView;
        OpenPageOf(m_view->m_macFilterPage);
        ASSERT_TRUE(m_view->AddPage(&m_view->m_generalPage, "general"));
    }
    CWLanMeshFilter& Filter() { return m_view->m_macFilterPage; }
    // The MAC addresses of the general tab's station list after a refresh.
    std::vector<std::string> ListedStations() {
        // The general tab is made active for its refresh and page 0 is restored afterwards, so a
        // test can go on using the filter tab.
        m_view->SetActivePage(1);
        CWLanAPGeneralPage& general = m_view->m_generalPage;
        general.UpdatePage(FALSE);
        std::vector<std::string> macs;
        for (int item = 0; item < general.m_stations.GetItemCount(); ++item)
            macs.push_back(general.m_stations.GetItemText(item, 1).GetString());
        m_view->SetActivePage(0);
        return macs;
    }
};

TEST_F(ApWorldTest, StationTheFilterRejectsDisappearsFromTheStationListAndTheWorld) {
    StartAccessPointAndOpen();
    ASSERT_EQ((std::vector<std::string>{kLaptop, kPhone}), ListedStations());
    // The laptop is the one filter entry in all three cases; just the type changes. Reject then
    // leaves the phone, accept leaves the laptop, and disabled brings both back.
    Filter().m_macEntry.SetWindowText(kLaptop);
    Filter().OnAdd();
    const struct {
        int type;
        const char* name;
        std::vector<std::string> listed;
    } kCases[] = {{kMacFilterReject, "reject", {kPhone}},
                  {kMacFilterAccept, "accept", {kLaptop}},
                  {kMacFilterDisabled, "disabled", {kLaptop, kPhone}}};
    for (const auto& c : kCases) {
        Filter().m_filterType.SetCurSel(c.type);
        Filter().OnFilterTypeChange();
        SvSim_ClearJournal();
        Filter().OnApplyButton();
        // The filter takes effect through the relink that Apply starts, so the lists are compared
        // once it has finished.
        ASSERT_TRUE(PumpUntil([] { return !LinkProfileThreadRunning(); }));
        EXPECT_EQ(c.listed, ListedStations()) << c.name << "\n" << Journal();
        // A separate process prints the state, so this checks what the simulated world holds and
        // not just what the page shows.
        const std::string state = SvsimctlOutput("state");
        EXPECT_TRUE(Has(state, std::string("filter: ") + c.name + "\n")) << state;
        EXPECT_TRUE(Has(state, std::string("filter-list: ") + kLaptop + "\n")) << state;
        for (const char* station : {kLaptop, kPhone}) {
            // The " aid " after the address in the next check ties the match to a station line,
            // because the laptop's address also appears in the filter list.
            const bool listed = std::find(c.listed.begin(), c.listed.end(), station) != c.listed.end();
            EXPECT_EQ(listed, Has(state, std::string("station: ") + station + " aid ")) << c.name << "\n"
                                                                                        << state;
        }
    }
}

TEST_F(ApWorldTest, HiddenSsidIsMissingFromASecondStationsSurvey) {
    // Hidden, shown and hidden again: the setting must work in both directions and not just on the
    // first start.
    const struct {
        const char* stored;
        bool hidden;
    } kCases[] = {{"1", true}, {"0", false}, {"1", true}};
    for (const auto& c : kCases) {
        // The value is read when the profile is linked, so it is written first and the access
        // point started again for each case.
        WriteUtilityRegValue(kUtilityRegKey, "Hidden_SSID", c.stored);
        CWLanAPGeneralPage::LinkModeProfile();
        ASSERT_TRUE(PumpUntil([] { return !LinkProfileThreadRunning(); }));
        const std::string state = SvsimctlOutput("state");
        EXPECT_TRUE(Has(state, c.hidden ? "hidden: yes\n" : "hidden: no\n")) << state;
        const size_t at = state.find("ssid: \"");
        ASSERT_NE(std::string::npos, at) << state;
        // The opening text `ssid: "` is seven characters long. The name starts at at + 7, and its
        // length is the position of the closing quote less at + 7.
        const std::string ssid = state.substr(at + 7, state.find('"', at + 7) - at - 7);
        ASSERT_FALSE(ssid.empty()) << state;
        const std::string survey = SvsimctlOutput("survey");
        EXPECT_EQ(c.hidden, Has(survey, "access point of the simulated adapter ssid (hidden)\n")) << survey;
        EXPECT_EQ(!c.hidden, Has(survey, "access point of the simulated adapter ssid \"" + ssid + "\"\n"))
            << survey;
        // A neighbouring network must stay in the survey, so a hidden SSID cannot be confused with
        // a survey that found nothing.
        EXPECT_TRUE(Has(survey, "ssid \"CafeFree\"\n")) << survey;
    }
}

TEST_F(WdsPageTest, PeerIsLinkedWithCountersOnceApplied) {
    EXPECT_TRUE(Has(SvsimctlOutput("state"), "wds: off\n")) << SvsimctlOutput("state");
    OpenWds();
    const char* const peer[6] = {"02", "0A", "1B", "FF", "10", "02"};
    TypePeer(peer);
    Wds().OnApplyButton();
    // Moves the simulated clock on by five seconds without waiting, so that the peer's counters
    // have frames to show.
    ASSERT_EQ(1, SvSim_Control("advance 5000"));
    ASSERT_EQ(1, SV_GetIsWDS_MODE());
    const std::string state = SvsimctlOutput("state");
    EXPECT_TRUE(Has(state, "wds: on\n")) << state;
    const std::string line = "wds-peer: 02:0A:1B:FF:10:02 linked tx ";
    const size_t at = state.find(line);
    ASSERT_NE(std::string::npos, at) << state;
    unsigned long tx = 0, rx = 0;
    // Reading starts just behind the matched text, at the tx number, and both numbers must be
    // found.
    ASSERT_EQ(2, std::sscanf(state.c_str() + at + line.size(), "%lu rx %lu", &tx, &rx)) << state;
    EXPECT_GE(tx, 5 * 12ul) << state; // five seconds of frames at least
    // The counters grow in step, 12 sent for 9 received. With tx 60 and rx 45 both divisions give
    // 5.
    EXPECT_EQ(tx / 12, rx / 9) << state;
}

// ---- Sharing tabs ----

std::vector<std::string> s_icsSetups;
// Takes the place of the sharing set-up: it notes which connection would become the public side
// and starts nothing.
void RecordIcsSetup(const char* publicConnection) {
    s_icsSetups.push_back(publicConnection);
}

// Sharing and address calls for the SoftAP must name this adapter, and the sharing run leaves the
// same text in g_softApGuidText.
constexpr char kSoftApGuid[] = "{7C2A3D4E-5F60-4B7C-9D8E-0F1A2B3C4D5E}";

// The access-point set over the sharing neighbourhood (tests/scenarios/sharing.ini).
// Its state folder is its own, so the sharing library reads this scenario's connections.
class SharingPagesTest : public ApPagesTest {
protected:
    void SetUp() override {
        // Scenario and state folder must be chosen before the base SetUp, which resets the
        // simulation and initializes the adapter from them.
        SetEnvironmentVariableA("SV_SIM_SCENARIO",
                                (std::string("Z:") + SV_PAGES_SCENARIO_DIR "/sharing.ini").c_str());
        m_sharingState = sv::sim::UseOwnSimState("sharing_pages");
        sv::sim::ForgetSimState(m_sharingState);
        ApPagesTest::SetUp();
        g_icsSetupIdle.SetEvent();
        g_adapterDescription = "T-914v3 Wireless PCI Adapter";
        s_icsSetups.clear();
        // Installed before any page opens, because activating the sharing tab can start a set-up
        // by itself.
        SetIcsSetupStarter(RecordIcsSetup);
        SoftApSharing().Reset();
    }
    void TearDown() override {
        // The worker must end before the base class removes the wait functions and registry values
        // it may still use.
        EXPECT_TRUE(PumpUntil([] { return !SoftApSharingWorkerRunning(); }));
        ApPagesTest::TearDown();
        SetIcsSetupStarter(nullptr);
        SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
        sv::sim::RemoveOwnSimState(m_sharingState);
        // Goes back to the folder the suite was set up with, so its closing steps do not work on
        // the one just removed.
        sv::sim::UseOwnSimState("ap_pages");
    }
    void OpenIcs() {
        m_view = new CWLanAPSetView;
        OpenPageOf(m_view->m_icsPage);
    }
    WLanSoft& Ics() { return m_view->m_icsPage; }
    std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (int row = 0; row < Ics().m_list.GetItemCount(); ++row)
            names.push_back(Ics().m_list.GetItemText(row, 0).GetString());
        return names;
    }
    // The image index is how the list shows a connection's state: not connected, connected or
    // chosen.
    int IconOf(int row) {
        LVITEMA item{};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        Ics().m_list.GetItem(&item);
        return item.iImage;
    }
    std::string PublicText() {
        CString text;
        Ics().m_public.GetWindowText(text);
        return text.GetString();
    }
    // Clears every row first, so one row at most is selected afterwards. A row of -1 leaves none
    // selected.
    void SelectRow(int row) {
        for (int other = 0; other < Ics().m_list.GetItemCount(); ++other)
            Ics().m_list.SetItemState(other, 0, LVIS_SELECTED);
        if (row >= 0)
            Ics().m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    }
    std::string m_sharingState;
};

TEST_F(SharingPagesTest, AutomaticChoiceSharesTheConnectedModemAndHidesTheAdaptersOwnConnections) {
    g_refreshWhileHidden = 1; // as after a switch to access-point operation
    OpenIcs();
    // Opening the tab is enough to start sharing: the connected modem is proposed without a click.
    EXPECT_EQ((std::vector<std::string>{"Mobile"}), s_icsSetups);
    EXPECT_EQ((std::vector<std::string>{"Local Area Connection", "Mobile", "1394 Connection"}),
              ListedNames());
    EXPECT_EQ(kIcsIconNotConnected, IconOf(0));
    EXPECT_EQ(kIcsIconChosen, IconOf(1));
    EXPECT_EQ(kIcsIconConnected, IconOf(2));
    EXPECT_EQ(1, Ics().IcsChosenIndex);
    // Five entries are enumerated but three are offered. IcsChosenIndex 1 agrees with the row of
    // "Mobile" in the list.
    EXPECT_EQ(5, Ics().IcsEntryCount);
    EXPECT_EQ(3, Ics().IcsCandidateCount); // neither the FireWire link nor the virtual Wi-Fi adapter
    EXPECT_EQ("Mobile USB 3G Modem", PublicText());
    EXPECT_TRUE(Ics().m_public.IsWindowEnabled());
    EXPECT_EQ(0, int(g_refreshWhileHidden));
}

TEST_F(SharingPagesTest, WatchdogEnumeratesEveryTenthCallAndEveryTwentiethWhileSharingIsSetUp) {
    OpenIcs(); // the activation requests a check and enumerates at once
    ASSERT_EQ(5, Ics().IcsEntryCount);
    struct Case {
        bool setUp;
        int calls;
        int rounds;   // enumerations that found the list
        int perRound; // EnumICSConnections calls of one round (a rebuild lists once more)
        int starts;   // sharing set-ups started: the proposed public side is not shared yet
    };
    // Without sharing, 40 calls at every tenth give 4 rounds of 2 enumerations, so 8 calls and 4
    // set-ups. With sharing set up, every twentieth gives 2 rounds of 1 enumeration and no set-up.
    const Case kCases[] = {{false, 40, 4, 2, 4}, {true, 40, 2, 1, 0}};
    for (const Case& c : kCases) {
        g_apIcsActive = c.setUp;
        // Both counters go back to their start, so the first enumeration of each case falls at a
        // known call.
        Ics().m_tickCounter = 0;
        Ics().m_enumerationCountdown = kIcsEnumerationCountdown;
        s_icsSetups.clear();
        SvSim_ClearJournal();
        for (int call = 0; call < c.calls; ++call)
            Ics().UpdatePage(FALSE);
        EXPECT_EQ(c.rounds * c.perRound, CountOf(Journal(), "EnumICSConnections(")) << "set up " << c.setUp;
        EXPECT_EQ(0, CountOf(Journal(), "CheckICS(")) << Journal();
        EXPECT_EQ(size_t(c.starts), s_icsSetups.size()) << "set up " << c.setUp;
    }
    EXPECT_EQ(80, Ics().m_refreshes.calls); // the activation refreshes without counting
    g_icsListRefreshRequest = 1;            // a requested check enumerates at the next call
    SvSim_ClearJournal();
    Ics().UpdatePage(FALSE);
    EXPECT_EQ(1, CountOf(Journal(), "CheckICS() = 1")) << Journal();
    // The request skips the countdown: a single refresh checks sharing and enumerates once.
    EXPECT_EQ(1, CountOf(Journal(), "EnumICSConnections(")) << Journal();
}

TEST_F(SharingPagesTest, ApplyAsksForARowAndForAConnectedOneBeforeSharingStarts) {
    OpenIcs(); // the activation chose the modem already
    ASSERT_EQ(3, Ics().m_list.GetItemCount());
    s_icsSetups.clear();
    // Every box is answered with Cancel, which matters for the warning about an unconnected row.
    sv::win::MessageBoxInterceptor boxes(IDCANCEL);
    SelectRow(-1);
    Ics().OnOK();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("Connection", boxes.Boxes()[0].caption);
    EXPECT_EQ("No internet connection is selected!", boxes.Boxes()[0].text);
    EXPECT_EQ(UINT(MB_ICONERROR), boxes.Boxes()[0].flags & MB_ICONMASK);
    // An Apply without a selection also drops the modem that was chosen when the tab opened.
    EXPECT_EQ(-1, Ics().IcsChosenIndex);

    SelectRow(0); // the unplugged cable; the user cancels
    Ics().OnOK();
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ("Check \" Onboard Gigabit Ethernet Adapter \" connection status! \n", boxes.Boxes()[1].text);
    EXPECT_EQ(UINT(MB_OKCANCEL | MB_TOPMOST | MB_ICONINFORMATION), boxes.Boxes()[1].flags);
    EXPECT_EQ("", PublicText());
    EXPECT_FALSE(Ics().m_public.IsWindowEnabled());
    // Cancelling leaves no choice, an empty public field and no set-up started, so the unplugged
    // connection is never half applied.
    EXPECT_EQ(-1, Ics().IcsChosenIndex);
    EXPECT_TRUE(s_icsSetups.empty());

    SelectRow(1);
    Ics().OnOK();
    // The count stays at two: a connected row starts sharing without a question.
    EXPECT_EQ(2u, boxes.Count());
    EXPECT_EQ((std::vector<std::string>{"Mobile"}), s_icsSetups);
    EXPECT_EQ("Mobile USB 3G Modem", PublicText());
    // OK is disabled once the set-up has been started, so the user cannot start a second one over
    // it.
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(Ics().m_hWnd, IDOK)));
}

TEST_F(SharingPagesTest, AccessPointTableListsOnlyValidAssociatedStationsWithTheirLifeTime) {
    CWLanAPGeneralPage::LinkModeProfile();
    EXPECT_TRUE(PumpUntil([] { return !LinkProfileThreadRunning(); }));
    m_view = new CWLanAPSetView;
    OpenPageOf(m_view->m_generalPage);
    m_view->m_generalPage.UpdatePage(FALSE);
    CListCtrl& stations = m_view->m_generalPage.m_stations;
    // One station passes the checks on this scenario's table. Its id is 4 although it is in row 0,
    // so the id shown is not the row number.
    ASSERT_EQ(1, stations.GetItemCount());
    EXPECT_STREQ("4", stations.GetItemText(0, 0).GetString());
    EXPECT_STREQ("02:C4:1E:11:22:33", stations.GetItemText(0, 1).GetString());
    EXPECT_STREQ("4:30", stations.GetItemText(0, 2).GetString());
}

// The station set's Virtual WiFi tab over the default neighbourhood.
class VirtualWifiTabTest : public ApPagesTest {
protected:
    void SetUp() override {
        // The base SetUp resets the process state, so the Virtual WiFi globals below have to be
        // set after it.
        ApPagesTest::SetUp();
        SoftApSharing().Reset();
        g_icsSetupIdle.SetEvent();
        g_vwifiShown = 1;
        g_vwifiEnabled = 1;
        g_classicApMode = 0;
        g_pageCaption[kCaptionVirtualWifi] = "Virtual WiFi";
        g_pageCaption[kCaptionSoftAp] = "Soft AP";
        // Sharing is stored as off. Tests that need it on write "1" before they open the tab,
        // which reads the value then.
        WriteUtilityRegValue(kUtilityRegKey, "VWiFi_ICS_Enable", "0");
    }
    void TearDown() override {
        EXPECT_TRUE(PumpUntil([] { return !SoftApSharingWorkerRunning(); }));
        ApPagesTest::TearDown();
    }
    void OpenTab() {
        m_view = new CWLanAPSetView;
        OpenPageOf(m_view->m_generalPage);
    }
    CWLanAPGeneralPage& Tab() { return m_view->m_generalPage; }
    std::string Text(UINT id) {
        char text[128] = {};
        ::GetDlgItemTextA(Tab().m_hWnd, static_cast<int>(id), text, sizeof text);
        return text;
    }
    bool Enabled(UINT id) {
        return ::IsWindowEnabled(::GetDlgItem(Tab().m_hWnd, static_cast<int>(id))) != FALSE;
    }
    // Shown by the tab (the host window itself stays hidden).
    bool Visible(UINT id) {
        // IsWindowVisible would also require a visible host, so the control's own style bit is
        // read instead.
        return (::GetWindowLongA(::GetDlgItem(Tab().m_hWnd, static_cast<int>(id)), GWL_STYLE) & WS_VISIBLE) !=
               0;
    }
    // Sets the mark without notifying the page. The test calls the matching handler next, which
    // reads the mark.
    void Click(UINT id, bool checked) {
        ::CheckDlgButton(Tab().m_hWnd, static_cast<int>(id), checked ? BST_CHECKED : BST_UNCHECKED);
    }
};

TEST_F(VirtualWifiTabTest, SoftApStatusDecidesTheCaptionTheConfigButtonAndTheSharingBox) {
    OpenTab();
    EXPECT_TRUE(Visible(IDC_APGEN_SOFTAP_START));
    struct Case {
        int status;
        const char* caption;
        bool started;
    };
    // Only status 2 counts as started: it ticks the box, enables the config and station buttons
    // and shows the sharing box. Status 0 also blanks the address field.
    const Case kCases[] = {
        {0, "Virtual WiFi Soft AP - Not Available", false},
        {1, "Virtual WiFi Soft AP - Not started", false},
        {2, "Virtual WiFi Soft AP - Started", true},
    };
    for (const Case& c : kCases) {
        g_softApStatus = c.status;
        Tab().UpdatePage(FALSE);
        EXPECT_EQ(c.caption, Text(IDC_APGEN_SOFTAP_START));
        EXPECT_EQ(c.started, Enabled(IDC_APGEN_CONFIG)) << c.status;
        EXPECT_EQ(c.started, Enabled(IDC_APGEN_STATIONS)) << c.status;
        EXPECT_EQ(c.started, ::IsDlgButtonChecked(Tab().m_hWnd, IDC_APGEN_SOFTAP_START) == BST_CHECKED);
        EXPECT_EQ(c.started, Visible(IDC_APGEN_ICS_ENABLE)) << c.status;
        EXPECT_FALSE(Visible(IDC_APGEN_PUBLIC_LIST)) << c.status;
        if (c.status == 0)
            EXPECT_EQ("", Text(IDC_APGEN_BSSID));
        else
            EXPECT_NE("", Text(IDC_APGEN_BSSID));
    }
    // Refreshing in all three states must not change sharing; that is left to the user's clicks.
    EXPECT_EQ(0, CountOf(Journal(), "SetICSSharing")) << Journal();
    SoftApSharing().icsOffered = false; // the Starter edition: no sharing controls
    Tab().UpdatePage(FALSE);
    EXPECT_FALSE(Visible(IDC_APGEN_ICS_ENABLE));
    EXPECT_EQ("Virtual WiFi Soft AP - Started", Text(IDC_APGEN_SOFTAP_START));
}

TEST_F(VirtualWifiTabTest, SharingBoxSharesTheListedConnectionAndUncheckingFixesTheSoftApAddress) {
    // The simulated SoftAP must really run, because g_softApStatus only tells the page about it
    // and the sharing calls below need the adapter.
    ASSERT_EQ(1, SV_ACM_SoftAP_Enable(1));
    ASSERT_EQ(1, SV_ACM_SoftAP_Start());
    g_softApStatus = 2;
    OpenTab();
    Tab().UpdatePage(FALSE);
    ASSERT_TRUE(Visible(IDC_APGEN_ICS_ENABLE));
    SvSim_ClearJournal();

    Click(IDC_APGEN_ICS_ENABLE, true);
    Tab().OnIcsEnable();
    // The click hands the work to the sharing worker. Journal, stored value and globals are
    // checked after it has ended.
    ASSERT_TRUE(PumpUntil([] { return !SoftApSharingWorkerRunning(); }));
    std::string journal = Journal();
    const std::string share =
        std::string("SetICSSharing(1, \"") + kSoftApGuid + "\", \"Local Area Connection\") = 1";
    EXPECT_EQ(1, CountOf(journal, share)) << journal;
    EXPECT_EQ(0, CountOf(journal, "SV_ACM_SoftAP_Start")) << journal; // the SoftAP keeps its state
    EXPECT_EQ("1", Stored("VWiFi_ICS_Enable"));
    EXPECT_EQ(kSoftApGuid, g_softApGuidText);
    EXPECT_EQ(0, Tab().m_publicList.GetCurSel());
    // The busy mark must be cleared when the worker is done.
    EXPECT_EQ(0, int(g_icsBusy));

    SvSim_ClearJournal();
    Click(IDC_APGEN_ICS_ENABLE, false);
    Tab().OnIcsEnable();
    ASSERT_TRUE(PumpUntil([] { return !SoftApSharingWorkerRunning(); }));
    journal = Journal();
    const std::string stop =
        std::string("SetICSSharing(0, \"") + kSoftApGuid + "\", \"Local Area Connection\") = 1";
    EXPECT_EQ(1, CountOf(journal, stop)) << journal;
    // Once sharing ends, the SoftAP gets a fixed address of its own, with the gateway and name
    // server left empty.
    const std::string address = std::string("SV_SetNicTcpipAddr(\"") + kSoftApGuid +
                                "\", 0, \"192.168.173.1\", \"255.255.255.0\", \"\", \"\") = 1";
    EXPECT_EQ(1, CountOf(journal, address)) << journal;
    // The address has to come after sharing was stopped, so the order in the journal is checked.
    EXPECT_LT(journal.find(stop), journal.find(address)) << journal;
    EXPECT_EQ(0, CountOf(journal, "SV_ACM_SoftAP_Stop")) << journal;
    EXPECT_EQ("0", Stored("VWiFi_ICS_Enable"));
    EXPECT_FALSE(Visible(IDC_APGEN_PUBLIC_LIST));
}

TEST_F(VirtualWifiTabTest, ApplyWithoutAPublicNetworkShowsTheBoxAndListsAgain) {
    ASSERT_EQ(1, SV_ACM_SoftAP_Enable(1));
    ASSERT_EQ(1, SV_ACM_SoftAP_Start());
    // Must be stored before OpenTab, as the check of g_vwifiIcsEnabled right after opening shows.
    WriteUtilityRegValue(kUtilityRegKey, "VWiFi_ICS_Enable", "1");
    g_softApStatus = 2;
    OpenTab();
    ASSERT_EQ(1, int(g_vwifiIcsEnabled));
    Tab().UpdatePage(FALSE); // lists the connections
    EXPECT_TRUE(Visible(IDC_APGEN_PUBLIC_LIST));
    ASSERT_EQ(2, Tab().m_publicList.GetCount());
    // Takes away the selection that the refresh made, which is the case Apply has to refuse.
    Tab().m_publicList.SetCurSel(-1);
    sv::win::MessageBoxInterceptor boxes;
    SvSim_ClearJournal();
    Tab().OnIcsApply();
    ASSERT_EQ(1u, boxes.Count());
    EXPECT_EQ("No internet connection is selected!", boxes.Boxes()[0].text);
    // After the box the connections are listed once more and the first is selected again, but
    // nothing is shared until the user presses Apply again.
    EXPECT_EQ(1, CountOf(Journal(), "EnumICSConnections(")) << Journal();
    EXPECT_EQ(0, Tab().m_publicList.GetCurSel());
    EXPECT_EQ(0, CountOf(Journal(), "SetICSSharing")) << Journal();
    EXPECT_FALSE(SoftApSharingWorkerRunning());
}

TEST_F(VirtualWifiTabTest, ApplySharesTheChosenNetworkAndUncheckingTheSoftApStopsSharingFirst) {
    ASSERT_EQ(1, SV_ACM_SoftAP_Enable(1));
    ASSERT_EQ(1, SV_ACM_SoftAP_Start());
    WriteUtilityRegValue(kUtilityRegKey, "VWiFi_ICS_Enable", "1");
    g_softApStatus = 2;
    OpenTab();
    Tab().UpdatePage(FALSE);
    ASSERT_EQ(0, Tab().m_publicList.GetCurSel());
    SvSim_ClearJournal();
    Tab().OnIcsApply();
    ASSERT_TRUE(PumpUntil([] { return !SoftApSharingWorkerRunning(); }));
    std::string journal = Journal();
    // Apply records the chosen network as the public side and shares it with the running SoftAP,
    // which is not started again.
    EXPECT_EQ(1, CountOf(journal, "SetICSPublic(\"Local Area Connection\") = 1")) << journal;
    EXPECT_EQ(1, CountOf(journal, std::string("SetICSSharing(1, \"") + kSoftApGuid +
                                      "\", \"Local Area Connection\") = 1"))
        << journal;
    EXPECT_EQ(0, CountOf(journal, "SV_ACM_SoftAP_Start")) << journal;

    SvSim_ClearJournal();
    Click(IDC_APGEN_SOFTAP_START, false);
    Tab().OnSoftApStart();
    // The box is disabled as soon as it is unticked, so it cannot be used while the worker is
    // still stopping things.
    EXPECT_FALSE(Enabled(IDC_APGEN_SOFTAP_START));
    ASSERT_TRUE(PumpUntil([] { return !SoftApSharingWorkerRunning(); }));
    journal = Journal();
    // The positions give the order of the shutdown: sharing ends, the fixed address is set, and
    // the SoftAP stops last, while its adapter was still there for the first two steps.
    const size_t stop = journal.find("SetICSSharing(0, ");
    const size_t address = journal.find("SV_SetNicTcpipAddr(");
    const size_t softApStop = journal.find("SV_ACM_SoftAP_Stop() = 1");
    // A missing call gives npos, the largest value, and could pass one of the order checks below.
    // Each position is therefore required first.
    ASSERT_NE(std::string::npos, stop) << journal;
    ASSERT_NE(std::string::npos, address) << journal;
    ASSERT_NE(std::string::npos, softApStop) << journal;
    EXPECT_LT(stop, address);
    EXPECT_LT(address, softApStop);
    EXPECT_EQ(0, int(g_icsBusy));
}

} // namespace
