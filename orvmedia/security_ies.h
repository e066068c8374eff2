// What the WPA and RSN elements of one scan record say about a network's security. Beacon
// data comes from any transmitter, so every read is bounded by the element and the record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orv {

// Cipher suite types (the low byte of a suite) that a record can name.
constexpr unsigned kSuiteTkip = 2;
constexpr unsigned kSuiteWrap = 3;
constexpr unsigned kSuiteCcmp = 4;

enum class KeyManagement {
    None,     // no WPA or RSN element named one
    Dot1x,    // 802.1X
    Psk,      // pre-shared key on an infrastructure network
    AdhocPsk, // pre-shared key on an independent (ad hoc) network
};

struct SecurityIes {
    bool privacy = false;
    bool tkip = false;
    bool wrap = false;
    bool ccmp = false;
    KeyManagement keyManagement = KeyManagement::None;
    bool malformed = false; // an element whose counts ran past its end was left out
};

// Reads one NDIS_WLAN_BSSID_EX record of recordSize bytes (the bytes the caller really has;
// the record's own Length and IELength are trusted only as far as they fit).
SecurityIes ParseSecurityIes(const uint8_t* record, size_t recordSize);

} // namespace orv
