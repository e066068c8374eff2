// The program's language table, loaded from the language file beside the program.
#include "current/engine/runtime/globals.h"
#include "current/skin/skin_language_table.h"

#include <windows.h>

namespace {

// The system reads through a 512-byte buffer.
constexpr DWORD kTextBufferSize = 512;

class ProfileIniReader : public LanguageIniReader {
public:
    std::string ReadText(const std::string& section, const std::string& key,
                         const std::string& path) const override {
        char buffer[kTextBufferSize] = {};
        GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer, kTextBufferSize, path.c_str());
        buffer[kTextBufferSize - 1] = '\0';
        return buffer;
    }
};

std::string ProgramPath() {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length < MAX_PATH ? length : 0);
}

} // namespace

// The last of the program's global objects to be constructed, the first destroyed.
SV_CONSTRUCT_LAST SkinLanguageTable g_SkinLanguageTable(ProgramPath(), ProfileIniReader());
