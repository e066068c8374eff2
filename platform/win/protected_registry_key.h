// Keys that hold secrets in the clear (stored profiles with keys and passwords): created with an
// access list of SYSTEM and Administrators only.
#pragma once

#include "platform/win/registry_key.h"

#include <windows.h>

#include <string>

namespace sv::win {

// Opens an existing key for reading and writing and gives it the protected access list (a key
// made before with another list gets it too); a closed key when `path` does not exist.
RegistryKey OpenProtectedRegistryKey(HKEY root, const std::string& path);
// The same, creating `parent`\`sub` (and `parent` when missing) with the protected access list
// when it does not exist yet.
RegistryKey CreateProtectedRegistryKey(HKEY root, const std::string& parent, const std::string& sub);

} // namespace sv::win
