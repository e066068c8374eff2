// ProfileValueKey over an open registry key (both clients keep their profile values this way).
#pragma once

#include "common/profile_value.h"

#include <windows.h>

class RegistryProfileKey : public ProfileValueKey {
public:
    explicit RegistryProfileKey(HKEY key) : m_key(key) {}

    bool ReadValue(const char* name, uint8_t* buffer, size_t capacity, size_t* length) override;
    bool WriteValue(const char* name, const uint8_t* data, size_t length) override;
    void DeleteValue(const char* name) override;
    void Flush() override;
    bool ReadAllValues(std::vector<NamedValue>* values) override;

private:
    HKEY m_key;
};
