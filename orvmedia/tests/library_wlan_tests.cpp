// OrvMedia.dll loaded by name and driven against the Native Wifi stand-in and a scenario
// with two adapters and known BSSes.
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "orvmedia/security_ies.h"
#include "orvmedia/tests/wlan_session_fixture.h"
#include "orvmedia/wlan_compat.h"
#include "platform/win/message_loop.h"
#include "sim/wlanapi/control_api.h"

namespace {

constexpr char kSecond[] = "Second Wireless Adapter";
// Differs from the values expected of the getters, so finding it afterwards means the output was
// not written.
constexpr int kPoison = static_cast<int>(0xdeadbeef);

// Copies instead of casting, because a field may sit at an odd address: a record is 116 bytes plus
// its elements, so the one after it need not start on a multiple of four.
uint32_t U32(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Text for failure messages; 18 bytes hold six hex pairs, five colons and the NUL.
std::string MacOf(const unsigned char* mac) {
    char text[18];
    std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4],
                  mac[5]);
    return text;
}

// The bytes pointer refers into the list passed to Records, so that vector must outlive the record
// and must not be resized; the SSID is a copy.
struct Record {
    const unsigned char* bytes;
    std::string ssid;
};

// Walks the list by the lengths stored in it. A 32-bit count comes first, then the records from
// offset 4, each starting with its own total length, with the SSID length at 12 and the SSID at
// 16. If the first record is 156 bytes long, the second starts at 4 + 156 = 160.
std::vector<Record> Records(const std::vector<unsigned char>& list) {
    std::vector<Record> records;
    size_t offset = 4;
    for (uint32_t i = 0; i < U32(list.data()); ++i) {
        const unsigned char* r = list.data() + offset;
        records.push_back({r, std::string(reinterpret_cast<const char*>(r + 16), U32(r + 12))});
        offset += U32(r);
    }
    return records;
}

class OrvMediaWlan : public OrvMediaSessionTest {
protected:
    static void SetUpTestSuite() { LoadDllAndWindow(false); }

    // Each test starts with a session on two adapters. The macro ends SetUp if that fails, so
    // recording does not start without a session.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenSession(2));
        StartRecording();
    }

    // Brings the shared service back to a known state. The hardware switch goes on first because
    // SetRadioState(1) returns -1 while it is off. The link is dropped through a separate service
    // handle, and recording stops last, since radio changes and a lost link can still post
    // messages.
    void TearDown() override {
        Control("hw-radio on");
        dll_->SetRadioState(1);
        HANDLE h = nullptr;
        DWORD version = 0;
        if (WlanOpenHandle(2, nullptr, &version, &h) == 0) {
            WlanDisconnect(h, &Guid(), nullptr);
            WlanCloseHandle(h, nullptr);
        }
        StopRecording();
    }

    static void Control(const char* command) {
        char error[256] = {};
        ASSERT_EQ(0, SimWlanControl(command, error, sizeof error)) << command << ": " << error;
    }

    // Looks up the first interface of the service once and caches it for the life of the process.
    // If the lookup fails, the zero GUID is what gets cached, and later calls do not try again.
    static const GUID& Guid() {
        static GUID guid = [] {
            GUID g{};
            HANDLE h = nullptr;
            DWORD version = 0;
            WLAN_INTERFACE_INFO_LIST* list = nullptr;
            if (WlanOpenHandle(2, nullptr, &version, &h) == 0 && WlanEnumInterfaces(h, nullptr, &list) == 0) {
                g = list->InterfaceInfo[0].InterfaceGuid;
                WlanFreeMemory(list);
            }
            WlanCloseHandle(h, nullptr);
            return g;
        }();
        return guid;
    }

    // Keeps pumping messages until at least count have been recorded, or gives up after kWaitMs.
    // More may have arrived by then, so tests compare the whole of posted_ afterwards.
    bool WaitFor(size_t count) {
        return sv::win::PumpUntil([&] { return posted_.size() >= count; }, kWaitMs);
    }

    // Connects through the service with a temporary profile document (or by discovery when
    // there is none) to one BSS, and waits until the library reports the link.
    void ConnectTo(const wchar_t* document, const char* ssid, const unsigned char (&bssid)[6]) {
        HANDLE h = nullptr;
        DWORD version = 0;
        ASSERT_EQ(0u, WlanOpenHandle(2, nullptr, &version, &h));
        DOT11_SSID s{};
        s.uSSIDLength = static_cast<ULONG>(std::strlen(ssid));
        std::memcpy(s.ucSSID, ssid, s.uSSIDLength);
        DOT11_BSSID_LIST list{};
        // The header must state type, revision and size for the service to accept the list. Its
        // single entry ties the connection to one BSS, which matters for "Twin", an SSID that two
        // access points share.
        list.Header = {NDIS_OBJECT_TYPE_DEFAULT, DOT11_BSSID_LIST_REVISION_1, sizeof list};
        list.uNumOfEntries = list.uTotalNumOfEntries = 1;
        std::memcpy(list.BSSIDs[0], bssid, 6);
        WLAN_CONNECTION_PARAMETERS p{};
        p.wlanConnectionMode = document != nullptr ? wlan_connection_mode_temporary_profile
                                                   : wlan_connection_mode_discovery_unsecure;
        p.strProfile = document;
        // A temporary profile names its network itself, so the SSID is passed just for discovery,
        // where nothing else identifies the network.
        p.pDot11Ssid = document != nullptr ? nullptr : &s;
        p.pDesiredBssidList = &list;
        p.dot11BssType = dot11_BSS_type_infrastructure;
        // A link left by an earlier case or test (perhaps to the same BSS) ends first, so what the
        // library reports afterwards is this connection's.
        WlanDisconnect(h, &Guid(), nullptr);
        ASSERT_TRUE(sv::win::PumpUntil(
            [&] {
                // Starts at 1 so that a call that leaves the output alone does not look like a
                // finished disconnect. The wait after WlanConnect starts at 0 for the mirrored
                // reason.
                int c = 1;
                dll_->IsConnect(&c);
                return c != 1;
            },
            kWaitMs));
        ASSERT_EQ(0u, WlanConnect(h, &Guid(), &p, nullptr));
        WlanCloseHandle(h, nullptr);
        // Being connected is not enough: the linked BSSID must also be the one asked for, so the
        // checks that follow cannot read the attributes of another access point.
        ASSERT_TRUE(sv::win::PumpUntil(
            [&] {
                int c = 0;
                unsigned char linked[8] = {};
                dll_->IsConnect(&c);
                return c == 1 && dll_->GetAssociateAttriBSSID(linked) == 0 &&
                       std::memcmp(linked, bssid, 6) == 0;
            },
            kWaitMs))
            << ssid;
    }

    // Connects through the service with a temporary or stored profile and waits for the end.
    void ConnectDiscovery(const char* ssid, DOT11_BSS_TYPE type) {
        // Sends a discovery request by SSID, with no profile and no BSSID list, and returns once
        // the service has taken it. WlanConnect does its work asynchronously, so callers wait for
        // a message or poll IsConnect to learn the outcome.
        HANDLE h = nullptr;
        DWORD version = 0;
        ASSERT_EQ(0u, WlanOpenHandle(2, nullptr, &version, &h));
        DOT11_SSID s{};
        s.uSSIDLength = static_cast<ULONG>(std::strlen(ssid));
        std::memcpy(s.ucSSID, ssid, s.uSSIDLength);
        WLAN_CONNECTION_PARAMETERS p{};
        p.wlanConnectionMode = wlan_connection_mode_discovery_unsecure;
        p.pDot11Ssid = &s;
        p.dot11BssType = type;
        ASSERT_EQ(0u, WlanConnect(h, &Guid(), &p, nullptr));
        WlanCloseHandle(h, nullptr);
    }
};

