// The registry housekeeping of every start: the write test, the keys the program needs, the
// installation counter and the clean-up after a reinstall. The registry is reached through a
// small seam so the rules run natively.
#pragma once

#include <optional>
#include <string>

class InstallRegistry {
public:
    virtual ~InstallRegistry() = default;
    // Opens the key under HKEY_LOCAL_MACHINE, creating it when missing.
    virtual void EnsureKey(const std::string& key) = 0;
    // A text value; nothing when the key or the value is missing.
    virtual std::optional<std::string> ReadText(const std::string& key, const std::string& value) = 0;
    virtual void WriteText(const std::string& key, const std::string& value, const std::string& text) = 0;
    virtual void DeleteValue(const std::string& key, const std::string& value) = 0;
};

constexpr const char* kWakeKey = "SOFTWARE\\SvlWake";
constexpr const char* kStoreKey = "SOFTWARE\\HMX4100Pro";
constexpr const char* kStoreBackupKey = "SOFTWARE\\HMX4100Pro\\Backup";
constexpr const char* kBackCountKey = "SOFTWARE\\HMX4100Sta";
constexpr const char* kInstallCountKey = "SOFTWARE\\HMX4100UISta";
// The clean-up removes "Profile0" to "Profile999" directly under the store's root key.
constexpr int kCleanedProfileValues = 1000;

// The installation count after one more installation: a missing, empty or non-decimal text
// counts as 0.
std::string NextInstallCount(const std::optional<std::string>& current);

void CheckInstallation(InstallRegistry& registry);
