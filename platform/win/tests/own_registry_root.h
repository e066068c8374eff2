// For tests: a registry key of the test program's own under HKCU\Software\SvTest, named after the
// test and the process, that a store keeps its values in instead of the machine's key.
#pragma once

#include "platform/win/registry_key.h"

#include <windows.h>

#include <string>

class OwnRegistryRoot {
public:
    // `pointStoreAt` moves the store under test to a root key.
    OwnRegistryRoot(const std::string& name, void (*pointStoreAt)(HKEY))
        : m_path("Software\\SvTest\\" + name + "-" + std::to_string(GetCurrentProcessId())),
          m_pointStoreAt(pointStoreAt) {}

    // Empties the key and points the store at it; false when it cannot be made.
    bool Reset() {
        m_key.Close();
        sv::win::RegistryKey::DeleteTree(HKEY_CURRENT_USER, m_path);
        m_key = sv::win::RegistryKey::Create(HKEY_CURRENT_USER, m_path, KEY_ALL_ACCESS);
        if (!m_key.IsOpen())
            return false;
        m_pointStoreAt(m_key.Get());
        return true;
    }
    HKEY Get() const { return m_key.Get(); }
    void Close() { m_key.Close(); }
    // Removes the key, and the tests' common parent once nothing else is left in it.
    void Remove() {
        m_key.Close();
        sv::win::RegistryKey::DeleteTree(HKEY_CURRENT_USER, m_path);
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\SvTest");
    }

private:
    std::string m_path;
    void (*m_pointStoreAt)(HKEY);
    sv::win::RegistryKey m_key;
};