TEST_F(OrvMediaWlan, EnumerationWritesEveryDescriptionNulSeparated) {
    char out[4096];
    std::memset(out, 0x5A, sizeof out);
    ASSERT_EQ(2, dll_->EnumInterface(out));
    const std::string expected = std::string(kAdapter) + '\0' + kSecond + '\0';
    EXPECT_EQ(expected, std::string(out, expected.size()));
    EXPECT_EQ(0x5A, out[expected.size()]);
    // Enumerating does not select: the answer stays 0 until SelectInterface has run, then turns to
    // 1.
    EXPECT_EQ(0, dll_->IsAutoConfigRunning());
    EXPECT_EQ(0, dll_->SelectInterface(kAdapter, window_));
    EXPECT_EQ(1, dll_->IsAutoConfigRunning());
}

TEST_F(OrvMediaWlan, SelectionIsCaseSensitive) {
    char out[4096];
    ASSERT_EQ(2, dll_->EnumInterface(out));
    // A name that matches nothing still returns 0, so the return value cannot tell a hit from a
    // miss. The miss shows in the next call, where IsConnect passes on the service's error.
    EXPECT_EQ(0, dll_->SelectInterface("t-914v3 wireless pci adapter", window_));
    int connected = kPoison;
    EXPECT_EQ(static_cast<int>(ERROR_INVALID_PARAMETER), dll_->IsConnect(&connected))
        << "nothing selected: the zero GUID goes to the service";
    // The output is 0 and not the poison value, so IsConnect writes it even when it returns an
    // error.
    EXPECT_EQ(0, connected);
    EXPECT_EQ(0, dll_->SelectInterface(kAdapter, window_));
    connected = kPoison;
    EXPECT_EQ(0, dll_->IsConnect(&connected));
    EXPECT_EQ(0, connected);
}

