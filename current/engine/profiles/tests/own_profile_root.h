// For tests: a registry key of the test program's own under HKCU\Software\SvTest, named after the
// test and the process, where the profile store keeps its values instead of the machine's key.
#pragma once

#include "current/engine/profiles/profile_store_keys.h"
#include "platform/win/registry_key.h"

#include <windows.h>

#include <string>

class OwnProfileRoot {
public:
    explicit OwnProfileRoot(const std::string& name)
        : m_path("Software\\SvTest\\" + name + "-" + std::to_string(GetCurrentProcessId())) {}

    // Empties the key and points the profile store at it; false when it cannot be made.
    bool Reset() {
        m_key.Close();
        sv::win::RegistryKey::DeleteTree(HKEY_CURRENT_USER, m_path);
        m_key = sv::win::RegistryKey::Create(HKEY_CURRENT_USER, m_path, KEY_ALL_ACCESS);
        if (!m_key.IsOpen())
            return false;
        SetProfileStoreRoot(m_key.Get());
        return true;
    }
    void Close() { m_key.Close(); }
    // Removes the key, and the tests' common parent once nothing else is left in it.
    void Remove() {
        m_key.Close();
        sv::win::RegistryKey::DeleteTree(HKEY_CURRENT_USER, m_path);
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\SvTest");
    }

private:
    std::string m_path;
    sv::win::RegistryKey m_key;
};
