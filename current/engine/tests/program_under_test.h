// The program the process tests start: its path (as Wine sees it), the folder that holds it and
// the registry subkey it uses, named after that folder.
#pragma once

#include <string>

inline std::string ProgramPath() {
    std::string path = std::string("Z:") + SV_SHELL_EXE;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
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
