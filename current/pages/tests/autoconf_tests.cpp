// CAutoconf on loopback: its own thread, sockets and timer against a peer socket that plays
// the access point with the simulation's responder. The peer listens on 127.0.0.1:21213 (the
// destination setting) and answers to 127.0.0.2:21213, which only the client's wildcard
// socket takes. Ticks are driven through AutoconfTimerProc; datagrams are awaited by pumping.
#include <winsock2.h>

#include "current/pages/autoconf.h"

#include "current/pages/ez_config_protocol.h"
#include "current/pages/tests/autoconf_fixture.h"
#include "current/pages/tests/page_sim_world.h"
#include "platform/win/message_box.h"
#include "platform/win/message_loop.h"
#include "sim/env/own_sim_state.h"
#include "sim/svllib/sim_exports.h"
#include "sim/world/easy_config_ap.h"
#include "svllib/svllib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Plays the access point in the test's own thread, which shows the exact bytes sent and allows
// silence, bad answers and stray datagrams. The client sends from its exchange thread; the peer's
// OnReceive runs when the test pumps messages, records the datagram and sends the responder's
// answers back. Tests therefore wait by pumping, then tick the exchange to its end and read
// GetResult. SetUp links the adapter before the exchange starts.
constexpr char kPeerAddress[] = "127.0.0.1";
constexpr char kClientSide[] = "127.0.0.2";
// The responder is built with this BSSID, so the tests pass the same one to Start.
const std::array<uint8_t, 6> kApBssid = {0x02, 0x5A, 0x11, 0x22, 0x33, 0x44};
const uint8_t kDigest[16] = {0x2D, 0x30, 0xC1, 0x79, 0x9B, 0xB1, 0xC7, 0x12,
                             0x21, 0xE3, 0xDA, 0xA8, 0x7E, 0x01, 0xC6, 0x95};

// The access point's side: every datagram to 127.0.0.1:21213 is recorded and answered.
class CPeerSocket : public CAsyncSocket {
public:
    explicit CPeerSocket(const EasyConfigApSettings& settings) : m_responder(settings, kApBssid) {}
    std::vector<std::string> received;
    // When false, datagrams are still recorded but get no answer, which leaves the test to send
    // its own.
    bool answer = true;

    // Takes one datagram per call. Winsock posts the read notification again after a receive if
    // more are queued, so no loop is needed.
    void OnReceive(int) override {
        uint8_t buffer[2048];
        CString from;
        UINT port = 0;
        const int n = ReceiveFrom(buffer, sizeof buffer, from, port);
        if (n < 0)
            return;
        received.emplace_back(reinterpret_cast<char*>(buffer), size_t(n));
        if (!answer)
            return;
        // One datagram can lead to several answers or none; they go out in the responder's order.
        for (const auto& datagram : m_responder.Answer(buffer, size_t(n)).datagrams)
            SendToClient(datagram.data(), datagram.size());
    }
    void SendToClient(const void* bytes, size_t length) {
        // A datagram is sent whole or not at all, so a length other than the full one is a
        // failure.
        EXPECT_EQ(int(length), SendTo(bytes, int(length), kEzConfigPort, kClientSide)) << GetLastError();
    }

private:
    EasyConfigResponder m_responder;
};

EasyConfigApSettings PushButtonAp() {
    EasyConfigApSettings settings;
    settings.method = 1;
    settings.ssid = "EzHandedOut";
    // A rising pattern from 0xA0 makes a shifted or shortened key visible: byte 31 must be 0xBF.
    for (size_t i = 0; i < settings.key.size(); ++i)
        settings.key[i] = uint8_t(0xA0 + i);
    return settings;
}

class AutoconfTest : public AutoconfFixture {
protected:
    static void SetUpTestSuite() {
        s_stateFolder = sv::sim::UseOwnSimState("autoconf");
        s_settingsIni = TempSettingsIni("autoconf");
    }
    static void TearDownTestSuite() {
        sv::sim::RemoveOwnSimState(s_stateFolder);
        DeleteFileA(s_settingsIni.c_str());
    }

    void SetUp() override {
        ResetProcessState();
        sv::sim::ForgetSimState(s_stateFolder);
        SvSim_Reset();
        sv::sim::OpenSimAdapter(0);
        // The exchange sends nothing while the adapter has no address, so the link has to be up
        // first.
        sv::sim::LinkHomeNet();
        SetDestination(s_settingsIni, kPeerAddress);
        StartExchangeThread();
    }

