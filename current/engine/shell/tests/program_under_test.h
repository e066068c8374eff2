// The program the process tests start: its path (as Wine sees it), the folder that holds it, the
// registry subkey it uses (named after that folder) and the values under it.
#pragma once

#include <windows.h>

#include <string>

inline std::string ProgramPath() {
    std::string path = std::string("Z:") + SV_SHELL_EXE;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// The folder that holds the program, with its closing backslash.
inline std::string ProgramFolderPath() {
    std::string path = ProgramPath();
    return path.substr(0, path.rfind('\\') + 1);
}

inline std::string ProgramFolderName() {
    std::string path = ProgramPath();
    size_t last = path.rfind('\\');
    size_t before = path.rfind('\\', last - 1);
    return path.substr(before + 1, last - before - 1);
}

inline std::string ProgramKey() {
    return "Software\\SvWLan\\" + ProgramFolderName();
}

// A text value under the program's subkey; "(no key)" when the subkey is missing.
inline std::string ReadProgramValue(const char* name) {
    char data[512] = {};
    DWORD size = sizeof data - 1;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, ProgramKey().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "(no key)";
    RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    return data;
}
