/*
 * Picks the stored value for the adapter's own network, loads it into the caller's record, and
 * builds and saves a default when the store has none. The general load and save hand over to their
 * mesh counterparts when a mesh mode is set. In Virtual WiFi operation the load asks the driver
 * instead of the store and saves nothing.
 */
#include "current/engine/profiles/mode_profiles.h"

#include "common/profile_value.h"
#include "common/secure_wipe.h"

#include "current/engine/core/double_byte_text.h"
#include "current/engine/core/os_version_code.h"

#include <cstring>
#include <vector>

namespace {

constexpr size_t kSsidMaxChars = 32;
constexpr size_t kMacTextMinChars = 7;

struct MeshModeNames {
    const char* valueName;
    const char* suffix;
};
// From kMeshModeMp to kMeshModeMsta.
const MeshModeNames kMeshModes[] = {
    {"MPProfile", "MP"}, {"MAPProfile", "MAP"}, {"MPPProfile", "MPP"}, {"MSTAProfile", "MSTA"}};

// The table is indexed by distance from kMeshModeMp, so its order must follow the mode constants.
// Modes outside the range give null, and the callers then choose their own fallback.
const MeshModeNames* MeshNames(int meshMode) {
    return meshMode >= kMeshModeMp && meshMode <= kMeshModeMsta ? &kMeshModes[meshMode - kMeshModeMp]
                                                                : nullptr;
}

void SetSsid(ProfileRecord& record, const std::string& ssid) {
    // Cuts the end off: of a 40-character name the first 32 stay.
    SetProfileText(record.Ssid, ssid.substr(0, kSsidMaxChars).c_str());
}

void ZeroRecord(ProfileRecord& record) {
    // Valid only while ProfileRecord is plain data; a member such as std::string would be
    // corrupted by this.
    std::memset(&record, 0, sizeof record);
}

// An open infrastructure network on channel 1 unless a channel is set.
void MakeOpenInfrastructure(ProfileRecord& record) {
    // A channel other than 0 is kept, so callers set theirs before this call, as LoadModeProfile
    // does for uiType 1.
    if (record.Channel == 0) {
        record.Channel = 1;
    }
    ProfileFlags& flags = record.Flags;
    flags.SetPrivacy(false);
    flags.SetAuthentication(kAuthOpen);
    flags.SetDot1x(false);
    flags.SetCipher(kCipherNone);
    flags.SetInfrastructure(true);
}

std::string MacAddressText(ProfileDriver& driver) {
    char text[kMacAddressTextSize] = {};
    driver.GetMacAddressText(text);
    // Ends the text even if the driver fills the whole array. If it writes nothing, the text is
    // empty and SoftApSsid returns an empty SSID.
    text[sizeof text - 1] = '\0';
    return text;
}

std::string SoftApSsidOfAdapter(ProfileDriver& driver) {
    return SoftApSsid(MacAddressText(driver).c_str());
}

} // namespace

const char* ModeProfileValueName(const ModeProfileState& state) {
    if (state.uiType == 1) {
        return "SPProfile";
    }
    return state.vwifiEnabled && !state.classicApMode ? "VWiFiProfile" : "APProfile";
}

const char* MeshProfileValueName(int meshMode) {
    const MeshModeNames* names = MeshNames(meshMode);
    return names ? names->valueName : kMeshModes[0].valueName;
}

std::string MeshProfileName(int meshMode) {
    const MeshModeNames* names = MeshNames(meshMode);
    return names ? std::string(kMeshModeName) + " (" + names->suffix + ")" : kMeshModeName;
}

std::string SoftApSsid(const char* macText) {
    if (std::strlen(macText) < kMacTextMinChars) {
        return std::string();
    }
    return std::string("Tremo_") + macText + "_SP";
}

void SaveModeProfile(ModeProfileStore& store, const ModeProfileState& state, ProfileRecord& record) {
    if (state.meshMode != kMeshModeNone) {
        // This path also rewrites record.ProfileName, so the record cannot be const.
        SaveMeshProfile(store, state, record);
        return;
    }
    store.WriteSingle(ModeProfileValueName(state), record);
}

