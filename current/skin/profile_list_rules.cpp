/*
 * Translates between the texts a profile row shows and the names the classic list uses, and builds
 * the placeholder record.
 */
#include "current/skin/profile_list_rules.h"

#include <cstring>

bool IsPlaceholderRow(const std::string& name, const std::string& ssid, const std::string& defaultText,
                      const std::string& anyText) {
    // Both texts must match, so a profile that is merely named like the default text but has an
    // SSID of its own keeps its name in ClassicNameOfRow.
    return name == defaultText && ssid == anyText;
}

std::string ClassicNameOfRow(const std::string& name, const std::string& ssid, const std::string& defaultText,
                             const std::string& anyText) {
    return IsPlaceholderRow(name, ssid, defaultText, anyText) ? kPlaceholderProfileName : name;
}

bool IsHiddenRow(const std::string& name) {
    return name == kOneOffProfileName;
}

ProfileRecord PlaceholderProfileRecord() {
    ProfileRecord record;
    // Clearing has to come first; after the setters it would wipe the texts and flags they wrote.
    std::memset(&record, 0, sizeof record);
    SetProfileText(record.ProfileName, kPlaceholderProfileName);
    SetProfileText(record.Ssid, kPlaceholderProfileSsid);
    record.Flags.SetInfrastructure(true);
    record.Flags.SetDefault(true);
    return record;
}

const char* ProfileNetworkTypeKey(bool infrastructure) {
    return infrastructure ? "IDS_LAB_INFRA" : "IDS_LAB_ADHOC";
}

std::string ProfileChannelText(bool infrastructure, int channel, const std::string& autoText) {
    return infrastructure ? autoText : std::to_string(channel);
}