    // The access point's socket, bound beside the client's wildcard one.
    void OpenPeer(CPeerSocket& peer) {
        const int reuse = 1;
        // Socket is used instead of Create because Create would bind at once, and the address
        // reuse option must be set before the bind. FD_READ limits the notifications to incoming
        // data.
        ASSERT_TRUE(peer.Socket(SOCK_DGRAM, FD_READ));
        ASSERT_TRUE(peer.SetSockOpt(SO_REUSEADDR, &reuse, sizeof reuse));
        ASSERT_TRUE(peer.Bind(kEzConfigPort, kPeerAddress)) << CAsyncSocket::GetLastError();
    }

    static std::string s_stateFolder;
    static std::string s_settingsIni;
};

std::string AutoconfTest::s_stateFolder;
std::string AutoconfTest::s_settingsIni;

TEST_F(AutoconfTest, PushButtonRunTakesTheSettings) {
    CPeerSocket peer(PushButtonAp());
    OpenPeer(peer);
    sv::win::MessageBoxInterceptor boxes;
    ASSERT_TRUE(m_autoconf->Start(1, m_mac, kApBssid.data(), kEzConfigParameterByte, nullptr));
    EXPECT_EQ(m_autoconf, g_activeAutoconf.load());
    ASSERT_TRUE(WaitForState(kAutoconfConfirmed)) << m_autoconf->Exchange().State();
    // The client may be confirmed before the peer has been pumped for the second datagram, so this
    // waits until both the request and the confirm are recorded.
    ASSERT_TRUE(sv::win::PumpUntil([&] { return peer.received.size() == 2; }, kWaitMs))
        << peer.received.size();
    EXPECT_EQ(kEzConfigPushButtonRequestSize, peer.received[0].size());
    // After eight magic bytes and two type bytes come the receiver's address at 10 and the
    // sender's at 16.
    EXPECT_EQ(0, std::memcmp(peer.received[0].data() + 10, kApBssid.data(), 6));
    EXPECT_EQ(0, std::memcmp(peer.received[0].data() + 16, m_mac, 6));
    EXPECT_EQ(kEzConfigHeaderSize, peer.received[1].size()) << "the confirm";

    int result = -1;
    char ssid[33] = {};
    BYTE key[32] = {};
    EXPECT_FALSE(m_autoconf->GetResult(&result, ssid, key)) << "confirmed, not yet ended";
    // These ticks carry the exchange from confirmed to ended, and from then on GetResult hands the
    // settings out.
    Tick(kAutoconfConfirmedTicks);
    ASSERT_TRUE(m_autoconf->GetResult(&result, ssid, key));
    EXPECT_EQ(0, result);
    EXPECT_STREQ("EzHandedOut", ssid);
    EXPECT_EQ(0xA0, key[0]);
    EXPECT_EQ(0xBF, key[31]);
    EXPECT_EQ(0u, boxes.Count());
}

TEST_F(AutoconfTest, SilentAccessPointGetsFourRequestsThenTimeOut) {
    CPeerSocket peer(PushButtonAp());
    peer.answer = false;
    OpenPeer(peer);
    ASSERT_TRUE(m_autoconf->Start(6, m_mac, kApBssid.data(), kEzConfigParameterByte, kDigest));
    for (size_t sent = 1; sent <= 4; ++sent) {
        // Waits for exactly this many, so that the ticks below start only after the request has
        // arrived.
        ASSERT_TRUE(sv::win::PumpUntil([&] { return peer.received.size() == sent; }, kWaitMs))
            << sent << " " << peer.received.size();
        EXPECT_EQ(kEzConfigDigestRequestSize, peer.received.back().size());
        // The digest lies at byte 38 of the repeated requests as well as the first.
        EXPECT_EQ(0, std::memcmp(peer.received.back().data() + 38, kDigest, 16));
        Tick(2);
    }
    int result = -1;
    ASSERT_TRUE(m_autoconf->GetResult(&result, nullptr, nullptr));
    EXPECT_EQ(kEzConfigStatusTimeout, result);
    // Gives a fifth request the chance to arrive before the final count.
    sv::win::PumpPendingMessages();
    EXPECT_EQ(4u, peer.received.size());
}

