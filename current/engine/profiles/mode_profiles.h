// The profiles of the adapter's own network in access-point, Virtual WiFi and mesh operation:
// which stored value holds them, and the defaults built when none is stored.
#pragma once

#include "common/profile_record.h"
#include "current/engine/core/operating_mode.h"
#include "current/engine/profiles/profile_driver.h"

#include <string>

// The program state these rules read.
struct ModeProfileState {
    int uiType = 0;
    int meshMode = kMeshModeNone;
    int osCode = 0;
    bool vwifiEnabled = false;
    bool classicApMode = false;
    bool adapterReady = false;
    std::string apProfileName;
    std::string hostedNetworkProfileName;
};

// Where mode profiles are stored and the names the defaults are made from.
class ModeProfileStore {
public:
    virtual ~ModeProfileStore() = default;
    // One stored value; false when it is missing or not a valid profile value.
    virtual bool ReadSingle(const char* valueName, ProfileRecord* record) = 0;
    // Creates the profile keys when missing and writes the value flagged last.
    virtual void WriteSingle(const char* valueName, const ProfileRecord& record) = 0;
    // The computer name from the registry; empty when it cannot be read.
    virtual std::string RegistryComputerName() = 0;
    // The network host name; empty when it cannot be read.
    virtual std::string HostName() = 0;
};

constexpr char kMeshModeName[] = "Mesh Mode";

// "SPProfile", "VWiFiProfile" or "APProfile" for the state (mesh aside).
const char* ModeProfileValueName(const ModeProfileState& state);
// "MPProfile", "MAPProfile", "MPPProfile" or "MSTAProfile"; "MPProfile" for other modes.
const char* MeshProfileValueName(int meshMode);
// "Mesh Mode (MP)" ... "Mesh Mode (MSTA)"; plain "Mesh Mode" for other modes.
std::string MeshProfileName(int meshMode);
// "Tremo_<mac text>_SP", or empty when the text has 6 characters or fewer.
std::string SoftApSsid(const char* macText);

void SaveModeProfile(ModeProfileStore& store, const ModeProfileState& state, ProfileRecord& record);
void LoadModeProfile(ModeProfileStore& store, ProfileDriver& driver, const ModeProfileState& state,
                     ProfileRecord& record);
void SaveMeshProfile(ModeProfileStore& store, const ModeProfileState& state, ProfileRecord& record);
void LoadMeshProfile(ModeProfileStore& store, const ModeProfileState& state, ProfileRecord& record);
