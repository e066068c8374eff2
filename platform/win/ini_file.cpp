/*
 * Reads and writes an INI file through the Windows profile functions. All reads go through
 * ReadRaw, which enlarges its buffer until the text fits or the limit is reached; the name lists
 * are then split at their zeros. Nothing is kept in the object except the path, so each call asks
 * the system again.
 */
#include "platform/win/ini_file.h"

#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace sv::win {

namespace {

// Splits at zero characters and skips empty items: "a", zero, "bc", zero gives "a" and "bc". A
// last item without a zero is kept too.
std::vector<std::string> SplitZeroList(const std::string& raw) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start < raw.size()) {
        size_t end = raw.find('\0', start);
        if (end == std::string::npos)
            end = raw.size();
        if (end > start)
            items.push_back(raw.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

} // namespace

IniFile::~IniFile() {
    // With all three names null, the call flushes the cached file instead of writing a value.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_path.c_str());
}

std::string IniFile::ReadRaw(const char* section, const char* key, const char* defaultValue,
                             bool list) const {
    std::string buffer(256, '\0');
    for (;;) {
        DWORD size = static_cast<DWORD>(buffer.size());
        DWORD got = GetPrivateProfileStringA(section, key, defaultValue, buffer.data(), size, m_path.c_str());
        // A full buffer reports size - 1 (value) or size - 2 (list); it may have been cut.
        DWORD fullMark = list ? size - 2 : size - 1;
        // With 256 characters, a value result of 255 or a list result of 254 means a retry with
        // 512. Doubling ends at 65536, where the text is returned even if it was cut.
        if (got < fullMark || buffer.size() >= kMaxValueChars) {
            buffer.resize(got < size ? got : size - 1);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string IniFile::ReadString(const char* section, const char* key, const char* defaultValue) const {
    return ReadRaw(section, key, defaultValue ? defaultValue : "", false);
}

int IniFile::ReadInteger(const char* section, const char* key, int defaultValue) const {
    std::string text = ReadString(section, key, "");
    if (text.empty())
        return defaultValue;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // Text that does not start with a number, or a number outside int, gives the default. Trailing
    // text is ignored: "12abc" reads as 12.
    if (end == text.c_str() || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return defaultValue;
    return static_cast<int>(value);
}

bool IniFile::WriteString(const char* section, const char* key, const std::string& value) {
    return WritePrivateProfileStringA(section, key, value.c_str(), m_path.c_str()) != FALSE;
}

bool IniFile::WriteInteger(const char* section, const char* key, int value) {
    return WriteString(section, key, std::to_string(value));
}

bool IniFile::DeleteKey(const char* section, const char* key) {
    // A null value removes the key itself, unlike writing an empty string.
    return WritePrivateProfileStringA(section, key, nullptr, m_path.c_str()) != FALSE;
}

bool IniFile::EraseSection(const char* section) {
    // A null key removes the whole section with its keys.
    return WritePrivateProfileStringA(section, nullptr, nullptr, m_path.c_str()) != FALSE;
}

std::vector<std::string> IniFile::SectionNames() const {
    // A null section asks for all section names; in KeyNames a null key asks for the section's
    // keys.
    return SplitZeroList(ReadRaw(nullptr, nullptr, "", true));
}

std::vector<std::string> IniFile::KeyNames(const char* section) const {
    return SplitZeroList(ReadRaw(section, nullptr, "", true));
}

} // namespace sv::win
