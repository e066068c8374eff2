#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "sim/world/profile_store.h"
#include "sim/world/shared_state.h"

namespace {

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
    b.Refresh();
    EXPECT_EQ(1, b.GetInt("adapter.x.disabled", 0));
    b.Set("adapter.x.disabled", "");
    a.Refresh();
    EXPECT_FALSE(a.Get("adapter.x.disabled").has_value());
    b.Set("radio.hardware_off", "1");
    SharedState late(path);
    EXPECT_TRUE(late.GetBool("radio.hardware_off", false));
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
    EXPECT_EQ(7, s.GetInt("signal", 7));
    EXPECT_EQ(1, s.GetInt("good", 0));
    EXPECT_FALSE(s.Get("partial").has_value()); // not yet ended by a line break
    std::remove(path.c_str());
}

TEST(ProfileStore, ProfilesOutliveTheirWriter) {
    std::string path = TempStatePath("sim-shared-profiles");
    {
        SharedState shared(path);
        ProfileStore store(shared);
        store.Put({"Home", "HomeNet-AES", true, {1, 2, 3}});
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
