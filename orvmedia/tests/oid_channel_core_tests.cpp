/*
 * Exercises OidChannel against a fake driver and fake thread timers, so retries run without a real
 * device or message loop. A test names the device, issues a Query or Set, then plays the timer
 * ticks itself by passing the timer id of a pending entry to OnTimer. The fakes hold the state the
 * tests steer: how many control calls fail, whether the device opens, which thread is current and
 * which have ended. Results are judged from the recorded calls, the pending entries and the timers
 * still running.
 */
#include "orvmedia/oid_channel_core.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <gtest/gtest.h>

namespace orv {
namespace {

struct Call {
    std::string path;
    uint32_t oid;
    std::vector<uint8_t> bytes;
    // Kept only to compare addresses; the memory behind it may be gone once the call has returned,
    // so it must not be read.
    const void* buffer; // the buffer the driver was handed
};

// Records every control call; fails the next `failures` of them.
class FakeDevice : public OidDevice {
public:
    std::vector<Call> calls;
    int failures = 0;
    bool openable = true;
    std::vector<uint8_t> answer;

    // Refusing an empty path here makes the open fail before a handle exists, so such a request
    // leaves no entry in calls.
    std::unique_ptr<OidHandle> Open(const std::string& path) override {
        if (!openable || path.empty()) {
            return nullptr;
        }
        struct Handle : OidHandle {
            FakeDevice& d;
            std::string path;
            Handle(FakeDevice& dev, std::string p) : d(dev), path(std::move(p)) {}
            bool Control(uint32_t oid, void* buffer, uint32_t length, uint32_t* bytesReturned) override {
                const uint8_t* b = static_cast<const uint8_t*>(buffer);
                // The bytes are recorded before the answer is written, so calls shows what the
                // driver received even when the same buffer is overwritten below. A null buffer is
                // recorded as no bytes, whatever its length.
                d.calls.push_back({path, oid, std::vector<uint8_t>(b, b + (b ? length : 0)), buffer});
                // A failing call is recorded too, and it leaves bytesReturned alone, so a zero
                // seen by a test after a failure was put there by the channel.
                if (d.failures > 0) {
                    --d.failures;
                    return false;
                }
                if (!d.answer.empty() && buffer != nullptr) {
                    // Copies the shorter of the two lengths: a 12-byte answer into a 264-byte
                    // buffer reports 12.
                    std::memcpy(buffer, d.answer.data(), std::min<size_t>(length, d.answer.size()));
                    *bytesReturned = static_cast<uint32_t>(std::min<size_t>(length, d.answer.size()));
                }
                return true;
            }
        };
        return std::make_unique<Handle>(*this, path);
    }
};

// Timers that never fire by themselves. Each one belongs to the thread that was current at Start,
// and changing the thread field stands for switching threads.
class FakeTimers : public OidTimers {
public:
    uint32_t thread = 1;
    uintptr_t next = 100;
    std::map<uintptr_t, uint32_t> running; // timer -> thread
    std::vector<uint32_t> ended;
    uint32_t CurrentThread() override { return thread; }
    uintptr_t Start() override {
        running[next] = thread;
        return next++;
    }
    void Kill(uintptr_t timer) override {
        // Like a Windows thread timer, one can be ended only by its own thread. A kill from
        // elsewhere leaves it in running, so an empty map proves that the owner ended it.
        if (running.count(timer) && running[timer] == thread) {
            running.erase(timer);
        }
    }
    bool ThreadAlive(uint32_t t) override { return std::find(ended.begin(), ended.end(), t) == ended.end(); }
};

struct OidChannelTest : ::testing::Test {
    FakeDevice device;
    FakeTimers timers;
    // Must stay declared after device and timers, since members are constructed in declaration
    // order and the channel is handed both.
    OidChannel channel{device, timers};
    // A value no call here returns, which tells an untouched count from one set to zero.
    uint32_t bytes = 0xdeadbeef;
};

TEST_F(OidChannelTest, EmptyPathFailsWithoutTouchingBytesReturned) {
    uint8_t buffer[8] = {};
    EXPECT_FALSE(channel.Query(0x0D010326, channel.DevicePath(), buffer, sizeof buffer, &bytes));
    EXPECT_EQ(0xdeadbeefu, bytes);
    // Three attempts would allow retries, yet nothing is queued: a set whose device cannot be
    // opened fails at once.
    EXPECT_FALSE(channel.Set(0x0E01018E, channel.DevicePath(), nullptr, 0, &bytes, 3, false));
    EXPECT_EQ(0xdeadbeefu, bytes);
    EXPECT_TRUE(channel.Pending().empty());
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(OidChannelTest, DeviceNameBuildsThePath) {
    EXPECT_EQ("\\\\.\\T914", channel.SetDeviceName("T914"));
    EXPECT_EQ("\\\\.\\T914", channel.DevicePath());
}

TEST_F(OidChannelTest, QueryPassesTheOidAndFillsTheBuffer) {
    channel.SetDeviceName("dev");
    device.answer = {2, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0};
    uint8_t buffer[264] = {};
    ASSERT_TRUE(channel.Query(0x0D010326, channel.DevicePath(), buffer, sizeof buffer, &bytes));
    EXPECT_EQ(12u, bytes);
    ASSERT_EQ(1u, device.calls.size());
    EXPECT_EQ(0x0D010326u, device.calls[0].oid);
    EXPECT_EQ("\\\\.\\dev", device.calls[0].path);
    EXPECT_EQ(4, buffer[8]);
}

TEST_F(OidChannelTest, SetWithOneAttemptIsNotQueued) {
    channel.SetDeviceName("dev");
    // One failure uses up the single attempt, so no timer is started. The count still becomes 0,
    // because the device was opened and called, unlike with the empty path.
    device.failures = 1;
    uint32_t value = 50;
    EXPECT_FALSE(channel.Set(0xFF8C0007, channel.DevicePath(), &value, 4, &bytes, 1, false));
    EXPECT_EQ(0u, bytes);
    EXPECT_TRUE(channel.Pending().empty());
    EXPECT_TRUE(timers.running.empty());
}

TEST_F(OidChannelTest, SetThatFailsThreeTimesIsGoneAfterTheSecondTick) {
    channel.SetDeviceName("dev");
    // Three attempts count the immediate one: it fails and leaves 2, the first tick fails and
    // leaves 1, the second fails and removes the entry with its timer. That makes three driver
    // calls.
    device.failures = 3;
    uint8_t data[4] = {1, 2, 3, 4};
    EXPECT_FALSE(channel.Set(0x0E01017E, channel.DevicePath(), data, 4, &bytes, 3, false));
    data[0] = 9; // the queue works on its own copy
    ASSERT_EQ(1u, channel.Pending().size());
    const uintptr_t timer = channel.Pending()[0].timer;
    // A set reaches the driver with 0xFF800000 ORed into its code: 0x0E01017E becomes 0xFF81017E.
    // The entry holds the converted code, so retries send the same one.
    EXPECT_EQ(0xFF81017Eu, channel.Pending()[0].oid);
    EXPECT_EQ(2, channel.Pending()[0].attemptsLeft);
    channel.OnTimer(timer);
    ASSERT_EQ(1u, channel.Pending().size());
    EXPECT_EQ(1, channel.Pending()[0].attemptsLeft);
    channel.OnTimer(timer);
    EXPECT_TRUE(channel.Pending().empty());
    EXPECT_TRUE(timers.running.empty());
    ASSERT_EQ(3u, device.calls.size());
    for (const Call& c : device.calls) {
        EXPECT_EQ(0xFF81017Eu, c.oid);
    }
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 4}), device.calls[2].bytes);
}

