// The OID exports over a recording device: sets retried on thread timers of the issuing
// thread while it pumps messages.
#include <cstring>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "orvmedia/oid_channel_win.h"
#include "orvmedia/orvmedia_api.h"
#include "platform/win/message_loop.h"
#include "platform/win/worker_thread.h"

namespace {

struct Call {
    std::string path;
    uint32_t oid;
    std::vector<uint8_t> bytes;
    // The thread the driver was called on, which shows where a retry ran.
    DWORD thread;
};

// Stands in for the driver behind the library's exports. The lock guards the list and the failure
// count, because a worker thread issues a set as well as the test thread.
class RecordingDevice : public orv::OidDevice {
public:
    std::mutex lock;
    std::vector<Call> calls;
    int failures = 0;
    std::vector<uint8_t> answer;

    std::unique_ptr<orv::OidHandle> Open(const std::string& path) override {
        if (path.empty()) {
            return nullptr;
        }
        struct Handle : orv::OidHandle {
            RecordingDevice& d;
            std::string path;
            Handle(RecordingDevice& dev, std::string p) : d(dev), path(std::move(p)) {}
            // The returned-bytes pointer is ignored, so any count a test sees comes from the
            // library.
            bool Control(uint32_t oid, void* buffer, uint32_t length, uint32_t*) override {
                std::lock_guard<std::mutex> guard(d.lock);
                const uint8_t* b = static_cast<const uint8_t*>(buffer);
                d.calls.push_back(
                    {path, oid, std::vector<uint8_t>(b, b + (b ? length : 0)), GetCurrentThreadId()});
                if (d.failures > 0) {
                    --d.failures;
                    return false;
                }
                // Reached only by successful calls: a failed one leaves the buffer as the caller
                // prepared it.
                if (buffer != nullptr && !d.answer.empty()) {
                    std::memcpy(buffer, d.answer.data(), std::min<size_t>(length, d.answer.size()));
                }
                return true;
            }
        };
        return std::make_unique<Handle>(*this, path);
    }
    size_t Count() {
        std::lock_guard<std::mutex> guard(lock);
        return calls.size();
    }
};

// Plugs the recording device into the library's shared channel for one test. Entries in that
// channel outlive a single call, so each test has to leave it drained for the next one.
struct OidChannelWin : ::testing::Test {
    RecordingDevice device;
    void SetUp() override {
        orv::UseOidDevice(&device);
        OrvDeviceName("T914Test", nullptr);
    }
    void TearDown() override {
        // Let queued entries end on their timers before the device goes away.
        sv::win::PumpUntil([] { return orv::OidChannelOfLibrary().Pending().empty(); }, 5000);
        // The device is a member of this fixture, so the library must let go of the pointer before
        // the fixture is destroyed.
        orv::UseOidDevice(nullptr);
    }
};

TEST_F(OidChannelWin, DeviceNameGivesThePath) {
    EXPECT_STREQ("\\\\.\\T914Test", OrvDeviceName("T914Test", "ignored"));
}

TEST_F(OidChannelWin, DesiredBssidListSendsTwentyBytes) {
    const unsigned char bssid[6] = {0x02, 0x5A, 0xB0, 0x10, 0x00, 0x04};
    EXPECT_TRUE(OrvSetDesiredBSSIDList(bssid));
    ASSERT_EQ(1u, device.calls.size());
    EXPECT_EQ(0xFF81017Eu, device.calls[0].oid);
    EXPECT_EQ("\\\\.\\T914Test", device.calls[0].path);
    // Bytes 2 and 3 give the total length, 0x14 = 20, low byte first. The address starts at offset
    // 12 and ends at 17, and two zero bytes round the 18 up to 20.
    const std::vector<uint8_t> expected = {0x80, 0x01, 0x14, 0x00, 1,    0,    0,    0,    1, 0,
                                           0,    0,    0x02, 0x5A, 0xB0, 0x10, 0x00, 0x04, 0, 0};
    EXPECT_EQ(expected, device.calls[0].bytes);
}

// The answer is a count followed by that many 32-bit entries, and the mode is supported when an
// entry equal to 4 lies within both the count and the first 64. With {2, 1, 2, 4} the 4 is the
// third entry, outside the count of 2, so the result is 0.
TEST_F(OidChannelWin, SupportAModeReadsAtMostSixtyFourEntries) {
    struct Case {
        std::vector<uint32_t> answer;
        int failures;
        int result;
        int supported;
    };
    std::vector<uint32_t> beyond(1 + 70, 1);
    beyond[0] = 70;
    // Index 0 holds the count, so index 66 is entry 65 counted from zero, while the examined ones
    // are 0 to 63.
    beyond[66] = 4; // entry 65: past the 64 examined
    const Case cases[] = {
        {{3, 1, 2, 4}, 0, 0, 1},
        {{2, 1, 2, 4}, 0, 0, 0},
        {beyond, 0, 0, 0},
        {{1, 4}, 1, 50, 0},
    };
    for (const Case& c : cases) {
        device.answer.assign(reinterpret_cast<const uint8_t*>(c.answer.data()),
                             reinterpret_cast<const uint8_t*>(c.answer.data() + c.answer.size()));
        // The last case fails once and expects 50. A repeated query would succeed and find the 4,
        // so this also shows that queries are not retried.
        device.failures = c.failures;
        // A value that is neither 0 nor 1, which proves that the output is written on failure too.
        int supported = 0x5A5A;
        EXPECT_EQ(c.result, OrvIsSupportAMode(&supported)) << "count " << c.answer[0];
        EXPECT_EQ(c.supported, supported) << "count " << c.answer[0];
        EXPECT_EQ(0x0D010326u, device.calls.back().oid);
    }
}

TEST_F(OidChannelWin, TxPowerLevels) {
    orv::SetTxPowerLevel(3);
    orv::SetTxPowerLevel(0);
    ASSERT_EQ(2u, device.calls.size());
    EXPECT_EQ(0xFF8C0007u, device.calls[0].oid);
    EXPECT_EQ((std::vector<uint8_t>{50, 0, 0, 0}), device.calls[0].bytes);
    // Level 0 is sent as a 32-bit word with all bits set, where level 3 is sent as 50.
    EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}), device.calls[1].bytes);
}

