/*
 * Carries out the registry interface on HKEY_LOCAL_MACHINE, opening the key anew in each call with
 * rights chosen for the task. Where a key can't be opened, a read gives nullopt, and a write or
 * delete does nothing; only EnsureKey creates one.
 */
#include "classic/shell/install_registry_win.h"

#include "platform/win/registry_key.h"

using sv::win::RegistryKey;

void MachineInstallRegistry::EnsureKey(const std::string& key) {
    if (!RegistryKey::Open(HKEY_LOCAL_MACHINE, key, KEY_QUERY_VALUE).IsOpen())
        RegistryKey::Create(HKEY_LOCAL_MACHINE, key, KEY_QUERY_VALUE);
}

std::optional<std::string> MachineInstallRegistry::ReadText(const std::string& key,
                                                            const std::string& value) {
    RegistryKey opened = RegistryKey::Open(HKEY_LOCAL_MACHINE, key, KEY_READ);
    if (!opened.IsOpen())
        return std::nullopt;
    return opened.ReadString(value.c_str());
}

void MachineInstallRegistry::WriteText(const std::string& key, const std::string& value,
                                       const std::string& text) {
    RegistryKey opened = RegistryKey::Open(HKEY_LOCAL_MACHINE, key, KEY_SET_VALUE);
    if (opened.IsOpen()) {
        opened.WriteString(value.c_str(), text);
        // Has the change written to disk now instead of at the system's next lazy flush.
        RegFlushKey(opened.Get());
    }
}

void MachineInstallRegistry::DeleteValue(const std::string& key, const std::string& value) {
    RegistryKey opened = RegistryKey::Open(HKEY_LOCAL_MACHINE, key, KEY_SET_VALUE);
    if (opened.IsOpen())
        opened.DeleteValue(value.c_str());
}
