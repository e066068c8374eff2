// Datagram sockets on loopback: events reach the creating thread while it pumps, addresses and
// ports come back from ReceiveFrom, and the shared-port layout the EasyConfig tests rely on.
#include <winsock2.h>

#include "platform/mfc/async_socket.h"
#include "platform/win/message_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr DWORD kWaitMs = 5000;
constexpr int kReuse = 1;

// Reads each datagram it is told of.
class CRecordingSocket : public CAsyncSocket {
public:
    struct Datagram {
        std::string bytes;
        CString from;
        UINT port;
    };
    std::vector<Datagram> received;
    // Id of the thread that ran the latest OnReceive; 0 until the first call.
    DWORD thread = 0;

    // Reads even when nErrorCode is set, but records only without an error and with n of 0 or
    // more, so an empty datagram counts as received. The tests send at most 5 bytes, far below the
    // buffer size.
    void OnReceive(int nErrorCode) override {
        thread = GetCurrentThreadId();
        char buffer[2048];
        CString from;
        UINT port = 0;
        const int n = ReceiveFrom(buffer, sizeof buffer, from, port);
        if (nErrorCode == 0 && n >= 0)
            received.push_back({std::string(buffer, size_t(n)), from, port});
    }
};

// Asks the socket for its own address, because the tests create sockets with port 0 and the system
// picks the number. A failed GetSockName is recorded as a test failure without stopping the test.
UINT PortOf(CAsyncSocket& socket) {
    CString address;
    UINT port = 0;
    EXPECT_TRUE(socket.GetSockName(address, port));
    return port;
}

TEST(AsyncSocket, DatagramReachesTheCreatingThreadWithItsSource) {
    CRecordingSocket receiver;
    ASSERT_TRUE(receiver.Create(0, SOCK_DGRAM, FD_READ, "127.0.0.1")) << CAsyncSocket::GetLastError();
    CAsyncSocket sender;
    ASSERT_TRUE(sender.Create(0, SOCK_DGRAM, 0, "127.0.0.1")) << CAsyncSocket::GetLastError();
    // The explicit length 4 keeps the zero byte at index 2; from the literal alone the string
    // would end after two bytes.
    const std::string payload("\xA1\xB2\x00\x01", 4);
    EXPECT_EQ(4, sender.SendTo(payload.data(), int(payload.size()), PortOf(receiver), "127.0.0.1"));
    // OnReceive runs from this pump on the test's own thread, so received needs no lock.
    ASSERT_TRUE(sv::win::PumpUntil([&] { return !receiver.received.empty(); }, kWaitMs));
    EXPECT_EQ(payload, receiver.received[0].bytes);
    EXPECT_EQ(CString("127.0.0.1"), receiver.received[0].from);
    EXPECT_EQ(PortOf(sender), receiver.received[0].port);
    EXPECT_EQ(GetCurrentThreadId(), receiver.thread);
}

TEST(AsyncSocket, BadAddressesFailAndLeaveNoSocket) {
    CAsyncSocket socket;
    // An incomplete dotted address must fail and put the handle back to kInvalidSocket, so that
    // the same object can be created again below.
    EXPECT_FALSE(socket.Create(0, SOCK_DGRAM, 0, "127.0.0"));
    EXPECT_EQ(CAsyncSocket::kInvalidSocket, socket.m_hSocket);
    ASSERT_TRUE(socket.Create(0, SOCK_DGRAM, 0, "127.0.0.1"));
    EXPECT_EQ(SOCKET_ERROR, socket.SendTo("x", 1, 9, nullptr)) << "no implicit destination";
    EXPECT_EQ(SOCKET_ERROR, socket.SendTo("x", 1, 9, "localhost"));
    socket.Close();
    EXPECT_EQ(CAsyncSocket::kInvalidSocket, socket.m_hSocket);
}

TEST(AsyncSocket, ClosedSocketGetsNoLateEvents) {
    CRecordingSocket receiver;
    ASSERT_TRUE(receiver.Create(0, SOCK_DGRAM, FD_READ, "127.0.0.1"));
    const UINT port = PortOf(receiver);
    CAsyncSocket sender;
    ASSERT_TRUE(sender.Create(0, SOCK_DGRAM, 0, "127.0.0.1"));
    // Sent before Close, so that a read notice may already be on its way; the pump after Close
    // must not turn it into an OnReceive call.
    EXPECT_EQ(1, sender.SendTo("x", 1, port, "127.0.0.1"));
    receiver.Close();
    sv::win::PumpPendingMessages();
    EXPECT_TRUE(receiver.received.empty());
}

// A socket bound to 127.0.0.1 beside one bound to every address on the same port (both with
// SO_REUSEADDR): datagrams to 127.0.0.1 reach the exact one in either bind order, datagrams
// to 127.0.0.2 only the wildcard one.
TEST(AsyncSocket, ExactAddressSocketBesideTheWildcardOne) {
    for (bool exactFirst : {true, false}) {
        // The probe lets the system pick a port, then closes so that the two sockets below can
        // bind to it.
        CRecordingSocket probe;
        ASSERT_TRUE(probe.Create(0, SOCK_DGRAM, 0, "127.0.0.1"));
        const UINT port = PortOf(probe);
        probe.Close();

        CRecordingSocket exact, wildcard;
        CRecordingSocket* order[2] = {exactFirst ? &exact : &wildcard, exactFirst ? &wildcard : &exact};
        for (CRecordingSocket* s : order) {
            ASSERT_TRUE(s->Socket(SOCK_DGRAM, FD_READ));
            // The option has to be set before Bind to have an effect on it, which is why Socket
            // and Bind are separate steps here instead of one Create.
            ASSERT_TRUE(s->SetSockOpt(SO_REUSEADDR, &kReuse, sizeof kReuse));
            ASSERT_TRUE(s->Bind(port, s == &exact ? "127.0.0.1" : nullptr))
                << exactFirst << " " << CAsyncSocket::GetLastError();
        }
        CAsyncSocket sender;
        ASSERT_TRUE(sender.Create(0, SOCK_DGRAM, 0, "127.0.0.1"));
        EXPECT_EQ(5, sender.SendTo("exact", 5, port, "127.0.0.1"));
        EXPECT_EQ(5, sender.SendTo("other", 5, port, "127.0.0.2"));
        ASSERT_TRUE(sv::win::PumpUntil([&] { return !exact.received.empty() && !wildcard.received.empty(); },
                                       kWaitMs))
            << exactFirst;
        // One more pump, so that a queued duplicate or a datagram sent to the wrong socket shows
        // up in the size checks below.
        sv::win::PumpPendingMessages();
        ASSERT_EQ(1u, exact.received.size()) << exactFirst;
        ASSERT_EQ(1u, wildcard.received.size()) << exactFirst;
        EXPECT_EQ("exact", exact.received[0].bytes) << exactFirst;
        EXPECT_EQ("other", wildcard.received[0].bytes) << exactFirst;
    }
}

} // namespace
