// For Wine tests: the program's registry values (HKLM "Software\SvWLan") kept in a subkey of the
// test process's own. The program reads and writes its folder's subkey first, so values one
// test program writes never reach another one reading the machine's key in parallel.
#pragma once

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/utility_registry.h"
#include "platform/win/registry_key.h"

#include <windows.h>

#include <string>

class OwnUtilitySubkey {
public:
    // Points the program's folder at "<name>-<process id>" and makes its subkey.
    explicit OwnUtilitySubkey(const std::string& name) : m_savedFolder(g_installFolder) {
        g_installFolder = name + "-" + std::to_string(GetCurrentProcessId());
        m_path = std::string(kUtilityRegKey) + "\\" + g_installFolder;
        sv::win::RegistryKey::Create(HKEY_LOCAL_MACHINE, m_path, KEY_ALL_ACCESS);
    }
    ~OwnUtilitySubkey() {
        sv::win::RegistryKey::DeleteTree(HKEY_LOCAL_MACHINE, m_path);
        g_installFolder = m_savedFolder;
    }
    OwnUtilitySubkey(const OwnUtilitySubkey&) = delete;
    OwnUtilitySubkey& operator=(const OwnUtilitySubkey&) = delete;

private:
    std::string m_savedFolder;
    std::string m_path;
};
