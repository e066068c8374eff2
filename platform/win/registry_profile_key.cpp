/*
 * Adapts a borrowed registry handle to the ProfileValueKey interface, handling values as raw
 * bytes. Single values go through ReadValue and WriteValue, while ReadAllValues gathers names and
 * data in one enumeration. Nothing here closes the handle, so it must stay open while the object
 * is in use.
 */
#include "platform/win/registry_profile_key.h"

#include "common/secure_wipe.h"

#include <algorithm>

bool RegistryProfileKey::ReadValue(const char* name, uint8_t* buffer, size_t capacity, size_t* length) {
    DWORD size = DWORD(capacity);
    const LONG rc = RegQueryValueExA(m_key, name, nullptr, nullptr, buffer, &size);
    // ERROR_MORE_DATA also returns true, with `length` set to the size needed: a 40-byte value
    // read with a capacity of 16 gives 40, so callers must compare `length` with `capacity`.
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

bool RegistryProfileKey::ReadAllValues(std::vector<NamedValue>* values) {
    values->clear();
    DWORD count = 0, longestName = 0, longestData = 0;
    if (RegQueryInfoKeyA(m_key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                         &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return false;
    // The reported name length leaves out the terminator, hence the extra character.
    std::vector<char> name(size_t(longestName) + 1);
    std::vector<uint8_t> data(std::max<DWORD>(longestData, 1));
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = DWORD(name.size());
        DWORD dataLength = DWORD(data.size());
        const LONG rc =
            RegEnumValueA(m_key, index, name.data(), &nameLength, nullptr, nullptr, data.data(), &dataLength);
        if (rc == ERROR_NO_MORE_ITEMS)
            break;
        if (rc != ERROR_SUCCESS) {
            // A value that grew or appeared meanwhile: the caller reads value by value instead.
            values->clear();
            return false;
        }
        values->push_back({std::string(name.data(), nameLength), {data.begin(), data.begin() + dataLength}});
    }
    // The scratch buffer still holds value bytes here; the copies in `values` belong to the
    // caller.
    WipeSecretBytes(data.data(), data.size());
    return true;
}