TEST_F(OidChannelTest, RetryThatSucceedsEndsItsTimer) {
    channel.SetDeviceName("dev");
    device.failures = 1;
    EXPECT_FALSE(channel.Set(0x0E01018E, channel.DevicePath(), nullptr, 0, &bytes, 3, false));
    const uintptr_t timer = channel.Pending().at(0).timer;
    channel.OnTimer(timer);
    EXPECT_TRUE(channel.Pending().empty());
    EXPECT_TRUE(timers.running.empty());
    EXPECT_EQ(2u, device.calls.size());
}

TEST_F(OidChannelTest, DeviceGoneDropsEveryEntry) {
    channel.SetDeviceName("dev");
    // Two failures use up the first attempt of both sets, which leaves two entries, each with
    // attempts to spare.
    device.failures = 2;
    uint32_t value = 1;
    channel.Set(0xFF8C0030, channel.DevicePath(), &value, 4, &bytes, 3, false);
    channel.Set(0xFFF10101, channel.DevicePath(), &value, 4, &bytes, 3, false);
    ASSERT_EQ(2u, channel.Pending().size());
    device.openable = false;
    // Only the first entry's timer ticks, but the failed open clears the other entry and its timer
    // as well.
    channel.OnTimer(channel.Pending()[0].timer);
    EXPECT_TRUE(channel.Pending().empty());
    EXPECT_TRUE(timers.running.empty());
}

