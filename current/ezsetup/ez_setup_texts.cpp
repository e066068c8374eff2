/*
 * Builds and checks the wizard's strings without touching a window, so each function depends on
 * its arguments alone.
 */
#include "current/ezsetup/ez_setup_texts.h"

std::string EzSummaryText(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string text;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0)
            text += " \r\n\r\n";
        text += " " + pairs[i].first + " \r\n " + pairs[i].second;
    }
    return text;
}

std::string DefaultApNetworkName(const std::string& hostName) {
    std::string name = hostName + "_AP";
    // A host name of 31 characters makes 34 with the suffix and is cut to 32, which leaves only
    // "_" of "_AP".
    if (name.size() > kEzSsidMaxChars)
        name.resize(kEzSsidMaxChars);
    return name;
}

EzSsidCheck CheckApNetworkName(const std::string& ssid) {
    if (ssid.empty())
        return EzSsidCheck::kEmpty;
    // Read as unsigned, since a signed char of 0x80 or above would be negative and slip past the
    // comparison.
    for (unsigned char c : ssid)
        if (c >= 0x80)
            return EzSsidCheck::kNotAscii;
    return EzSsidCheck::kOk;
}

std::string UnsecuredNetworkText(const std::string& first, const std::string& ssid,
                                 const std::string& second) {
    return first + " \" " + ssid + " \". \n " + second;
}