TEST_F(OrvMediaWlan, ScanListLayout) {
    std::vector<unsigned char> list(65536, 0xEE);
    ASSERT_EQ(0, dll_->GetScanBssidList(list.data()));
    const std::vector<Record> records = Records(list);
    ASSERT_EQ(5u, records.size());
    int twins = 0;
    for (const Record& r : records) {
        const uint32_t length = U32(r.bytes);
        const uint32_t ieLength = U32(r.bytes + 112);
        // A record is a fixed part of 116 bytes followed by the information elements, whose length
        // is stored at offset 112. With 40 bytes of elements the total must be 156.
        EXPECT_EQ(116 + ieLength, length) << r.ssid;
        EXPECT_EQ(0, r.bytes[116]) << r.ssid << ": the IEs begin with the SSID element";
        EXPECT_EQ(r.ssid.size(), r.bytes[117]) << r.ssid;
        if (r.ssid == "Twin") {
            ++twins;
            EXPECT_EQ(1u, U32(r.bytes + 48)) << "privacy";
            EXPECT_EQ(3u, U32(r.bytes + 56)) << "802.11g";
            EXPECT_EQ(1u, U32(r.bytes + 92)) << "infrastructure";
            const unsigned char rates[16] = {0x82, 0x84, 0x8B, 0x96, 0x0C, 0x12,
                                             0x18, 0x24, 0x30, 0x48, 0x60, 0x6C};
            EXPECT_EQ(0, std::memcmp(r.bytes + 96, rates, 16));
            // An element has two header bytes, so the SSID element of "Twin" takes 2 + 4 = 6 bytes
            // and the next element's id is at 116 + 6.
            EXPECT_EQ(48, r.bytes[116 + 6]) << "RSN element after the SSID";
        } else if (r.ssid == "HtFive") {
            EXPECT_EQ(2u, U32(r.bytes + 56));
            // The frequency is in kHz: 5180000 is channel 36, since 5000 + 5 * 36 = 5180 MHz. The
            // 2437000 of "HtTwo" is channel 6, from 2407 + 5 * 6.
            EXPECT_EQ(5180000u, U32(r.bytes + 72));
            EXPECT_EQ(0u, U32(r.bytes + 48));
        } else if (r.ssid == "HtTwo") {
            EXPECT_EQ(3u, U32(r.bytes + 56));
            EXPECT_EQ(2437000u, U32(r.bytes + 72));
        } else if (r.ssid == "LanParty") {
            EXPECT_EQ(0u, U32(r.bytes + 92)) << "independent";
        }
    }
    EXPECT_EQ(2, twins) << "two access points with one SSID";
    // The second record must begin exactly where the first one's length says, with no padding
    // between them, which is what the walk in Records relies on.
    EXPECT_EQ(records[0].bytes + U32(records[0].bytes), records[1].bytes) << "records placed back to back";
}

TEST_F(OrvMediaWlan, SecurityElementsOfScanRecordsFromAnyTransmitter) {
    struct Case {
        const char* extra; // elements placed after the SSID element of the first "Twin" BSS
        bool ccmp;
        bool malformed;
    };
    // The two flags are independent. In the third case the walk ends before the real RSN element,
    // so CCMP is not found; in the fourth the bad element is reported but the walk goes on, and
    // CCMP is found as well.
    const Case cases[] = {
        {"", true, false},
        {"DD00", true, false}, // an empty vendor element does not hide the RSN one
        {"30FF", false, true}, // an element running past the IEs ends the walk
        // An RSN element whose pairwise count runs beyond it, then the real one.
        {"30140100000FAC04C800000000000000000000000000", true, true},
    };
    for (const Case& c : cases) {
        SimWlanSetValue("extra_ies.02:5A:4E:20:00:01", c.extra);
        std::vector<unsigned char> list(65536);
        ASSERT_EQ(0, dll_->GetScanBssidList(list.data()));
        bool found = false;
        for (const Record& r : Records(list)) {
            // The record's BSSID starts at offset 4, so bytes 4 and 9 are its first and last
            // octets. The last one separates this access point from the other "Twin", which ends
            // in 02 and did not get the extra elements.
            if (r.ssid == "Twin" && r.bytes[4] == 0x02 && r.bytes[9] == 0x01) {
                found = true;
                const orv::SecurityIes ies = orv::ParseSecurityIes(r.bytes, U32(r.bytes));
                EXPECT_TRUE(ies.privacy) << c.extra;
                EXPECT_EQ(c.ccmp, ies.ccmp) << c.extra;
                EXPECT_EQ(c.malformed, ies.malformed) << c.extra;
            }
        }
        EXPECT_TRUE(found) << c.extra;
    }
    // TearDown does not reset simulator values, so the test clears the one it set before others
    // read the scan list.
    SimWlanSetValue("extra_ies.02:5A:4E:20:00:01", "");
}

