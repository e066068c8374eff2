// GDI+ for the whole process: started by the first caller, once, whoever needs it first (the
// application's start-up or the first window that paints with it).
#pragma once

#include <cstdint>

namespace sv::win {

// Starts GDI+ unless it runs already; true when it runs.
bool StartGdiplusOnce();
// The running session's token; 0 while GDI+ does not run.
uintptr_t GdiplusSessionToken();
// Ends the session StartGdiplusOnce began (the program's exit); a later call starts it anew.
void EndGdiplusSession();

} // namespace sv::win
