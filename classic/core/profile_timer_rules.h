// The profile timer's look at the link: the joined SSID as it compares, and whether a change of
// it makes the Profile page rebuild its list (and with it the default row's highlight).
#pragma once

#include <string>

// The driver's SSID text cut at 32 characters and trimmed of blanks and control characters at
// both ends.
std::string LinkedSsidOfDriverText(const std::string& driverText);

// A newly joined SSID counts only while the status reads a link ("Associated" or "Ad Hoc Mode")
// and the adapter is present.
bool IsNewLinkedSsid(const std::string& ssid, const std::string& lastSeen, const std::string& statusText,
                     bool adapterPresent);