// A stored profile makes the service list the network twice. Gathering scan records once per
// listed network would then repeat the same BSS, so the test first proves that the double entry
// exists and then expects a single record.
TEST_F(OrvMediaWlan, NetworkWithAStoredProfileGivesItsRecordsOnce) {
    HANDLE h = nullptr;
    DWORD version = 0;
    ASSERT_EQ(0u, WlanOpenHandle(2, nullptr, &version, &h));
    const wchar_t* profile =
        L"<?xml version=\"1.0\"?><WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">"
        L"<name>HtTwoProfile</name><SSIDConfig><SSID><name>HtTwo</name></SSID></SSIDConfig>"
        L"<connectionType>ESS</connectionType><connectionMode>manual</connectionMode><MSM><security>"
        L"<authEncryption><authentication>open</authentication><encryption>none</encryption>"
        L"<useOneX>false</useOneX></authEncryption></security></MSM></WLANProfile>";
    DWORD reason = 0xdeadbeef;
    ASSERT_EQ(0u, WlanSetProfile(h, &Guid(), 0, profile, nullptr, TRUE, nullptr, &reason));
    WLAN_AVAILABLE_NETWORK_LIST* networks = nullptr;
    ASSERT_EQ(0u, WlanGetAvailableNetworkList(h, &Guid(), 0, nullptr, &networks));
    int listed = 0;
    for (DWORD i = 0; i < networks->dwNumberOfItems; ++i) {
        // The SSID is counted and not NUL-terminated, so its length is compared before the bytes.
        // The comparison's result is added as 0 or 1.
        listed += networks->Network[i].dot11Ssid.uSSIDLength == 5 &&
                  std::memcmp(networks->Network[i].dot11Ssid.ucSSID, "HtTwo", 5) == 0;
    }
    WlanFreeMemory(networks);
    EXPECT_EQ(2, listed) << "the service lists it with and without its profile";

    std::vector<unsigned char> list(65536);
    ASSERT_EQ(0, dll_->GetScanBssidList(list.data()));
    int records = 0;
    for (const Record& r : Records(list)) {
        records += r.ssid == "HtTwo";
    }
    EXPECT_EQ(1, records);
    // The profile is stored in the service and TearDown does not remove it; left behind, it would
    // keep doubling the network for later tests.
    EXPECT_EQ(0u, WlanDeleteProfile(h, &Guid(), L"HtTwoProfile", nullptr));
    WlanCloseHandle(h, nullptr);
}

TEST_F(OrvMediaWlan, RadioOnAndOff) {
    int on = kPoison;
    EXPECT_EQ(0, dll_->GetRadioState(&on));
    EXPECT_EQ(1, on);
    EXPECT_EQ(0, dll_->SetRadioState(0));
    EXPECT_EQ(0, dll_->GetRadioState(&on));
    EXPECT_EQ(0, on);
    // Three results are told apart: 0 for a change made, 1 when the radio already has the wanted
    // state, and -1 below, when the hardware switch prevents it.
    EXPECT_EQ(1, dll_->SetRadioState(0)) << "already off";
    EXPECT_EQ(0, dll_->SetRadioState(1));
    EXPECT_EQ(0, dll_->GetRadioState(&on));
    EXPECT_EQ(1, on);

    Control("hw-radio off");
    EXPECT_EQ(-1, dll_->SetRadioState(1));
    // Software had the radio on before the switch went off, yet the state reads 0: both must be on
    // for the radio to count as on.
    EXPECT_EQ(0, dll_->GetRadioState(&on));
    EXPECT_EQ(0, on);
    Control("hw-radio on");
}

TEST_F(OrvMediaWlan, RadioChangesArriveAsMessages) {
    ASSERT_EQ(0, dll_->SetRadioState(0));
    // Each switch is expected to post two messages. Waiting for the first pair before switching
    // back on keeps the order of the four predictable.
    ASSERT_TRUE(WaitFor(2)) << posted_.size();
    ASSERT_EQ(0, dll_->SetRadioState(1));
    ASSERT_TRUE(WaitFor(4)) << posted_.size();
    const std::vector<Posted> expected = {{0x409, 0, 0}, {0x409, 0, 0}, {0x408, 0, 0}, {0x408, 0, 0}};
    EXPECT_EQ(expected, posted_);
}

