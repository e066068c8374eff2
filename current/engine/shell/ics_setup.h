// Connection sharing set-up towards a chosen public connection (the ICS dialog, the ICS page
// and the easy setup wizard start it).
#pragma once

// Nothing in access-point (WDS) mode; otherwise remembers the public connection's name (at most
// 127 characters) in g_icsPublicName for the set-up.
void StartIcsSetup(const char* publicConnection);
