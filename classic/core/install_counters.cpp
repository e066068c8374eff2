/*
 * Counts installations and clears old profile values when the count has moved on.
 * CheckInstallation first raises the install count if the first-time flag is set, then compares it
 * with the back count, so a new installation is cleaned up in the same run. Copying the count at
 * the end keeps later runs from cleaning again.
 */
#include "classic/core/install_counters.h"

#include <climits>

namespace {

constexpr const char* kTestValue = "TestUserlimit";
constexpr const char* kTestText = "Test";
constexpr const char* kFirstTimeValue = "FirstTime";
constexpr const char* kInstallCountValue = "InstallCount";
constexpr const char* kBackCountValue = "BackCount";

// The decimal value of a text of digits; nothing for anything else or for an overflow.
std::optional<long long> DecimalValue(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so value can't outgrow long long: 2147483647 passes,
        // 2147483648 gives nothing.
        if (value > INT_MAX)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::string NextInstallCount(const std::optional<std::string>& current) {
    // The sum is a long long, so 2147483647 becomes "2147483648"; the next call rejects that text
    // and restarts at "1".
    long long value = current ? DecimalValue(*current).value_or(0) : 0;
    return std::to_string(value + 1);
}

void CheckInstallation(InstallRegistry& registry) {
    // Whether the user may write the machine's keys; the answer changes nothing further.
    registry.WriteText(kWakeKey, kTestValue, kTestText);
    if (registry.ReadText(kWakeKey, kTestValue) == std::optional<std::string>(kTestText))
        registry.DeleteValue(kWakeKey, kTestValue);

    for (const char* key : {kStoreBackupKey, kStoreKey, kBackCountKey, kInstallCountKey})
        registry.EnsureKey(key);

    if (registry.ReadText(kWakeKey, kFirstTimeValue) == std::optional<std::string>("1")) {
        registry.WriteText(kWakeKey, kFirstTimeValue, "0");
        registry.WriteText(kInstallCountKey, kInstallCountValue,
                           NextInstallCount(registry.ReadText(kInstallCountKey, kInstallCountValue)));
    }

    // Missing counts read as empty texts, so two missing ones are equal and nothing is deleted.
    std::string backCount = registry.ReadText(kBackCountKey, kBackCountValue).value_or("");
    std::string installCount = registry.ReadText(kInstallCountKey, kInstallCountValue).value_or("");
    if (backCount == installCount)
        return;
    for (int i = 0; i < kCleanedProfileValues; ++i)
        registry.DeleteValue(kStoreKey, "Profile" + std::to_string(i));
    // Written after the deletions, so a run cut short among them repeats the clean-up next time.
    registry.WriteText(kBackCountKey, kBackCountValue, installCount);
}
