// An open registry key (ANSI), closed when the object goes. Reads are bounded and return no
// value rather than partial or untyped data.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace sv::win {

class RegistryKey {
public:
    static constexpr DWORD kMaxValueBytes = 1 << 20;

    RegistryKey() = default;
    ~RegistryKey() { Close(); }
    RegistryKey(RegistryKey&& other) noexcept;
    RegistryKey& operator=(RegistryKey&& other) noexcept;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // The key is not open on failure; Status() gives the Win32 error.
    static RegistryKey Open(HKEY root, const std::string& path, REGSAM access = KEY_READ);
    static RegistryKey Create(HKEY root, const std::string& path, REGSAM access = KEY_READ | KEY_WRITE);
    // Deletes a key with all its subkeys and values.
    static LONG DeleteTree(HKEY root, const std::string& path);

    bool IsOpen() const { return m_key != nullptr; }
    HKEY Get() const { return m_key; }
    LONG Status() const { return m_status; }
    void Close();

    // REG_SZ or REG_EXPAND_SZ (not expanded); an unterminated value is taken up to its end.
    std::optional<std::string> ReadString(const char* name) const;
    std::optional<DWORD> ReadDword(const char* name) const;
    // Any type; nothing when the value is larger than maxBytes.
    std::optional<std::vector<BYTE>> ReadBinary(const char* name, DWORD maxBytes = kMaxValueBytes) const;
    // Exactly `size` bytes of REG_BINARY, as fixed-layout records are stored.
    bool ReadExact(const char* name, void* out, DWORD size) const;

    LONG WriteString(const char* name, const std::string& value);
    LONG WriteDword(const char* name, DWORD value);
    LONG WriteBinary(const char* name, const void* data, DWORD size);
    LONG DeleteValue(const char* name);

    std::vector<std::string> SubKeyNames() const;
    std::vector<std::string> ValueNames() const;

private:
    explicit RegistryKey(HKEY key, LONG status) : m_key(key), m_status(status) {}
    std::optional<std::vector<BYTE>> Read(const char* name, DWORD* type, DWORD maxBytes) const;

    HKEY m_key = nullptr;
    LONG m_status = ERROR_INVALID_HANDLE;
};

} // namespace sv::win
