#include "current/engine/runtime/ini_file_reader.h"

#include <windows.h>

#include <cstring>

namespace {

// The buffer every read fills. Each thread has its own, so a worker's read never overwrites
// the text the window thread has not copied yet.
thread_local char g_iniResult[kIniResultSize];

} // namespace

void IniFileReader::SetFileName(const char* path) {
    std::memset(m_path, 0, sizeof m_path);
    if (path && std::strlen(path) < sizeof m_path)
        std::strcpy(m_path, path);
}

const char* IniFileReader::ReadString(const char* section, const char* key, const char* defaultText) {
    std::memset(g_iniResult, 0, sizeof g_iniResult);
    if (!m_path[0]) {
        std::strncpy(g_iniResult, defaultText ? defaultText : "", sizeof g_iniResult - 1);
        return g_iniResult;
    }
    GetPrivateProfileStringA(section, key, defaultText ? defaultText : "", g_iniResult, sizeof g_iniResult,
                             m_path);
    return g_iniResult;
}

std::string ReadIniText(const std::string& file, const char* section, const char* key,
                        const char* defaultText) {
    IniFileReader reader;
    reader.SetFileName(file.c_str());
    return reader.ReadString(section, key, defaultText);
}
