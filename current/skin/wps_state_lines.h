// The lines of the skinned WPS progress page: the session's state and the PIN in use.
#pragma once

#include <optional>
#include <string>

#include "svllib/svl_records.h" // WpsSessionState

// The state line (initial, survey, access point selected and message time-out have lines of their
// own; every other state is the protocol exchange); apName is the access point the session talks to, when it
// gave one.
std::string WpsStateLine(int state, const std::optional<std::string>& apName);

// "Current Pin: %s".
std::string WpsCurrentPinLine(const std::string& pin);