TEST_F(OidChannelWin, AdhocChannelQueriesThenSetsTheDsConfigWord) {
    orv::SetAdhocChannel(11);
    ASSERT_EQ(2u, device.calls.size());
    EXPECT_EQ(0xFF0C003Bu, device.calls[0].oid);
    // The query code goes out unchanged; the set code differs from it only by the bit 0x00800000.
    EXPECT_EQ(0xFF8C003Bu, device.calls[1].oid);
    ASSERT_EQ(32u, device.calls[1].bytes.size());
    // The channel number lies at offset 12 of the 32-byte block that was queried first.
    EXPECT_EQ(11, device.calls[1].bytes[12]);
}

TEST_F(OidChannelWin, FailingSetIsRetriedOnThisThreadsTimerUntilItsAttemptsRunOut) {
    // Exactly as many failures as attempts: one inside the call itself and two on timers, which
    // fire only while this thread pumps messages.
    device.failures = 3;
    ULONG bytes = 0xdeadbeef;
    uint32_t value = 1;
    EXPECT_FALSE(OidSetInformation(0x0C0030, "\\\\.\\T914Test", &value, 4, &bytes, 3));
    EXPECT_EQ(0u, bytes);
    EXPECT_EQ(1u, orv::OidChannelOfLibrary().Pending().size());
    ASSERT_TRUE(sv::win::PumpUntil([&] { return device.Count() == 3; }, 5000)) << device.Count() << " calls";
    // The third call is counted before its failure is handled, so the removal of the entry is
    // waited for separately.
    EXPECT_TRUE(sv::win::PumpUntil([] { return orv::OidChannelOfLibrary().Pending().empty(); }, 5000));
    for (const Call& c : device.calls) {
        EXPECT_EQ(0xFF8C0030u, c.oid);
        EXPECT_EQ(GetCurrentThreadId(), c.thread);
    }
}

TEST_F(OidChannelWin, SetOfAThreadThatEndsIsNeverRetried) {
    // Large enough that both the worker's set and the later one fail and are queued.
    device.failures = 100;
    // The worker returns without pumping messages, so its timer gets no chance to fire and the
    // count stays at 1 after the join.
    sv::win::UniqueHandle worker = sv::win::StartThread([] {
        OrvDisconnectRequest();
        return DWORD{0};
    });
    ASSERT_TRUE(sv::win::JoinThread(worker.Get(), 5000));
    EXPECT_EQ(1u, device.Count());
    // The next queued set finds the ended thread's entry and drops it.
    ULONG bytes = 0;
    OidSetInformation(0x0E01018E, "\\\\.\\T914Test", nullptr, 0, &bytes, 2);
    const auto pending = orv::OidChannelOfLibrary().Pending();
    ASSERT_EQ(1u, pending.size());
    EXPECT_EQ(GetCurrentThreadId(), pending[0].ownerThread);
    // Lets the retry of the remaining entry succeed, so that TearDown can drain the queue.
    device.failures = 0;
}

} // namespace