TEST_F(OidChannelTest, TimerOfAnotherThreadOrUnknownFindsNothingAndEnds) {
    channel.SetDeviceName("dev");
    device.failures = 1;
    uint32_t value = 1;
    channel.Set(0xFF8C0030, channel.DevicePath(), &value, 4, &bytes, 3, false);
    const uintptr_t timer = channel.Pending().at(0).timer;
    // The tick arrives on thread 2 while the entry belongs to thread 1, so it must neither retry
    // nor remove it.
    timers.thread = 2;
    channel.OnTimer(timer);
    EXPECT_EQ(1u, channel.Pending().size()) << "another thread cannot serve the entry";
    timers.thread = 1;
    // An id that no entry has: the tick must leave the existing entry alone even on the right
    // thread.
    channel.OnTimer(999);
    EXPECT_EQ(1u, channel.Pending().size());
}

TEST_F(OidChannelTest, EntriesOfEndedThreadsAreDropped) {
    channel.SetDeviceName("dev");
    device.failures = 2;
    uint32_t value = 1;
    channel.Set(0xFF8C0030, channel.DevicePath(), &value, 4, &bytes, 3, false);
    // Thread 1 ends with its entry still queued. The failing set from thread 2 then drops that
    // entry while queuing its own, so one entry remains.
    timers.ended.push_back(1);
    timers.thread = 2;
    channel.Set(0xFF8C0007, channel.DevicePath(), &value, 4, &bytes, 3, false);
    ASSERT_EQ(1u, channel.Pending().size());
    EXPECT_EQ(2u, channel.Pending()[0].ownerThread);
}

TEST_F(OidChannelTest, CopyDataHandsTheDriverACopy) {
    channel.SetDeviceName("dev");
    device.answer = {1, 2, 3};
    for (bool copyData : {true, false}) {
        // Declared inside the loop so that both passes start from 7, 8, 9; without a copy the
        // driver's answer overwrites it.
        uint8_t data[3] = {7, 8, 9};
        EXPECT_TRUE(channel.Set(0xFF0C003B, channel.DevicePath(), data, 3, &bytes, 3, copyData));
        ASSERT_FALSE(device.calls.empty());
        const Call& call = device.calls.back();
        EXPECT_EQ(0xFF8C003Bu, call.oid);
        EXPECT_EQ((std::vector<uint8_t>{7, 8, 9}), call.bytes) << "copy " << copyData;
        EXPECT_EQ(copyData, call.buffer != data) << "copy " << copyData << ": the driver got " << call.buffer
                                                 << ", the caller's buffer is " << static_cast<void*>(data);
        // What the driver writes into a copy stays there.
        const std::vector<uint8_t> callerSees = copyData ? std::vector<uint8_t>{7, 8, 9} : device.answer;
        EXPECT_EQ(callerSees, std::vector<uint8_t>(data, data + 3)) << "copy " << copyData;
    }
}

} // namespace
} // namespace orv