TEST_F(OrvMediaWlan, EventsOfTheSelectedInterfaceBecomeMessages) {
    GUID other = Guid();
    // Flipping bits in one field gives a GUID that differs from the selected interface's, to show
    // that events of another adapter are filtered out.
    other.Data1 ^= 0xFFFF;
    auto connection = [](DWORD mode, DWORD reason, DOT11_BSS_TYPE type) {
        WLAN_CONNECTION_NOTIFICATION_DATA d{};
        d.wlanConnectionMode = static_cast<WLAN_CONNECTION_MODE>(mode);
        d.wlanReasonCode = reason;
        d.dot11BssType = type;
        return d;
    };
    // The connection mode decides what a good connection posts. Completion code 10 gives 0x401
    // with wParam 1 for mode 0 and wParam 0 for mode 2, and code 9 gives 0x40C for mode 0 but
    // nothing for mode 2.
    const WLAN_CONNECTION_NOTIFICATION_DATA profileOk = connection(0, 0, dot11_BSS_type_infrastructure);
    const WLAN_CONNECTION_NOTIFICATION_DATA discoveryOk = connection(2, 0, dot11_BSS_type_infrastructure);
    const WLAN_CONNECTION_NOTIFICATION_DATA adhocFail = connection(0, 0x28002, dot11_BSS_type_independent);
    const WLAN_CONNECTION_NOTIFICATION_DATA infraFail = connection(0, 0x28002, dot11_BSS_type_infrastructure);
    WLAN_PHY_RADIO_STATE radioOn{0, dot11_radio_state_on, dot11_radio_state_on};
    WLAN_PHY_RADIO_STATE radioOff{0, dot11_radio_state_off, dot11_radio_state_on};
    struct Inject {
        DWORD source;
        DWORD code;
        const GUID* guid;
        const void* data;
        DWORD size;
    };
    const DWORD acm = WLAN_NOTIFICATION_SOURCE_ACM;
    const DWORD msm = WLAN_NOTIFICATION_SOURCE_MSM;
    const DWORD cs = sizeof(WLAN_CONNECTION_NOTIFICATION_DATA);
    // Twenty events go in and twelve messages are expected. The radio-off event posts the last of
    // them, 0x409, so the six entries after it must stay silent: three carry the other GUID and
    // three have codes that are not passed on.
    const Inject injects[] = {
        {acm, 7, nullptr, nullptr, 0},      {acm, 8, nullptr, nullptr, 0},
        {acm, 9, nullptr, &profileOk, cs},  {acm, 9, nullptr, &discoveryOk, cs},
        {acm, 10, nullptr, &profileOk, cs}, {acm, 10, nullptr, &discoveryOk, cs},
        {acm, 10, nullptr, &adhocFail, cs}, {acm, 10, nullptr, &infraFail, cs},
        {acm, 11, nullptr, &infraFail, cs}, {acm, 13, &other, nullptr, 0},
        {acm, 21, nullptr, &profileOk, cs}, {msm, 6, nullptr, nullptr, 0},
        {msm, 7, nullptr, &radioOn, 12},    {msm, 7, nullptr, &radioOff, 12},
        {msm, 8, nullptr, nullptr, 0},      {acm, 21, &other, &profileOk, cs},
        {msm, 6, &other, nullptr, 0},       {acm, 7, &other, nullptr, 0},
        {acm, 20, nullptr, &profileOk, cs}, {acm, 4, nullptr, nullptr, 0},
    };
    for (const Inject& i : injects) {
        SimWlanInject(i.source, i.code, i.guid, i.data, i.size);
    }
    const std::vector<Posted> expected = {
        {0x404, 0, 0}, {0x406, 0, 0}, {0x40C, 0, 0}, {0x401, 1, 0}, {0x401, 0, 0}, {0x40A, 1, 0},
        {0x40B, 0, 0}, {0x403, 0, 0}, {0x405, 0, 0}, {0x402, 0, 0}, {0x408, 0, 0}, {0x409, 0, 0},
    };
    // Reaching the count does not prove that the silent entries stayed silent, since a late
    // message could still follow; the extra event below settles that.
    ASSERT_TRUE(WaitFor(expected.size())) << posted_.size();
    // A last scan completion marks the end: nothing else may come before it.
    SimWlanInject(acm, 7, nullptr, nullptr, 0);
    ASSERT_TRUE(WaitFor(expected.size() + 1));
    std::vector<Posted> all = expected;
    all.push_back({0x404, 0, 0});
    EXPECT_EQ(all, posted_);
}

TEST_F(OrvMediaWlan, RegisteredWindowsGetTheirMessagesWithWParamZero) {
    HWND second = CreateRecordingWindow();
    // The second window asks for scan completions alone, while the session's own window gets
    // everything. Both feed posted_, so one connection and one scan give 0x401 once and 0x404
    // twice.
    ASSERT_EQ(0, dll_->RegisterMessage(second, 0x404));
    WLAN_CONNECTION_NOTIFICATION_DATA ok{};
    SimWlanInject(WLAN_NOTIFICATION_SOURCE_ACM, 10, nullptr, &ok, sizeof ok);
    SimWlanInject(WLAN_NOTIFICATION_SOURCE_ACM, 7, nullptr, nullptr, 0);
    ASSERT_TRUE(WaitFor(3)) << posted_.size();
    const std::vector<Posted> expected = {{0x401, 1, 0}, {0x404, 0, 0}, {0x404, 0, 0}};
    EXPECT_EQ(expected, posted_);
    EXPECT_EQ(0, dll_->UnRegisterMessage(second, 0x404));
    // The first call removed the registration, so repeating it finds nothing and returns -1. The
    // window is destroyed after that, when no more messages are addressed to it.
    EXPECT_EQ(-1, dll_->UnRegisterMessage(second, 0x404));
    DestroyWindow(second);
}

TEST_F(OrvMediaWlan, ConnectSequencesThroughTheService) {
    ConnectDiscovery("HtFive", dot11_BSS_type_infrastructure);
    ASSERT_TRUE(WaitFor(1)) << posted_.size();
    // The link state and the posted message reach the test by different routes, so it waits for
    // both before it compares the list.
    ASSERT_TRUE(sv::win::PumpUntil(
        [&] {
            int c = 0;
            dll_->IsConnect(&c);
            return c == 1 && !posted_.empty() && posted_.back().message == 0x401;
        },
        kWaitMs));
    EXPECT_EQ((std::vector<Posted>{{0x401, 0, 0}}), posted_) << "discovery: no 0x40C, wParam 0";

    posted_.clear();
    // Makes the following attempt fail with this reason. "HtFive" is still linked at that point,
    // which is why a message for the end of the old link comes before the one for the failure.
    SimWlanFailNextConnect(0x28002);
    ConnectDiscovery("HtTwo", dot11_BSS_type_infrastructure);
    ASSERT_TRUE(WaitFor(2)) << posted_.size();
    // An injected scan completion closes the sequence: its message must come third, so nothing
    // else was posted between the failure and this point.
    SimWlanInject(WLAN_NOTIFICATION_SOURCE_ACM, 7, nullptr, nullptr, 0);
    ASSERT_TRUE(WaitFor(3)) << posted_.size();
    EXPECT_EQ((std::vector<Posted>{{0x405, 0, 0}, {0x40B, 0, 0}, {0x404, 0, 0}}), posted_)
        << "the old link ends first, then the attempt fails; no 0x40A for an infrastructure network";
}

