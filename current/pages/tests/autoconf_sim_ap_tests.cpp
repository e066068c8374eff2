// CAutoconf end to end against the simulated driver library's access points in
// auto-configuration mode (tests/scenarios/easy_config.ini), all on loopback: the library's
// worker listens on 127.0.0.1:21213 and answers to 127.0.0.2:21213. The adapter is linked to
// the configuration network on the derived WEP-40 key, as the progress page links it.
#include <winsock2.h>

#include "current/pages/autoconf.h"

#include "common/ez_config_link_key.h"
#include "current/pages/ez_config_protocol.h"
#include "current/pages/ez_config_wizard_rules.h"
#include "current/pages/tests/autoconf_fixture.h"
#include "platform/win/message_box.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/svllib/sim_journal_text.h"
#include "svllib/svllib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs whole exchanges between the client and the simulated library's access points, and reads the
// library's journal to see what the access point received. A test links the configuration network,
// calls Start, waits for a state or a journal line, ticks the exchange to its end and asks
// GetResult. Client and access point work on different threads, so the tests wait for what they
// expect before they count it. The suite shares one state folder and settings file, and SetUp
// resets the simulation for each test.
const uint8_t kPushBssid[6] = {0x02, 0x5A, 0xB0, 0xE0, 0x00, 0x01};
const uint8_t kSilentBssid[6] = {0x02, 0x5A, 0xB0, 0xE0, 0x00, 0x02};
const uint8_t kDigest[16] = {0x2D, 0x30, 0xC1, 0x79, 0x9B, 0xB1, 0xC7, 0x12,
                             0x21, 0xE3, 0xDA, 0xA8, 0x7E, 0x01, 0xC6, 0x95};
// Journal lines of what the access point read: requests and confirms by their type.
constexpr char kRequestSeen[] = "EasyConfigAP(in A1B2C3D4F9E8D7C60101";
// Both prefixes share their first eight bytes and differ in the two after them: 01 01 for a
// request, 81 02 for a confirm.
constexpr char kConfirmSeen[] = "EasyConfigAP(in A1B2C3D4F9E8D7C68102";

class AutoconfSimApTest : public AutoconfFixture {
protected:
    static void SetUpTestSuite() {
        s_stateFolder = sv::sim::UseOwnSimState("autoconf_sim_ap");
        s_settingsIni = TempSettingsIni("autoconf_sim_ap");
        // Wine maps drive Z: to the root of the host's file system, which makes the host path of
        // the scenario usable here.
        SetEnvironmentVariableA("SV_SIM_SCENARIO",
                                (std::string("Z:") + SV_PAGES_SCENARIO_DIR "/easy_config.ini").c_str());
    }
    static void TearDownTestSuite() {
        // The library is stopped before its state folder is removed.
        SV_Stop();
        sv::sim::RemoveOwnSimState(s_stateFolder);
        DeleteFileA(s_settingsIni.c_str());
        SetEnvironmentVariableA("SV_SIM_SCENARIO", nullptr);
    }

    void SetUp() override {
        ResetProcessState();
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        AdapterList list;
        ASSERT_EQ(1, SV_GetAdapterList(&list, 0));
        ASSERT_EQ(1, SV_SetDefaultAdapterIndex(0));
        ASSERT_EQ(1, SV_Initialize(0));
        SetDestination(s_settingsIni, "127.0.0.1");
        // Comes last because it reads the adapter's MAC address, which needs the adapter opened
        // above.
        StartExchangeThread();
    }

    // Links the configuration network on the key derived from its BSSID and our MAC.
    void LinkConfigurationNetwork(const char* ssid, const uint8_t* bssid) {
        uint8_t key[kEzConfigLinkKeySize];
        // The key depends on both the BSSID and our MAC, so it has to be derived anew for each
        // access point.
        DeriveEzConfigLinkKey(bssid, m_mac, kEzConfigLinkTextDefault, key);
        SV_Disassociate();
        SV_SetNetworkType(1);
        SV_SetAuthenticaionMode(0);
        SV_SetEncryptionStatus(0);
        // The 64 bits include WEP's 24-bit initialization vector, which leaves 40 bits of key.
        ASSERT_EQ(1, SV_SetPrivacy(1, 64));
        ASSERT_EQ(1, SV_SetWEPKey(0, sizeof key, key));
        ASSERT_EQ(1, SV_SetDefaultKeyID(0));
        // The SSID is set after the mode, key and key index, and the next call already expects the
        // link to be up.
        ASSERT_EQ(1, SV_SetSSID(ssid));
        ASSERT_EQ(1, SV_GetStatusMediaStatus()) << sv::sim::JournalText();
        // Drops the lines from linking, so that later counts cover the exchange alone.
        SvSim_ClearJournal();
    }

    bool JournalCount(const char* what, int count) {
        // Waits for at least this many lines. A test that needs an exact number counts again
        // afterwards.
        return sv::win::PumpUntil([&] { return sv::sim::CountOf(sv::sim::JournalText(), what) >= count; },
                                  kWaitMs);
    }

    static std::string s_stateFolder;
    static std::string s_settingsIni;
};

