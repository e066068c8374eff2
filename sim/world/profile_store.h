// The Windows WLAN profiles that the SV_ACM_* calls create, kept in the shared state so
// that every process and every front (the driver library, a Native Wifi stand-in) sees the
// same store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/world/shared_state.h"

struct WlanProfile {
    std::string name;
    std::string ssid;
    bool infrastructure = true;
    std::vector<uint8_t> record; // the profile record it was made from
};

class ProfileStore {
public:
    explicit ProfileStore(SharedState& shared) : shared_(shared) {}

    void Put(const WlanProfile& profile);
    std::optional<WlanProfile> Get(const std::string& name) const;
    bool Delete(const std::string& name);
    void DeleteAll();
    std::vector<WlanProfile> List() const; // in name order

private:
    SharedState& shared_;
};