TEST_F(OrvMediaWlan, LinkInfoWhileConnectedAndUntouchedWhileNot) {
    // The link record is 28 words of 32 bits. Filling it with a marker shows which words the
    // library writes: none while disconnected, and later all but those such as word 15, which has
    // to keep the marker.
    std::vector<uint32_t> record(28, 0xdeadbeef);
    EXPECT_FALSE(dll_->LinkInfoList(record.data()));
    for (uint32_t w : record) {
        ASSERT_EQ(0xdeadbeefu, w);
    }
    SimWlanSetValue("rssi", "-60");
    ConnectDiscovery("HtFive", dot11_BSS_type_infrastructure);
    ASSERT_TRUE(sv::win::PumpUntil(
        [&] {
            int c = 0;
            dll_->IsConnect(&c);
            return c == 1;
        },
        kWaitMs));
    // Takes the count of driver requests before the call, so the check further down can show that
    // LinkInfoList sends exactly one, whatever ran earlier.
    const int before = SimWlanIhvInputs(nullptr, 0);
    ASSERT_TRUE(dll_->LinkInfoList(record.data()));
    EXPECT_EQ(6u, record[0]);
    EXPECT_EQ(0, std::memcmp(&record[1], "HtFive", 6));
    const unsigned char bssid[6] = {0x02, 0x5A, 0x4E, 0x20, 0x00, 0x03};
    // Word 9 is byte 36 of the record. The six BSSID bytes fill it and half of word 10, so the
    // next value checked is in word 11.
    EXPECT_EQ(0, std::memcmp(&record[9], bssid, 6));
    EXPECT_EQ(1u, record[11]);
    EXPECT_EQ(1u, record[13]) << "no cipher";
    EXPECT_EQ(36u, record[14]);
    EXPECT_EQ(0u, record[20]) << "open";
    EXPECT_EQ(76u, record[25]);
    EXPECT_EQ(static_cast<uint32_t>(-60), record[26]);
    EXPECT_EQ(90u, record[27]);
    EXPECT_EQ(0xdeadbeefu, record[15]) << "words not named stay";
    unsigned char input[4] = {};
    EXPECT_EQ(before + 1, SimWlanIhvInputs(input, sizeof input));
    EXPECT_EQ(0xFF0C0009u, U32(input));

    int out = kPoison;
    EXPECT_EQ(0, dll_->GetAssociateNetworkType(&out));
    EXPECT_EQ(1, out);
    EXPECT_EQ(0, dll_->GetCurrChannel(&out));
    EXPECT_EQ(36, out);
    unsigned char ssid[36];
    EXPECT_EQ(0, dll_->GetAssociateAttriSSID(ssid));
    EXPECT_EQ(6u, U32(ssid));
    std::vector<unsigned char> stats(16, 0);
    EXPECT_TRUE(dll_->StatsticsList(stats.data()));
    void* pointer = nullptr;
    // StatsticsList does not copy the counters into the caller's 16 bytes; it leaves a pointer to
    // them at offset 8.
    std::memcpy(&pointer, stats.data() + 8, sizeof pointer);
    EXPECT_NE(nullptr, pointer);
    SimWlanSetValue("rssi", "");
}