TEST_F(AutoconfTest, AccessPointStatusIsTheResult) {
    EasyConfigApSettings settings = PushButtonAp();
    settings.method = 6;
    settings.qaText = "112342Taiwan";
    CPeerSocket peer(settings);
    OpenPeer(peer);
    uint8_t wrong[16] = {};
    ASSERT_TRUE(m_autoconf->Start(6, m_mac, kApBssid.data(), kEzConfigParameterByte, wrong));
    ASSERT_TRUE(WaitForState(kAutoconfConfirmed));
    // A failure status takes the same path as success: it is confirmed and held for these ticks
    // before it becomes the result.
    Tick(kAutoconfConfirmedTicks);
    int result = -1;
    char ssid[33] = "untouched";
    ASSERT_TRUE(m_autoconf->GetResult(&result, ssid, nullptr));
    EXPECT_EQ(5, result);
    // With a failure status the caller's SSID buffer is not written.
    EXPECT_STREQ("untouched", ssid);
}

// Datagrams that must not move the exchange, sent where the client listens. Each batch is
// followed by a datagram that must move it: datagrams are handled in order, so what was sent
// before it has been handled when it shows.
TEST_F(AutoconfTest, StrayDatagramsChangeNothing) {
    CPeerSocket peer(PushButtonAp());
    // The responder stays quiet so that the answers come only from the datagrams built below.
    peer.answer = false;
    OpenPeer(peer);
    ASSERT_TRUE(m_autoconf->Start(1, m_mac, kApBssid.data(), kEzConfigParameterByte, nullptr));
    ASSERT_TRUE(sv::win::PumpUntil([&] { return peer.received.size() == 1; }, kWaitMs));

    // Builds a datagram to our MAC: type 1 is the reply (81 01), any other value the notice that
    // carries the result (01 02). The header ends with the element count. An element is a two-byte
    // type, a two-byte length and the value, so {0, 1, 0, 1, 4} is type 1, length 1, status 4.
    auto message = [&](uint8_t type, const uint8_t* source, std::vector<uint8_t> elements, uint8_t count) {
        std::vector<uint8_t> d(kEzConfigFirstMagic, kEzConfigFirstMagic + 4);
        d.insert(d.end(), kEzConfigSecondMagic, kEzConfigSecondMagic + 4);
        d.insert(d.end(), {type == 1 ? uint8_t(0x81) : uint8_t(0x01), uint8_t(type == 1 ? 0x01 : 0x02)});
        d.insert(d.end(), m_mac, m_mac + 6);
        d.insert(d.end(), source, source + 6);
        d.insert(d.end(), {0, count});
        d.insert(d.end(), elements.begin(), elements.end());
        return d;
    };
    auto send = [&](const std::vector<uint8_t>& d) { peer.SendToClient(d.data(), d.size()); };
    const uint8_t* ap = kApBssid.data();
    const uint8_t otherBssid[6] = {0x02, 0x5A, 0x99, 0x99, 0x99, 0x99};

    // Before any reply.
    std::vector<uint8_t> shortOne = message(1, ap, {}, 0);
    // Cuts the 24-byte header down to 20 bytes.
    shortOne.resize(20);
    std::vector<uint8_t> badMagic = message(1, ap, {}, 0);
    badMagic[0] = 0xA2;
    std::vector<uint8_t> tooLong = message(1, ap, {}, 0);
    // Starts as a valid reply, so its length is the only thing wrong with it.
    tooLong.resize(1600);
    // The two notices come too early, before a reply has been taken. The second also claims 40
    // value bytes but carries one.
    for (const auto& d : {shortOne, badMagic, message(1, m_mac, {}, 0), message(1, otherBssid, {}, 0),
                          tooLong, message(2, ap, {0, 1, 0, 1, 0}, 1), message(2, ap, {0, 1, 0, 40, 0}, 1)})
        send(d);
    send(message(1, ap, {}, 0));
    ASSERT_TRUE(WaitForState(kAutoconfAwaitResult)) << m_autoconf->Exchange().State();
    // No tick has run, so both counters must still be at their full values; the strays used up
    // neither a wait nor a retry.
    EXPECT_EQ(kAutoconfReplyWaitTicks, m_autoconf->Exchange().TickCount());
    EXPECT_EQ(kAutoconfStartRetries, m_autoconf->Exchange().RetryCount());

    // Awaiting the result: another access point's notice and our own.
    send(message(2, m_mac, {0, 1, 0, 1, 3}, 1));
    // The strays carry status 3 and the real notice status 4, so the final result shows which one
    // was taken.
    send(message(2, otherBssid, {0, 1, 0, 1, 3}, 1));
    send(message(2, ap, {0, 1, 0, 1, 4}, 1));
    ASSERT_TRUE(WaitForState(kAutoconfConfirmed)) << m_autoconf->Exchange().State();
    Tick(kAutoconfConfirmedTicks);
    int result = -1;
    ASSERT_TRUE(m_autoconf->GetResult(&result, nullptr, nullptr));
    EXPECT_EQ(4, result);
}

