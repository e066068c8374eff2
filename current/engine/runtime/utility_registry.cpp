/*
 * Reads and writes text values under HKEY_LOCAL_MACHINE. For the program's own key both directions
 * try the subkey of the install folder first and fall back to the key itself; any other key is
 * used directly.
 */
#include "current/engine/runtime/utility_registry.h"

#include "current/engine/runtime/globals.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// True means the value exists, even when it is not text, and that ends the caller's search. False
// leaves buffer and *read untouched.
bool ReadText(const std::string& keyPath, const char* valueName, char* buffer, DWORD capacity, DWORD* read) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    // One byte more than the caller's buffer, so a value that fills it exactly is still read
    // (and then cut by one byte to make room for the terminator).
    std::vector<char> data(capacity + 1, '\0');
    DWORD type = REG_NONE;
    // With a capacity of 100, up to 101 bytes are accepted; a longer value makes the query fail
    // and counts as not found.
    DWORD bytes = capacity + 1;
    LONG status =
        RegQueryValueExA(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &bytes);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return false;
    buffer[0] = '\0';
    *read = 0;
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return true; // found, but not text: an empty text
    // Registry text may be stored without a terminator, so the search stops at the bytes received.
    size_t length = strnlen(data.data(), bytes);
    // With a capacity of 100, a text of 100 characters is cut to 99 and *read becomes 100.
    if (length > capacity - 1)
        length = capacity - 1;
    std::memcpy(buffer, data.data(), length);
    buffer[length] = '\0';
    *read = static_cast<DWORD>(length + 1);
    return true;
}

bool WriteText(const std::string& keyPath, const char* valueName, const char* text) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return false;
    LONG status = RegSetValueExA(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                                 static_cast<DWORD>(std::strlen(text) + 1));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool IsUtilityKey(const char* subKey) {
    // The comparison is case-sensitive; another spelling skips the subkey.
    return std::strcmp(subKey, kUtilityRegKey) == 0;
}

} // namespace

void ReadUtilityRegValue(const char* subKey, const char* valueName, char* buffer, DWORD* size) {
    // A size of 0 has to end here, because capacity - 1 would wrap round.
    if (!buffer || !size || *size == 0)
        return;
    DWORD capacity = *size;
    buffer[0] = '\0';
    *size = 0;
    if (IsUtilityKey(subKey) &&
        ReadText(std::string(subKey) + "\\" + g_installFolder, valueName, buffer, capacity, size))
        return;
    if (!ReadText(subKey, valueName, buffer, capacity, size))
        *size = 0;
}

void WriteUtilityRegValue(const char* subKey, const char* valueName, const char* text) {
    if (!subKey || !text)
        return;
    if (IsUtilityKey(subKey) && WriteText(std::string(subKey) + "\\" + g_installFolder, valueName, text))
        return;
    WriteText(subKey, valueName, text);
}