TEST_F(OrvMediaWlan, ConnectionAttributesEachFromItsOwnField) {
    // One connection and all the values that must be read back from it. Within each case the four
    // getters have different expected values, so a getter that reads a neighbouring field is
    // caught: "Twin" gives 7, 4, 1 and 11.
    struct Case {
        const wchar_t* document; // temporary profile, or null: discovery
        const char* ssid;
        unsigned char bssid[6];
        int auth;   // DOT11_AUTH_ALGORITHM
        int cipher; // DOT11_CIPHER_ALGORITHM
        int mode;   // WLAN_CONNECTION_MODE
        int channel;
        uint32_t ndisAuth;
        uint32_t ndisEncryption;
    };
    const wchar_t* twin =
        L"<?xml version=\"1.0\"?><WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">"
        L"<name>Twin</name><SSIDConfig><SSID><name>Twin</name></SSID></SSIDConfig>"
        L"<connectionType>ESS</connectionType><connectionMode>manual</connectionMode><MSM><security>"
        L"<authEncryption><authentication>WPA2PSK</authentication><encryption>AES</encryption>"
        L"<useOneX>false</useOneX></authEncryption><sharedKey><keyType>passPhrase</keyType>"
        L"<protected>false</protected><keyMaterial>twin-secret-2026</keyMaterial></sharedKey></security>"
        L"</MSM></WLANProfile>";
    const Case cases[] = {
        // The second of two BSSes of one SSID, the weaker one: its BSSID and channel.
        {twin,
         "Twin",
         {0x02, 0x5A, 0x4E, 0x20, 0x00, 0x02},
         DOT11_AUTH_ALGO_RSNA_PSK,
         DOT11_CIPHER_ALGO_CCMP,
         wlan_connection_mode_temporary_profile,
         11,
         7,
         6},
        {nullptr,
         "HtFive",
         {0x02, 0x5A, 0x4E, 0x20, 0x00, 0x03},
         DOT11_AUTH_ALGO_80211_OPEN,
         DOT11_CIPHER_ALGO_NONE,
         wlan_connection_mode_discovery_unsecure,
         36,
         0,
         1},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(ConnectTo(c.document, c.ssid, c.bssid));
        int out = kPoison;
        EXPECT_EQ(0, dll_->GetAssociateAuthType(&out));
        EXPECT_EQ(c.auth, out) << c.ssid << ": authentication";
        out = kPoison;
        EXPECT_EQ(0, dll_->GetAssociateEncrypType(&out));
        EXPECT_EQ(c.cipher, out) << c.ssid << ": cipher";
        out = kPoison;
        EXPECT_EQ(0, dll_->GetAssociateConnectionMode(&out));
        EXPECT_EQ(c.mode, out) << c.ssid << ": connection mode";
        out = kPoison;
        EXPECT_EQ(0, dll_->GetCurrChannel(&out));
        EXPECT_EQ(c.channel, out) << c.ssid << ": channel";
        // Two bytes longer than a BSSID, so that a write past the sixth byte shows.
        unsigned char bssid[8];
        std::memset(bssid, 0xEE, sizeof bssid);
        EXPECT_EQ(0, dll_->GetAssociateAttriBSSID(bssid));
        EXPECT_EQ(0, std::memcmp(c.bssid, bssid, 6)) << c.ssid << ": BSSID " << MacOf(bssid);
        EXPECT_EQ(0xEE, bssid[6]) << "six bytes only";
        unsigned char ssid[40];
        std::memset(ssid, 0xEE, sizeof ssid);
        EXPECT_EQ(0, dll_->GetAssociateAttriSSID(ssid));
        EXPECT_EQ(std::strlen(c.ssid), U32(ssid));
        EXPECT_EQ(c.ssid, std::string(reinterpret_cast<char*>(ssid + 4), U32(ssid)));
        // The block is 4 length bytes plus 32 SSID bytes. For "Twin", byte 8 must be 0 and not the
        // 0xEE fill, so the unused part was cleared, while byte 36 must keep the fill.
        EXPECT_EQ(0, ssid[4 + U32(ssid)]) << "cleared first";
        EXPECT_EQ(0xEE, ssid[36]) << "36 bytes only";

        std::vector<uint32_t> record(28, 0xdeadbeef);
        ASSERT_TRUE(dll_->LinkInfoList(record.data()));
        EXPECT_EQ(0, std::memcmp(c.bssid, &record[9], 6)) << c.ssid << ": link record BSSID";
        // The link record numbers these values differently from the getters. For "HtFive" the
        // getters give authentication 1 and cipher 0, the record 0 and 1, so the library has to
        // translate and cannot copy.
        EXPECT_EQ(c.ndisEncryption, record[13]) << c.ssid << ": link record encryption";
        EXPECT_EQ(static_cast<uint32_t>(c.channel), record[14]) << c.ssid << ": link record channel";
        EXPECT_EQ(c.ndisAuth, record[20]) << c.ssid << ": link record authentication";
    }
}

TEST_F(OrvMediaWlan, ConnectionGettersLeaveTheirOutputsWhileDisconnected) {
    using Getter = int (*)(int*);
    const std::pair<const char*, Getter> getters[] = {
        {"auth", dll_->GetAssociateAuthType},
        {"cipher", dll_->GetAssociateEncrypType},
        {"mode", dll_->GetAssociateConnectionMode},
        {"channel", dll_->GetCurrChannel},
    };
    for (const auto& [name, get] : getters) {
        int out = kPoison;
        // The service's error is returned as it is, and unlike IsConnect these getters leave the
        // output untouched on failure. The BSSID getter below differs again: it zeroes its six
        // bytes first and then fails.
        EXPECT_EQ(static_cast<int>(ERROR_INVALID_STATE), get(&out)) << name;
        EXPECT_EQ(kPoison, out) << name;
    }
    unsigned char bssid[6];
    std::memset(bssid, 0xEE, sizeof bssid);
    EXPECT_EQ(static_cast<int>(ERROR_INVALID_STATE), dll_->GetAssociateAttriBSSID(bssid));
    EXPECT_EQ(std::string(6, '\0'), std::string(reinterpret_cast<char*>(bssid), 6)) << "cleared first";
}

TEST_F(OrvMediaWlan, ScanRunsOnTheSelectedInterface) {
    struct Case {
        const char* adapter;
        bool fail;
        UINT message;
    };
    // A failed scan is not visible in the return value: ScanBssid gives 0 in all three cases, and
    // just the message tells 0x404 from 0x406. The last case repeats the scan on the second
    // adapter, whose events must now pass the filter.
    const Case cases[] = {{kAdapter, false, 0x404}, {kAdapter, true, 0x406}, {kSecond, false, 0x404}};
    for (const Case& c : cases) {
        ASSERT_EQ(0, dll_->SelectInterface(c.adapter, window_));
        posted_.clear();
        if (c.fail) {
            SimWlanFailNextScan();
        }
        EXPECT_EQ(0, dll_->ScanBssid()) << c.adapter;
        ASSERT_TRUE(WaitFor(1)) << c.adapter << ": the end of the scan did not arrive";
        EXPECT_EQ((std::vector<Posted>{{c.message, 0, 0}}), posted_) << c.adapter;
    }
}

