#include "current/skin/profile_list_rules.h"

#include "common/profile_record.h"

bool IsPlaceholderRow(const std::string& name, const std::string& ssid, const std::string& defaultText,
                      const std::string& anyText) {
    return name == defaultText && ssid == anyText;
}

std::string ClassicNameOfRow(const std::string& name, const std::string& ssid, const std::string& defaultText,
                             const std::string& anyText) {
    return IsPlaceholderRow(name, ssid, defaultText, anyText) ? kPlaceholderProfileName : name;
}

bool IsHiddenRow(const std::string& name) {
    return name == kOneOffProfileName;
}

const char* ProfileNetworkTypeKey(bool infrastructure) {
    return infrastructure ? "IDS_LAB_INFRA" : "IDS_LAB_ADHOC";
}

std::string ProfileChannelText(bool infrastructure, int channel, const std::string& autoText) {
    return infrastructure ? autoText : std::to_string(channel);
}
