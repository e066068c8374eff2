// A millisecond clock for every Windows the programs serve. GetTickCount wraps after 49.7 days
// and GetTickCount64 exists only from Windows Vista on, so the 32-bit count is extended by the
// wraps it has made since the process first asked.
#pragma once

#include <cstdint>

namespace sv::win {

// Milliseconds since the system started, never wrapping back; safe from any thread. A wrap is
// noticed when the clock is read, so it must be read at least once every 49 days (every timer
// of the programs does far more often).
uint64_t TickCountMs();

} // namespace sv::win
