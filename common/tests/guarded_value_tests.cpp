/*
 * Checks holders that pass a value between threads, where a read returns a separate copy and a
 * write replaces the whole value. The threaded test uses records whose fields can be recomputed
 * from one round number, so a mixture of two records shows itself. The other tests run on one
 * thread and pin down copying and the cutting of fixed-size texts.
 */
#include "common/guarded_value.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// A record whose fields belong together, like an address request: every field of one value names
// the same round.
struct Request {
    std::string nicName;
    int dhcp = 0;
    std::string ip, mask;
};

Request MakeRequest(int round) {
    Request r;
    r.nicName = "{" + std::string(size_t(1 + round % 40), char('a' + round % 26)) + "}";
    r.dhcp = round;
    r.ip = "10.0." + std::to_string(round % 256) + ".1";
    r.mask = std::string(size_t(round % 17), 'm');
    return r;
}

// Rebuilds the record from its round number and compares the texts with it.
bool Whole(const Request& r) {
    return r.nicName == MakeRequest(r.dhcp).nicName && r.ip == MakeRequest(r.dhcp).ip &&
           r.mask == MakeRequest(r.dhcp).mask;
}

TEST(GuardedValue, ReadersSeeWholeValuesWhileWritersSetThem) {
    constexpr int kWriters = 2;
    constexpr int kReaders = 2;
    constexpr int kRounds = 5000;
    GuardedValue<Request> value(MakeRequest(0));
    std::atomic<int> writersLeft{kWriters};
    std::atomic<int> torn{0};
    std::atomic<int> reads{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < kWriters; ++w) {
        threads.emplace_back([&, w] {
            // Writer 0 sets the even rounds and writer 1 the odd ones.
            for (int round = w; round < kRounds; round += kWriters) {
                value.Set(MakeRequest(round));
            }
            --writersLeft;
        });
    }
    for (int r = 0; r < kReaders; ++r) {
        threads.emplace_back([&] {
            // At least one read after the writers ended, however the threads were scheduled.
            bool last = false;
            while (!last) {
                // The counter is sampled before the read: sampled afterwards, it could end the
                // loop on a value fetched while a writer was still running.
                last = writersLeft == 0;
                const Request seen = value.Get();
                ++reads;
                if (!Whole(seen)) {
                    ++torn;
                    ADD_FAILURE() << "torn value: round " << seen.dhcp << " nic " << seen.nicName << " ip "
                                  << seen.ip << " mask " << seen.mask;
                }
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(0, torn.load());
    EXPECT_LE(kReaders, reads.load());
    const Request final = value.Get();
    // Either writer may finish last, and their final rounds are 4998 and 4999.
    EXPECT_TRUE(final.dhcp == kRounds - 1 || final.dhcp == kRounds - 2) << "last value: round " << final.dhcp;
}

TEST(GuardedValue, GetReturnsACopyThatLaterSetsLeaveAlone) {
    GuardedValue<std::string> value;
    EXPECT_EQ("", value.Get());
    value.Set("first");
    const std::string copy = value.Get();
    value.Set("second");
    EXPECT_EQ("first", copy);
    EXPECT_EQ("second", value.Get());
}

// Size 5 leaves four characters beside the terminator, so "abcde" is held as "abcd". Both forms of
// Set must cut alike.
TEST(GuardedText, HoldsAtMostOneCharacterLessThanItsSize) {
    struct Case {
        const char* text;
        const char* held;
    };
    static const Case kCases[] = {
        {"", ""}, {"abc", "abc"}, {"abcd", "abcd"}, {"abcde", "abcd"}, {"abcdefgh", "abcd"},
    };
    GuardedText<5> text;
    for (const Case& c : kCases) {
        text.Set(c.text);
        EXPECT_EQ(c.held, text.Get()) << "set \"" << c.text << "\"";
        text.Set(std::string(c.text));
        EXPECT_EQ(c.held, text.Get()) << "set std::string \"" << c.text << "\"";
    }
}

TEST(GuardedText, ReadsNoFurtherThanItsSizeFromAnUnterminatedBuffer) {
    // Looking for a terminator without a bound would run past this array.
    const char buffer[4] = {'w', 'x', 'y', 'z'}; // no terminator: as a driver record may hold it
    GuardedText<4> text;
    text.Set(buffer);
    EXPECT_EQ("wxy", text.Get());
}

} // namespace
