// An INI file (ANSI, through the profile API). Reads are bounded; a missing file or key
// gives the default.
#pragma once

#include <string>
#include <vector>

namespace sv::win {

class IniFile {
public:
    static constexpr unsigned kMaxValueChars = 64 * 1024;

    explicit IniFile(std::string path) : m_path(std::move(path)) {}
    // Flushes the profile cache so other readers see what was written.
    ~IniFile();

    const std::string& Path() const { return m_path; }

    std::string ReadString(const char* section, const char* key, const char* defaultValue = "") const;
    int ReadInteger(const char* section, const char* key, int defaultValue) const;
    bool WriteString(const char* section, const char* key, const std::string& value);
    bool WriteInteger(const char* section, const char* key, int value);
    bool DeleteKey(const char* section, const char* key);
    bool EraseSection(const char* section);

    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(const char* section) const;

private:
    // Reads a value or a double-zero-terminated list, growing the buffer up to the limit.
    std::string ReadRaw(const char* section, const char* key, const char* defaultValue, bool list) const;

    std::string m_path;
};

} // namespace sv::win