std::string AutoconfSimApTest::s_stateFolder;
std::string AutoconfSimApTest::s_settingsIni;

TEST_F(AutoconfSimApTest, PushButtonAccessPointHandsOutItsNetwork) {
    LinkConfigurationNetwork(kEzConfigPushButtonSsid, kPushBssid);
    sv::win::MessageBoxInterceptor boxes;
    ASSERT_TRUE(m_autoconf->Start(1, m_mac, kPushBssid, kEzConfigParameterByte, nullptr));
    ASSERT_TRUE(WaitForState(kAutoconfConfirmed)) << m_autoconf->Exchange().State() << "\n"
                                                  << sv::sim::JournalText();
    // The client can reach the confirmed state before the access point's thread has read the
    // confirm, so this waits for the other side too.
    ASSERT_TRUE(JournalCount(kConfirmSeen, 1)) << sv::sim::JournalText();
    // The result is not handed out on confirmation; the exchange ends only after these ticks.
    Tick(kAutoconfConfirmedTicks);
    int result = -1;
    char ssid[33] = {};
    BYTE key[32] = {};
    ASSERT_TRUE(m_autoconf->GetResult(&result, ssid, key));
    EXPECT_EQ(0, result);
    EXPECT_STREQ("EzHome", ssid);
    EXPECT_EQ(0xA0, key[0]);
    // The key bytes run from A0 upwards: 0xA0 + 31 = 0xBF.
    EXPECT_EQ(0xBF, key[31]);

    const std::string journal = sv::sim::JournalText();
    EXPECT_EQ(1, sv::sim::CountOf(journal, kRequestSeen)) << journal;
    EXPECT_EQ(1, sv::sim::CountOf(journal, kConfirmSeen)) << journal;
    // A 34-byte request and a 24-byte confirm, as hex.
    const size_t request = journal.find(kRequestSeen) + std::string("EasyConfigAP(in ").size();
    // The run of hex digits ends at the first other character. Two digits stand for a byte, so 34
    // bytes show as 68 digits.
    EXPECT_EQ(2 * kEzConfigPushButtonRequestSize,
              journal.find_first_not_of("0123456789ABCDEF", request) - request);
    const size_t confirm = journal.find(kConfirmSeen) + std::string("EasyConfigAP(in ").size();
    EXPECT_EQ(2 * kEzConfigHeaderSize, journal.find_first_not_of("0123456789ABCDEF", confirm) - confirm);
    EXPECT_NE(std::string::npos, journal.find("<secret>")) << journal;
    // These are the first four key bytes as the journal would write them in hex.
    EXPECT_EQ(std::string::npos, journal.find("A0A1A2A3")) << "the key is never journaled";
    // After its delay the access point leaves the configuration network after the confirm.
    EXPECT_TRUE(sv::win::PumpUntil([] { return SV_GetStatusMediaStatus() != 1; }, kWaitMs));
    EXPECT_EQ(0u, boxes.Count());
}

TEST_F(AutoconfSimApTest, SilentAccessPointTimesOut) {
    // The link is needed even though nobody answers: without an address no request would go out.
    LinkConfigurationNetwork(kEzConfigQaSsid, kSilentBssid);
    ASSERT_TRUE(m_autoconf->Start(6, m_mac, kSilentBssid, kEzConfigParameterByte, kDigest));
    for (int sent = 1; sent <= 4; ++sent) {
        ASSERT_TRUE(JournalCount(kRequestSeen, sent)) << sent << "\n" << sv::sim::JournalText();
        // Two ticks without a reply bring the next request. After the fourth request they end the
        // exchange with the timeout instead.
        Tick(2);
    }
    int result = -1;
    ASSERT_TRUE(m_autoconf->GetResult(&result, nullptr, nullptr));
    EXPECT_EQ(kEzConfigStatusTimeout, result);
    const std::string journal = sv::sim::JournalText();
    EXPECT_EQ(4, sv::sim::CountOf(journal, kRequestSeen)) << journal;
    EXPECT_EQ(0, sv::sim::CountOf(journal, "EasyConfigAP(out")) << journal;
}

// Without an address (not linked) no request goes out and no retry is used up.
TEST_F(AutoconfSimApTest, NoAddressSendsNothingAndKeepsTheRetries) {
    SV_Disassociate();
    SvSim_ClearJournal();
    ASSERT_TRUE(m_autoconf->Start(1, m_mac, kPushBssid, kEzConfigParameterByte, nullptr));
    // With an address, six ticks without a reply would have led to the fourth request, so an
    // untouched retry count shows that these ticks cost nothing.
    Tick(6);
    EXPECT_EQ(kAutoconfStartRetries, m_autoconf->Exchange().RetryCount());
    EXPECT_EQ(kAutoconfAwaitReply, m_autoconf->Exchange().State());
    // Lets waiting messages be handled first, so that a late request would still be counted.
    sv::win::PumpPendingMessages();
    EXPECT_EQ(0, sv::sim::CountOf(sv::sim::JournalText(), "EasyConfigAP")) << sv::sim::JournalText();
}

} // namespace
