// The start's registry housekeeping over the machine's registry (HKEY_LOCAL_MACHINE).
#pragma once

#include "classic/core/install_counters.h"

// Keeps no state between calls. WriteText and DeleteValue report no failure, so a caller that must
// know the outcome has to read the value back.
class MachineInstallRegistry : public InstallRegistry {
public:
    void EnsureKey(const std::string& key) override;
    std::optional<std::string> ReadText(const std::string& key, const std::string& value) override;
    void WriteText(const std::string& key, const std::string& value, const std::string& text) override;
    void DeleteValue(const std::string& key, const std::string& value) override;
};
