// The placeholder profile's network choice over the Windows WLAN service, for the link engine.
// It runs on the link worker, so it keeps a Native Wifi client of its own and reads the
// adapter's description from a copy the Link Info page publishes, never the page itself.
#pragma once

#include <string>

struct ProfileRecord;

// The description of the adapter whose networks the choice lists (the Link Info page's).
void PublishPickerAdapterDescription(const std::wstring& description);
std::wstring PickerAdapterDescription();

// Makes PickNetworkForDefaultProfile the link engine's choice for the placeholder profile.
void InstallPlaceholderNetworkPicker();