// One call to Start that must be refused: the method, whether a MAC and a digest are passed or
// null, the destination setting, and the exact text of the box.
struct StartCase {
    int method;
    bool mac;
    bool digest;
    const char* destination;
    const char* box;
};

TEST_F(AutoconfTest, RefusedStartsShowTheirBoxAndLeaveNothing) {
    // Method 1 runs without a digest, while 2 and 6 need one. Method 3 is refused even with both
    // arguments present. The destination must be a full dotted address: three parts or a host name
    // will not do.
    static const StartCase kCases[] = {
        {1, false, false, kPeerAddress, "Parameter error, no mac address!"},
        {3, true, true, kPeerAddress, "Parameter error, invalid mode!"},
        {6, true, false, kPeerAddress, "Parameter error, no digest!"},
        {2, true, false, kPeerAddress, "Parameter error, no digest!"},
        {1, true, false, "127.0.0", "Invalid EasyConfig destination address: 127.0.0"},
        {1, true, false, "localhost", "Invalid EasyConfig destination address: localhost"},
    };
    for (const StartCase& c : kCases) {
        SetDestination(s_settingsIni, c.destination);
        // Made anew for each case, so the count covers this start alone.
        sv::win::MessageBoxInterceptor boxes;
        EXPECT_FALSE(m_autoconf->Start(c.method, c.mac ? m_mac : nullptr, kApBssid.data(),
                                       kEzConfigParameterByte, c.digest ? kDigest : nullptr))
            << c.box;
        // Stops the test when there is no box, because the next line reads the first one.
        ASSERT_EQ(1u, boxes.Count()) << c.box;
        EXPECT_EQ(c.box, boxes.Boxes()[0].text);
        // A refused start must not stay registered as the active exchange, and a later GetResult
        // must have nothing to give.
        EXPECT_EQ(nullptr, g_activeAutoconf.load()) << c.box;
        EXPECT_FALSE(m_autoconf->Exchange().Active()) << c.box;
        // A marker value: GetResult must return false without writing to it.
        int result = 0xdeadbeef;
        EXPECT_FALSE(m_autoconf->GetResult(&result, nullptr, nullptr)) << c.box;
        EXPECT_EQ(int(0xdeadbeef), result) << c.box;
    }
}

TEST_F(AutoconfTest, StopEndsTheExchangeAndANewStartBeginsAnew) {
    CPeerSocket peer(PushButtonAp());
    OpenPeer(peer);
    ASSERT_TRUE(m_autoconf->Start(1, m_mac, kApBssid.data(), kEzConfigParameterByte, nullptr));
    m_autoconf->Stop();
    // Stop has already unregistered the exchange when it returns; no pumping is needed.
    EXPECT_EQ(nullptr, g_activeAutoconf.load());
    int result = 0;
    EXPECT_FALSE(m_autoconf->GetResult(&result, nullptr, nullptr)) << "stopped before its end";
    // Ticks with no active exchange must do nothing. The second start on the same object then has
    // to run through to its end with a fresh state.
    Tick(10);
    ASSERT_TRUE(m_autoconf->Start(1, m_mac, kApBssid.data(), kEzConfigParameterByte, nullptr));
    ASSERT_TRUE(WaitForState(kAutoconfConfirmed));
    Tick(kAutoconfConfirmedTicks);
    ASSERT_TRUE(m_autoconf->GetResult(&result, nullptr, nullptr));
    EXPECT_EQ(0, result);
}

} // namespace
