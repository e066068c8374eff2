// Filling the key cache entry both clients hand with SV_CustomRequest(kSvRequestWritePmk, ...).
#pragma once

#include "common/profile_record.h"
#include "svllib/svl_records.h"

#include <cstring>

// The record's SSID (at most 32 bytes), BSSID and 32-byte key into the entry; the other bytes
// of the entry stay as they are.
inline void FillPmkRequest(const ProfileRecord& record, PmkRequest& request) {
    const size_t ssidLength = strnlen(record.Ssid, sizeof request.Ssid);
    request.Reserved0 = 0;
    request.SsidLength = uint32_t(ssidLength);
    std::memcpy(request.Ssid, record.Ssid, ssidLength);
    std::memcpy(request.Bssid, record.Bssid, sizeof request.Bssid);
    request.PmkLength = sizeof request.Pmk;
    std::memcpy(request.Pmk, record.Pmk, sizeof request.Pmk);
}
