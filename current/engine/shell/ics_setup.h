// Connection sharing set-up towards a chosen public connection (the ICS dialog, the ICS page
// and the easy setup wizard start it).
#pragma once

constexpr int kIcsPublicNameBytes = 128;

// The public connection handed to the sharing set-up.
extern char g_icsPublicName[kIcsPublicNameBytes];

// Nothing in access-point (WDS) mode; otherwise remembers the public connection's name (at most
// 127 characters) for the set-up.
void StartIcsSetup(const char* publicConnection);
