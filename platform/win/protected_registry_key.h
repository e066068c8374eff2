// Keys that hold secrets in the clear (stored profiles with keys and passwords): created with an
// access list of SYSTEM and Administrators only.
#pragma once

#include "platform/win/registry_key.h"

#include <windows.h>

#include <string>

namespace sv::win {

// Opens `parent`\`sub` below `root`, creating it (and `parent` when missing) with the protected
// access list when it does not exist yet. An existing key keeps its access list.
RegistryKey CreateProtectedRegistryKey(HKEY root, const std::string& parent, const std::string& sub);

} // namespace sv::win
