// The folder of the running program.
#pragma once

#include <string>

// The program file's full path cut after its last backslash (so it ends with one); empty when
// the path holds no backslash.
std::string GetProgramFolder();
// The part of a folder path between its last two backslashes ("C:\a\b\" gives "b").
std::string LastFolderName(const std::string& folder);