TEST_F(OrvMediaWlan, StatisticsOfTheFirstPhyWithTraffic) {
    // PHY 0 sent no fragment; every counter of PHY 1 differs, high word included.
    auto value = [](int counter) { return (uint64_t(counter + 1) << 32) | uint64_t(0x100 + counter); };
    // Each PHY has 18 counters separated by commas, and a semicolon ends the first PHY. Counter 6,
    // the transmitted fragments, is 0 here while counters 2 and 10 are not, so the choice must
    // rest on fragments sent and not on any traffic at all.
    std::string counters = "0,0,55,0,0,0,0,0,0,0,77,0,0,0,0,0,0,0;";
    for (int i = 0; i < 18; ++i) {
        counters += (i ? "," : "") + std::to_string(value(i));
    }
    SimWlanSetValue("phy_counters", counters.c_str());
    const unsigned char htFive[6] = {0x02, 0x5A, 0x4E, 0x20, 0x00, 0x03};
    ASSERT_NO_FATAL_FAILURE(ConnectTo(nullptr, "HtFive", htFive));

    std::vector<unsigned char> caller(16, 0);
    EXPECT_TRUE(dll_->StatsticsList(caller.data()));
    const unsigned char* statistics = nullptr;
    std::memcpy(&statistics, caller.data() + 8, sizeof statistics);
    ASSERT_NE(nullptr, statistics);
    // NDIS_802_11_STATISTICS offset and the PHY counter it holds (-1: not filled).
    const std::pair<size_t, int> fields[] = {
        {8, 6},   // TransmittedFragmentCount
        {16, 1},  // MulticastTransmittedFrameCount
        {24, 2},  // FailedCount
        {32, 3},  // RetryCount
        {40, 4},  // MultipleRetryCount
        {48, 7},  // RTSSuccessCount
        {56, 8},  // RTSFailureCount
        {64, 9},  // ACKFailureCount
        {72, 14}, // FrameDuplicateCount
        {80, -1}, // ReceivedFragmentCount
        {88, 11}, // MulticastReceivedFrameCount
        {96, 17}, // FCSErrorCount
    };
    for (const auto& [offset, counter] : fields) {
        uint64_t actual;
        std::memcpy(&actual, statistics + offset, sizeof actual);
        // An entry of -1 must read as zero, although PHY 1 has a nonzero value for every counter.
        EXPECT_EQ(counter < 0 ? 0 : value(counter), actual) << "statistics offset " << offset;
    }
    EXPECT_EQ(0u, U32(statistics)) << "Length is not filled";

    std::vector<uint32_t> record(28, 0xdeadbeef);
    ASSERT_TRUE(dll_->LinkInfoList(record.data()));
    // Words 22 and 23 are the two halves of counter 6, 0x106 and 7. Word 24 carries just the low
    // half of counter 10, which is 0x10A.
    EXPECT_EQ(static_cast<uint32_t>(value(6)), record[22]) << "transmitted fragments, low word";
    EXPECT_EQ(static_cast<uint32_t>(value(6) >> 32), record[23]) << "transmitted fragments, high word";
    EXPECT_EQ(static_cast<uint32_t>(value(10)), record[24]) << "received frames, low word";
    SimWlanSetValue("phy_counters", "");
}

TEST_F(OrvMediaWlan, StatisticsRefreshFailureIsReported) {
    std::vector<unsigned char> record(16, 0);
    // This test makes no connection, so there are no counters to fetch, and the call must say so
    // instead of returning an older block as current.
    EXPECT_FALSE(dll_->StatsticsList(record.data())) << "not connected: nothing refreshed";
}

TEST_F(OrvMediaWlan, AdhocWpa2AesSupport) {
    EXPECT_EQ(1, dll_->IsAdhocSupportWPA2AES());
    // Overrides what the simulated driver reports, to show that the answer follows the driver; the
    // empty value at the end takes the override away again.
    SimWlanSetValue("adhoc_wpa2_aes", "0");
    EXPECT_EQ(0, dll_->IsAdhocSupportWPA2AES());
    SimWlanSetValue("adhoc_wpa2_aes", "");
}

TEST_F(OrvMediaWlan, ReselectingWhileNotificationsArriveIsSafe) {
    // Injects an event and reselects at once, without pumping in between, so that a notification
    // may still be in progress while the selection is replaced. The second loop rebuilds the
    // interface table as well. Just the return values are checked, because the number and order of
    // messages depend on timing.
    for (int round = 0; round < 50; ++round) {
        SimWlanInject(WLAN_NOTIFICATION_SOURCE_ACM, 7, nullptr, nullptr, 0);
        ASSERT_EQ(0, dll_->SelectInterface(kAdapter, window_));
    }
    char out[4096];
    for (int round = 0; round < 10; ++round) {
        SimWlanInject(WLAN_NOTIFICATION_SOURCE_ACM, 7, nullptr, nullptr, 0);
        ASSERT_EQ(2, dll_->EnumInterface(out));
        ASSERT_EQ(0, dll_->SelectInterface(kAdapter, window_));
    }
    // Handles what the sixty injected events left in the queue while the window and the recording
    // are still in place.
    sv::win::PumpPendingMessages();
}

} // namespace
