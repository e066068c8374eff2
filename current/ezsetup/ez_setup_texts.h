// The easy setup wizard's texts without windows: the summaries, the default network name, the
// network-name check and the unsecured-network warning.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The access point's network name holds at most this many characters (the stored field is 36
// bytes with its terminator).
constexpr size_t kEzSsidMaxChars = 32;

// Label and value pairs as the summary boxes show them: every label and value after one space,
// every line but the last ending in a space and CR LF, an empty line between pairs.
std::string EzSummaryText(const std::vector<std::pair<std::string, std::string>>& pairs);

// "<host>_AP", cut to kEzSsidMaxChars bytes.
std::string DefaultApNetworkName(const std::string& hostName);

enum class EzSsidCheck {
    kOk,
    kEmpty,    // "SSID  empty !"
    kNotAscii, // a byte of 0x80 or above: "SSID must is ASCII !"
};
EzSsidCheck CheckApNetworkName(const std::string& ssid);

// The defaults of the network-name boxes.
constexpr char kEzSsidEmptyText[] = "SSID  empty !";
constexpr char kEzSsidNotAsciiText[] = "SSID must is ASCII !\n";
constexpr char kEzSsidNotAsciiTitle[] = "Input SSID";

// The unsecured network's warning: first part, the SSID between quotation marks, second part.
std::string UnsecuredNetworkText(const std::string& first, const std::string& ssid,
                                 const std::string& second);
