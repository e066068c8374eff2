// The choice of a real network for the first-run placeholder profile among the networks the
// Windows WLAN service lists: the first one whose authentication and cipher names are those of
// the profile's flags lends its SSID.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/profile_record.h"

// What the choice reads of one listed network.
struct VisibleNetwork {
    std::array<uint8_t, 32> ssid{};
    uint32_t ssidLength = 0;
    uint32_t authAlgorithm = 0;   // Dot11AuthAlgorithm
    uint32_t cipherAlgorithm = 0; // Dot11CipherAlgorithm
};

// True when a network was chosen: the record's SSID field then holds that network's SSID
// (zero-filled). False leaves the record unchanged. A network without a name, with a length
// beyond its 32 bytes, or whose security has no name is never chosen.
bool PickPlaceholderNetwork(ProfileRecord& record, const std::vector<VisibleNetwork>& networks);
