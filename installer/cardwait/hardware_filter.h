// The hardware-id filter of the plug-in wait, taken from the command line, and the match of
// one device's hardware id against it.
#pragma once

#include <string>

namespace cardwait {

// The filter holds at most this many characters (a zeroed 200-byte buffer).
constexpr size_t kMaxFilterChars = 199;

// Lower-cases the command line, splits it at spaces and reads the tokens in order; each
// recognised token replaces the filter of an earlier one; unknown tokens are ignored.
std::string FilterFromCommandLine(const std::string& commandLine);

// True when the filter is empty or occurs anywhere in the hardware id (case ignored).
bool HardwareIdMatches(const std::string& hardwareId, const std::string& filter);

} // namespace cardwait
