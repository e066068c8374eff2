// The EasyConfig settings of an installation: where requests and confirms go, and the shared
// text of the temporary link key. Both are read as text; a malformed destination refuses the
// exchange instead of falling back to the broadcast address.
#pragma once

#include <cstdint>
#include <string>

constexpr char kEzConfigDestinationKey[] = "EzConfigDestination";
constexpr char kEzConfigDestinationDefault[] = "255.255.255.255";
constexpr char kEzConfigLinkTextKey[] = "EzConfigLinkText";

// The destination as a dotted IPv4 address (ParseDottedIpv4); false for anything else.
bool ParseEzConfigDestination(const std::string& text, uint32_t* address);

// The link text to use: the setting when it has exactly the text's length in printable
// characters, else the shipped one.
std::string EzConfigLinkTextOf(const std::string& setting);
