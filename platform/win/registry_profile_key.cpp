#include "platform/win/registry_profile_key.h"

bool RegistryProfileKey::ReadValue(const char* name, uint8_t* buffer, size_t capacity, size_t* length) {
    DWORD size = DWORD(capacity);
    const LONG rc = RegQueryValueExA(m_key, name, nullptr, nullptr, buffer, &size);
    if (rc != ERROR_SUCCESS && rc != ERROR_MORE_DATA) {
        return false;
    }
    *length = size;
    return true;
}

bool RegistryProfileKey::WriteValue(const char* name, const uint8_t* data, size_t length) {
    return RegSetValueExA(m_key, name, 0, REG_BINARY, data, DWORD(length)) == ERROR_SUCCESS;
}

void RegistryProfileKey::DeleteValue(const char* name) {
    RegDeleteValueA(m_key, name);
}

void RegistryProfileKey::Flush() {
    RegFlushKey(m_key);
}

bool RegistryProfileKey::ValueNames(std::vector<std::string>* names) {
    names->clear();
    std::vector<char> name(16384); // the longest value name the registry allows, and its zero
    for (DWORD index = 0;; ++index) {
        DWORD length = DWORD(name.size());
        const LONG rc = RegEnumValueA(m_key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS)
            return true;
        if (rc != ERROR_SUCCESS)
            return false;
        names->emplace_back(name.data(), length);
    }
}
