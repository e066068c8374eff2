/*
 * Derives folder names from backslash positions in a path.
 */
#include "current/engine/runtime/program_folder.h"

#include <windows.h>

std::string GetProgramFolder() {
    char path[512] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path - 1);
    std::string full(path, length);
    size_t slash = full.rfind('\\');
    return slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
}

std::string LastFolderName(const std::string& folder) {
    size_t last = folder.rfind('\\');
    if (last == std::string::npos || last == 0)
        return std::string();
    // "C:\a\b\" has its last backslash at 6 and the one before at 4, so one character from 5 is
    // returned. The guard above keeps last - 1 from wrapping round.
    size_t before = folder.rfind('\\', last - 1);
    size_t start = before == std::string::npos ? 0 : before + 1;
    return folder.substr(start, last - start);
}
