// The EasyConfig settings as the installation sets them: keys of the settings INI's UI section.
#pragma once

#include <string>

// The destination text as written (default "255.255.255.255"); check it with
// ParseEzConfigDestination before use.
std::string ReadEzConfigDestinationText();
// The shared text of the temporary link key: the setting when well formed, else the shipped one.
std::string ReadEzConfigLinkText();
