// The shared state's lock between holders that each open the state file on their own, as
// processes do: writers spelling the path differently lose nothing while the log is
// compacted under them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "sim/env/sim_env.h"

namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return char(toupper(c)); });
    return text;
}

// Windows accepts either separator, so the result still names the same file.
std::string Slashed(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

TEST(SimStateLock, HoldersOfOneFileLoseNoWrites) {
    constexpr int kWriters = 4;
    constexpr int kKeys = 100;
    // The threads make 800 writes between them, and the keys alone come to over 4000 bytes, so a
    // limit this low is passed again and again during the run.
    constexpr size_t kCompactBytes = 1024;
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "sim_env_tests-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string file = folder + "\\state.log";
    // All four must lead to the same mutex name; if one did not, its writer would work on the file
    // unprotected.
    const std::string spellings[] = {file, Upper(file), Slashed(file), Upper(Slashed(file))};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        // The index is copied because the loop changes it; the rest is captured by reference and
        // outlives the threads, which are joined below.
        writers.emplace_back([&, w] {
            const std::string& path = spellings[w % std::size(spellings)];
            SharedState state(path, SimStateLock(path), kCompactBytes);
            for (int k = 0; k < kKeys; ++k) {
                state.SetInt("w" + std::to_string(w) + ".k" + std::to_string(k), k);
                // Overwritten 100 times, this key leaves outdated entries for compaction to drop,
                // and 99 must survive.
                state.SetInt("w" + std::to_string(w) + ".last", k);
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    SharedState check(file, SimStateLock(file));
    for (int w = 0; w < kWriters; ++w) {
        // The default of -1 is a value no writer stores, so it can only mean a lost key.
        for (int k = 0; k < kKeys; ++k)
            ASSERT_EQ(k, check.GetInt("w" + std::to_string(w) + ".k" + std::to_string(k), -1))
                << w << " " << k;
        EXPECT_EQ(kKeys - 1, check.GetInt("w" + std::to_string(w) + ".last", -1)) << w;
    }
    // The file goes first, since RemoveDirectoryA refuses a folder that is not empty.
    DeleteFileA(file.c_str());
    RemoveDirectoryA(folder.c_str());
}

} // namespace