void LoadModeProfile(ModeProfileStore& store, ProfileDriver& driver, const ModeProfileState& state,
                     ProfileRecord& record) {
    if (state.vwifiEnabled && !state.classicApMode) {
        // The defaults are set before the driver is asked, so they remain in the record when the
        // query fails.
        ZeroRecord(record);
        record.Flags.SetPrivacy(true);
        record.Flags.SetAuthentication(kAuthWpa2Psk);
        record.Flags.SetInfrastructure(true);
        SetProfileText(record.ProfileName, state.hostedNetworkProfileName.c_str());
        std::vector<char> document(kHostedNetworkDocumentSize, '\0');
        // Zero means success here; with another result the document is not parsed.
        if (driver.GetHostedNetworkProfile(document.data(), kHostedNetworkDocumentSizeArgument) == 0) {
            document.back() = '\0';
            driver.ProfileFromDocument(document.data(), &record);
            TerminateProfileTexts(record);
        }
        // Runs after success and failure alike, and before the vector gives its memory back.
        WipeSecretBytes(document.data(), document.size()); // the document holds the network key
        // Must follow the parsing, which may have set the flag from the document.
        record.Flags.SetDot1x(false);
        return;
    }
    if (state.meshMode != kMeshModeNone) {
        LoadMeshProfile(store, state, record);
        return;
    }
    // Virtual WiFi and mesh have been dealt with above, so this is the same name
    // ModeProfileValueName gives, and the save below goes back to the value just read.
    if (store.ReadSingle(state.uiType == 1 ? "SPProfile" : "APProfile", &record)) {
        record.Flags.SetDot1x(false);
        // For uiType 1 the SSID is rebuilt at each load and so follows the present adapter; for
        // uiType 2 only a name with double-byte text is replaced.
        if (state.uiType == 1 || (state.uiType == 2 && HasDoubleByteText(record.Ssid))) {
            SetSsid(record, SoftApSsidOfAdapter(driver));
            SaveModeProfile(store, state, record);
        }
        return;
    }
    ZeroRecord(record);
    SetProfileText(record.ProfileName, state.apProfileName.c_str());
    if (state.uiType == 1) {
        SetSsid(record, SoftApSsidOfAdapter(driver));
        record.Channel = kProfileChannelAuto;
    } else {
        const std::string computer =
            IsBeforeWindows2000(state.osCode) ? store.RegistryComputerName() : store.HostName();
        // SetSsid cuts after the suffix is added: a 30-character name makes 33 characters and ends
        // in "_A". An empty name leaves "_AP".
        SetSsid(record, computer + "_AP");
    }
    MakeOpenInfrastructure(record);
    SaveModeProfile(store, state, record);
}

void SaveMeshProfile(ModeProfileStore& store, const ModeProfileState& state, ProfileRecord& record) {
    // Replaces whatever name the caller's record had, including the value name LoadMeshProfile
    // puts in its defaults.
    SetProfileText(record.ProfileName, MeshProfileName(state.meshMode).c_str());
    store.WriteSingle(MeshProfileValueName(state.meshMode), record);
}

void LoadMeshProfile(ModeProfileStore& store, const ModeProfileState& state, ProfileRecord& record) {
    // Leaves the record untouched, so the caller keeps its earlier contents and gets no sign of
    // it.
    if (!state.adapterReady) {
        return;
    }
    const char* valueName = MeshProfileValueName(state.meshMode);
    if (store.ReadSingle(valueName, &record)) {
        return;
    }
    ZeroRecord(record);
    SetProfileText(record.ProfileName, valueName);
    const MeshModeNames* names = MeshNames(state.meshMode);
    const std::string id =
        store.RegistryComputerName() + "_" + (names ? names->suffix : kMeshModes[0].suffix);
    SetSsid(record, id);
    // Network name and mesh id are the same text with the same cut: computer PC1 with suffix MAP
    // gives "PC1_MAP" in both.
    SetProfileText(record.MeshId, id.substr(0, kSsidMaxChars).c_str());
    MakeOpenInfrastructure(record);
    SaveMeshProfile(store, state, record);
}
