// Reads keys of an INI-style text file ("6405.ini", "String.ini", "AppSettings.ini").
#pragma once

#include <string>

constexpr int kIniPathSize = 255;
constexpr int kIniResultSize = 512;

class IniFileReader {
public:
    // Keeps at most kIniPathSize - 1 characters; a longer path is refused (reads then give the
    // default), never cut into another file's name.
    void SetFileName(const char* path);
    // The value (at most 511 characters) or the default, in a buffer of the calling thread's
    // own; copy it before that thread's next read.
    const char* ReadString(const char* section, const char* key, const char* defaultText);

private:
    char m_path[kIniPathSize] = {};
};

// One value of `file` as a string, or the default.
std::string ReadIniText(const std::string& file, const char* section, const char* key,
                        const char* defaultText);
