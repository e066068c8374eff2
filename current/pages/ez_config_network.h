// The EasyConfig wizard's ways off a configuration network: leaving the link, and linking the
// stored default profile again (or any network when none is the default).
#pragma once

#include <string>

// The link state the wizard leaves alone; any other is disassociated.
constexpr int kEzConfigKeepLinkState = 3;

// The link state the driver reports and, when asked, the SSID it names.
int ReadEzConfigLinkState(std::string* ssid = nullptr);
// Disassociates unless the driver reports kEzConfigKeepLinkState.
void LeaveEzConfigLink();
// True when the adapter's SSID begins with the push-button configuration SSID (so any of the
// three configuration networks).
bool OnEzConfigNetwork();
// Waits (pumping, bounded) for a running profile save, then links the first stored record
// flagged default, or any network when none is.
void RelinkEzConfigDefault();
