/*
 * Wraps an HKEY in a move-only owner and adds typed, size-checked access to its values. Open and
 * Create turn the Win32 result into either an owned handle or a closed object that carries the
 * error code. The typed readers fetch raw bytes and type through Read and then apply their own
 * rules, while the writers hand the handle straight to the API and return its status. DeleteTree
 * works from a root and a path and needs no object.
 */
#include "platform/win/registry_key.h"

#include <cstring>

namespace sv::win {

// The source gives up its handle so that only one object closes it; its status stays as it was.
RegistryKey::RegistryKey(RegistryKey&& other) noexcept : m_key(other.m_key), m_status(other.m_status) {
    other.m_key = nullptr;
}

RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept {
    // Without this test a self-move would close the key and then clear the handle.
    if (this != &other) {
        Close();
        m_key = other.m_key;
        m_status = other.m_status;
        other.m_key = nullptr;
    }
    return *this;
}

RegistryKey RegistryKey::Open(HKEY root, const std::string& path, REGSAM access) {
    HKEY key = nullptr;
    LONG rc = RegOpenKeyExA(root, path.c_str(), 0, access, &key);
    return rc == ERROR_SUCCESS ? RegistryKey(key, rc) : RegistryKey(nullptr, rc);
}

RegistryKey RegistryKey::Create(HKEY root, const std::string& path, REGSAM access) {
    HKEY key = nullptr;
    LONG rc = RegCreateKeyExA(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key,
                              nullptr);
    return rc == ERROR_SUCCESS ? RegistryKey(key, rc) : RegistryKey(nullptr, rc);
}

// RegDeleteTree exists only from Windows Vista on: the subkeys go first, deepest first.
LONG RegistryKey::DeleteTree(HKEY root, const std::string& path) {
    HKEY key = nullptr;
    LONG rc = RegOpenKeyExA(root, path.c_str(), 0, KEY_READ | KEY_WRITE, &key);
    if (rc != ERROR_SUCCESS)
        return rc;
    char name[256]; // a key name has at most 255 characters
    for (;;) {
        DWORD length = sizeof name;
        // Index 0 is asked for on each pass because the subkey found there is deleted and the next
        // one moves up: with A and B, A goes first and B is then at index 0.
        rc = RegEnumKeyExA(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (rc != ERROR_SUCCESS)
            break;
        rc = DeleteTree(key, name);
        if (rc != ERROR_SUCCESS)
            break;
    }
    RegCloseKey(key);
    // Running out of subkeys is the success case; any other status goes back to the caller and
    // this key is kept.
    return rc == ERROR_NO_MORE_ITEMS ? RegDeleteKeyA(root, path.c_str()) : rc;
}

void RegistryKey::Close() {
    if (m_key)
        RegCloseKey(m_key);
    m_key = nullptr;
}

std::optional<std::vector<BYTE>> RegistryKey::Read(const char* name, DWORD* type, DWORD maxBytes) const {
    if (!m_key)
        return std::nullopt;
    DWORD size = 0;
    // The first call passes no buffer and gets only type and size, so an oversized value is
    // refused before memory is allocated for it.
    if (RegQueryValueExA(m_key, name, nullptr, type, nullptr, &size) != ERROR_SUCCESS || size > maxBytes)
        return std::nullopt;
    std::vector<BYTE> data(size);
    // The value may grow between the two calls; a second size mismatch reads as no value.
    if (RegQueryValueExA(m_key, name, nullptr, type, size ? data.data() : nullptr, &size) != ERROR_SUCCESS ||
        size > data.size())
        return std::nullopt;
    // A value that shrank between the calls is cut to what was read: 12 bytes allocated and 8 read
    // give a vector of 8.
    data.resize(size);
    return data;
}

std::optional<std::string> RegistryKey::ReadString(const char* name) const {
    DWORD type = 0;
    auto data = Read(name, &type, kMaxValueBytes);
    if (!data || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    const char* text = reinterpret_cast<const char*>(data->data());
    // Stops at the first NUL, so the stored terminator is left out: the 4 bytes of "abc" and its
    // NUL give 3 characters.
    return std::string(text, strnlen(text, data->size()));
}

std::optional<DWORD> RegistryKey::ReadDword(const char* name) const {
    DWORD type = 0;
    // The limit makes Read refuse values over 4 bytes; the size test below catches shorter ones.
    auto data = Read(name, &type, sizeof(DWORD));
    if (!data || type != REG_DWORD || data->size() != sizeof(DWORD))
        return std::nullopt;
    DWORD value;
    std::memcpy(&value, data->data(), sizeof value);
    return value;
}

std::optional<std::vector<BYTE>> RegistryKey::ReadBinary(const char* name, DWORD maxBytes) const {
    DWORD type = 0;
    return Read(name, &type, maxBytes);
}

bool RegistryKey::ReadExact(const char* name, void* out, DWORD size) const {
    DWORD type = 0;
    auto data = Read(name, &type, size);
    if (!data || type != REG_BINARY || data->size() != size)
        return false;
    std::memcpy(out, data->data(), size);
    return true;
}

LONG RegistryKey::WriteString(const char* name, const std::string& value) {
    return RegSetValueExA(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size() + 1));
}

LONG RegistryKey::WriteDword(const char* name, DWORD value) {
    return RegSetValueExA(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

LONG RegistryKey::WriteBinary(const char* name, const void* data, DWORD size) {
    return RegSetValueExA(m_key, name, 0, REG_BINARY, static_cast<const BYTE*>(data), size);
}

LONG RegistryKey::DeleteValue(const char* name) {
    return RegDeleteValueA(m_key, name);
}

std::vector<std::string> RegistryKey::SubKeyNames() const {
    std::vector<std::string> names;
    char name[256];
    for (DWORD index = 0; m_key; ++index) {
        // The call replaces the buffer size with the length of the name, so it must be set again
        // each time or a short name would leave too little room for the next.
        DWORD length = sizeof name;
        if (RegEnumKeyExA(m_key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, length);
    }
    return names;
}

std::vector<std::string> RegistryKey::ValueNames() const {
    std::vector<std::string> names;
    char name[16384];
    for (DWORD index = 0; m_key; ++index) {
        DWORD length = sizeof name;
        if (RegEnumValueA(m_key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, length);
    }
    return names;
}

} // namespace sv::win
