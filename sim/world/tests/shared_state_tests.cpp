/*
 * Exercises the key-value state that several simulated processes share through one log file. Each
 * SharedState object stands for one process: it writes its changes to the file and picks up those
 * of others on Refresh. The tests cover visibility between holders, the bounded size of the log,
 * concurrent writers, deletion of the file and malformed lines. The last test stores profiles on
 * top of the same state. A test starts from a path with no file and removes the file at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/world/profile_store.h"
#include "sim/world/shared_state.h"

namespace {

// Removes a file left by an earlier run that stopped halfway, since its old keys would otherwise
// be loaded. The name is relative to the working directory and must differ between tests.
std::string TempStatePath(const char* name) {
    std::string path = std::string(name) + ".state";
    std::remove(path.c_str());
    return path;
}

TEST(SharedState, TwoHoldersSeeEachOthersChanges) {
    std::string path = TempStatePath("sim-shared-two");
    SharedState a(path);
    SharedState b(path);
    a.SetInt("adapter.x.disabled", 1);
    // A holder answers from what it has already read, so the test refreshes before looking for
    // another holder's change.
    b.Refresh();
    EXPECT_EQ(1, b.GetInt("adapter.x.disabled", 0));
    // Setting an empty value removes the key; afterwards Get returns no value instead of an empty
    // string.
    b.Set("adapter.x.disabled", "");
    a.Refresh();
    EXPECT_FALSE(a.Get("adapter.x.disabled").has_value());
    b.Set("radio.hardware_off", "1");
    // A new holder reads the existing log while it is constructed, so no Refresh is needed here.
    SharedState late(path);
    EXPECT_TRUE(late.GetBool("radio.hardware_off", false));
    std::remove(path.c_str());
}

// Returns -1 when the file cannot be opened, which keeps a missing file apart from an empty one.
long FileSize(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return -1;
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    std::fclose(file);
    return size;
}

// Stands in for the lock that processes sharing one state file take.
class SharedMutexLock : public StateFileLock {
public:
    // Keeps a reference, so the mutex must outlive the state object that owns this lock.
    explicit SharedMutexLock(std::mutex& mutex) : mutex_(mutex) {}
    void Lock() override { mutex_.lock(); }
    void Unlock() override { mutex_.unlock(); }

private:
    std::mutex& mutex_;
};

TEST(SharedState, LogStaysBoundedAndHoldersFollowItsSnapshots) {
    constexpr size_t kLimit = 512;
    // Slack for one more line, because the file may pass the limit by the line just written before
    // it is cut down.
    constexpr long kLongestLine = 64;
    std::string path = TempStatePath("sim-shared-bounded");
    SharedState writer(path, nullptr, kLimit);
    SharedState reader(path);
    writer.SetInt("adapter.x.disabled", 1);
    writer.Set("wps.hw_button", "1");
    reader.Refresh();
    ASSERT_EQ(1, reader.GetInt("wps.hw_button", 0));
    // The reader has already seen this key with the value 1. It must lose the key even if the log
    // is rewritten before its next refresh and the removal is no longer there to read.
    writer.Set("wps.hw_button", "");
    long largest = 0;
    // Lines such as network.n.signal=499 take about 21 bytes, so 500 of them would fill some 10000
    // bytes if the log just grew. With a limit of 512 it has to be rewritten many times.
    for (int i = 0; i < 500; ++i) {
        writer.SetInt("network.n.signal", i);
        largest = std::max(largest, FileSize(path));
        if (i % 7 == 0) { // a holder that looks now and then follows every snapshot
            reader.Refresh();
            ASSERT_EQ(i, reader.GetInt("network.n.signal", -1)) << i;
        }
    }
    EXPECT_LE(largest, static_cast<long>(kLimit) + kLongestLine);
    SharedState late(path);
    for (SharedState* holder : {&reader, &late}) {
        holder->Refresh();
        EXPECT_EQ(499, holder->GetInt("network.n.signal", -1));
        // Written once before the loop, so this value survives only if the rewritten log carries
        // over keys that have not changed recently.
        EXPECT_EQ(1, holder->GetInt("adapter.x.disabled", 0));
        EXPECT_FALSE(holder->Get("wps.hw_button").has_value());
    }
    std::remove(path.c_str());
}

TEST(SharedState, WritersOfSeveralProcessesLoseNothing) {
    constexpr int kWriters = 4;
    constexpr int kKeys = 150;
    std::string path = TempStatePath("sim-shared-writers");
    std::mutex fileLock;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        // The writer number is captured by value because the loop goes on changing it. The path
        // and mutex are captured by reference, which holds because the threads are joined before
        // either goes out of scope.
        writers.emplace_back([&, w] {
            // Each thread has its own state object but locks the same mutex, as separate processes
            // would share one file lock. The small limit forces rewrites while others are writing,
            // which is when a key could get lost.
            SharedState state(path, std::make_unique<SharedMutexLock>(fileLock), 1024);
            for (int k = 0; k < kKeys; ++k) {
                state.SetInt("w" + std::to_string(w) + ".k" + std::to_string(k), k);
                state.SetInt("w" + std::to_string(w) + ".last", k); // rewritten: compactions happen
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    SharedState check(path);
    for (int w = 0; w < kWriters; ++w) {
        for (int k = 0; k < kKeys; ++k)
            ASSERT_EQ(k, check.GetInt("w" + std::to_string(w) + ".k" + std::to_string(k), -1))
                << w << " " << k;
        EXPECT_EQ(kKeys - 1, check.GetInt("w" + std::to_string(w) + ".last", -1)) << w;
    }
    std::remove(path.c_str());
}

TEST(SharedState, DeletingTheLogResetsEveryHolder) {
    std::string path = TempStatePath("sim-shared-deleted");
    SharedState a(path);
    SharedState b(path);
    a.SetInt("adapter.x.disabled", 1);
    b.Refresh();
    ASSERT_EQ(1, b.GetInt("adapter.x.disabled", 0));
    std::remove(path.c_str());
    b.Refresh();
    EXPECT_FALSE(b.Get("adapter.x.disabled").has_value());
    a.SetInt("radio.hardware_off", 1);
    b.Refresh();
    EXPECT_EQ(1, b.GetInt("radio.hardware_off", 0));
    // Holder a was not refreshed. Its own SetInt must have noticed that the log was gone and
    // dropped the old key, or it would bring back state that everyone else has forgotten.
    EXPECT_FALSE(a.Get("adapter.x.disabled").has_value());
    std::remove(path.c_str());
}

TEST(SharedState, MalformedLinesAreSkipped) {
    std::string path = TempStatePath("sim-shared-bad");
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    const char kText[] = "=nokey\nno equals\nsignal=40\nsignal=notanumber\ngood=1\npartial=";
    std::fwrite(kText, 1, sizeof kText - 1, file);
    std::fclose(file);
    SharedState s(path);
    // The later line replaces signal=40 although its value is no number, so GetInt falls back to
    // the given default of 7 and not to 40.
    EXPECT_EQ(7, s.GetInt("signal", 7));
    EXPECT_EQ(1, s.GetInt("good", 0));
    EXPECT_FALSE(s.Get("partial").has_value()); // not yet ended by a line break
    std::remove(path.c_str());
}

TEST(ProfileStore, ProfilesOutliveTheirWriter) {
    std::string path = TempStatePath("sim-shared-profiles");
    {
        // The inner scope destroys the first store and its state, so what the second pair finds
        // can only come from the file.
        SharedState shared(path);
        ProfileStore store(shared);
        store.Put({"Home", "HomeNet-AES", true, {1, 2, 3}});
        // The name contains an equals sign and a line break, both of which have a meaning in the
        // log format. It has to come back unchanged and must not break the lines around it.
        store.Put({"Cafe=1\n", "CafeFree", false, {}});
        store.Put({"Old", "OldHome", true, {9}});
        EXPECT_TRUE(store.Delete("Old"));
        EXPECT_FALSE(store.Delete("Old"));
    }
    SharedState shared(path);
    ProfileStore store(shared);
    std::vector<WlanProfile> list = store.List();
    ASSERT_EQ(2u, list.size());
    auto home = store.Get("Home");
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ("HomeNet-AES", home->ssid);
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), home->record);
    auto cafe = store.Get("Cafe=1\n");
    ASSERT_TRUE(cafe.has_value());
    EXPECT_FALSE(cafe->infrastructure);
    store.DeleteAll();
    EXPECT_TRUE(store.List().empty());
    std::remove(path.c_str());
}

} // namespace
