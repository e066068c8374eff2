// The start's registry housekeeping over an in-memory registry.
#include "classic/core/install_counters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs the start's housekeeping against maps instead of the real registry. Tests seed values
// directly, call CheckInstallation once and read the outcome back through Value. Values live under
// "key|value" strings, and writes keeps a log in call order that deletion does not touch, so a
// value written and then removed can still be proved. Keys are recorded apart from values, and
// only by EnsureKey.
class FakeRegistry : public InstallRegistry {
public:
    void EnsureKey(const std::string& key) override { keys.insert(key); }
    std::optional<std::string> ReadText(const std::string& key, const std::string& value) override {
        auto found = values.find(key + "|" + value);
        // No value and an empty value are different answers: nullopt here, an empty string for a
        // stored empty text.
        if (found == values.end())
            return std::nullopt;
        return found->second;
    }
    void WriteText(const std::string& key, const std::string& value, const std::string& text) override {
        values[key + "|" + value] = text;
        writes.push_back(key + "|" + value + "=" + text);
    }
    void DeleteValue(const std::string& key, const std::string& value) override {
        values.erase(key + "|" + value);
    }

    std::string Value(const std::string& key, const std::string& value) {
        // The marker lets a test compare an absent value as plain text, which an empty string
        // could not tell from a stored empty one.
        return ReadText(key, value).value_or("(missing)");
    }

    std::set<std::string> keys;
    std::map<std::string, std::string> values;
    std::vector<std::string> writes;
};

// Only a text made wholly of digits that fits the number range is counted up. "7 " with its
// trailing space, "-3" and the too large "99999999999" all restart at "1", just like a missing
// value.
TEST(InstallCountersTest, NextCount) {
    struct Case {
        std::optional<std::string> current;
        const char* next;
    } cases[] = {
        {std::nullopt, "1"},      {std::string(""), "1"},
        {std::string("7"), "8"},  {std::string("0"), "1"},
        {std::string("x7"), "1"}, {std::string("7 "), "1"},
        {std::string("-3"), "1"}, {std::string("99999999999"), "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextInstallCount(c.current), c.next) << c.current.value_or("(missing)");
}

TEST(InstallCountersTest, WriteTestLeavesNoValueAndKeysExist) {
    FakeRegistry registry;
    CheckInstallation(registry);
    // The value is gone at the end, so only the write log can show that it was ever written; it
    // must also be the very first write.
    EXPECT_EQ(registry.Value(kWakeKey, "TestUserlimit"), "(missing)");
    ASSERT_FALSE(registry.writes.empty());
    EXPECT_EQ(registry.writes.front(), std::string(kWakeKey) + "|TestUserlimit=Test");
    // WriteText does not add to keys, so each of these must have come from an EnsureKey call.
    for (const char* key : {kStoreBackupKey, kStoreKey, kBackCountKey, kInstallCountKey})
        EXPECT_EQ(registry.keys.count(key), 1u) << key;
}

// FirstTime "1" raises the install count once and is then set to "0", so the next start does not
// count again: "7" becomes "8". With "0" already there the count stays "7".
TEST(InstallCountersTest, FirstStartAfterInstallation) {
    struct Case {
        const char* firstTime;
        std::optional<std::string> installCount;
        const char* expectedCount;
        const char* expectedFirstTime;
    } cases[] = {
        {"1", std::nullopt, "1", "0"},
        {"1", std::string("7"), "8", "0"},
        {"1", std::string("seven"), "1", "0"},
        {"0", std::string("7"), "7", "0"},
    };
    for (const Case& c : cases) {
        FakeRegistry registry;
        registry.values[std::string(kWakeKey) + "|FirstTime"] = c.firstTime;
        if (c.installCount)
            registry.values[std::string(kInstallCountKey) + "|InstallCount"] = *c.installCount;
        CheckInstallation(registry);
        EXPECT_EQ(registry.Value(kInstallCountKey, "InstallCount"), c.expectedCount) << c.firstTime;
        EXPECT_EQ(registry.Value(kWakeKey, "FirstTime"), c.expectedFirstTime);
        // The clean-up then brings BackCount in step.
        EXPECT_EQ(registry.Value(kBackCountKey, "BackCount"), c.expectedCount);
    }
}

// Counts 3 and 2 differ, which sets off the clean-up. It covers Profile0 to Profile999 directly
// under the store key; Profile1000 and the same value name in the \0000 subkey must survive.
// BackCount then takes the value 3, so the next start finds equal counts.
TEST(InstallCountersTest, ReinstallDeletesOnlyTheRootProfileValues) {
    FakeRegistry registry;
    registry.values[std::string(kInstallCountKey) + "|InstallCount"] = "3";
    registry.values[std::string(kBackCountKey) + "|BackCount"] = "2";
    registry.values[std::string(kStoreKey) + "|Profile0"] = "a";
    registry.values[std::string(kStoreKey) + "|Profile999"] = "b";
    registry.values[std::string(kStoreKey) + "|Profile1000"] = "c";
    registry.values[std::string(kStoreKey) + "\\0000|Profile0"] = "d";
    CheckInstallation(registry);
    EXPECT_EQ(registry.Value(kStoreKey, "Profile0"), "(missing)");
    EXPECT_EQ(registry.Value(kStoreKey, "Profile999"), "(missing)");
    EXPECT_EQ(registry.Value(kStoreKey, "Profile1000"), "c");
    EXPECT_EQ(registry.Value(std::string(kStoreKey) + "\\0000", "Profile0"), "d");
    EXPECT_EQ(registry.Value(kBackCountKey, "BackCount"), "3");
}

TEST(InstallCountersTest, EqualCountsDeleteNothing) {
    FakeRegistry registry;
    registry.values[std::string(kInstallCountKey) + "|InstallCount"] = "3";
    registry.values[std::string(kBackCountKey) + "|BackCount"] = "3";
    registry.values[std::string(kStoreKey) + "|Profile0"] = "a";
    CheckInstallation(registry);
    EXPECT_EQ(registry.Value(kStoreKey, "Profile0"), "a");
    // Seeded values bypass the log, so a size of one proves that neither count was rewritten.
    EXPECT_EQ(registry.writes.size(), 1u); // the write test only
}

} // namespace
