/*
 * Supplies the texts of the wizard's security list and finds the entry or position that an earlier
 * choice selects. The functions keep no state. The caption for no security comes from the caller,
 * so SecurityEntries and SecurityEntryOfChoice must be given the same string for the selection to
 * match.
 */
#include "classic/core/wizard_security_entries.h"

#include <cstdlib>

namespace {

// A channel number has at most three digits (1 to 196).
constexpr size_t kChannelDigitsMax = 3;

} // namespace

std::vector<std::string> SecurityEntries(bool adHoc, bool accessPointMode,
                                         const std::string& disabledCaption) {
    if (adHoc)
        return {disabledCaption, "WEP"};
    std::vector<std::string> entries = {disabledCaption, "WEP", "WPA"};
    if (!accessPointMode)
        entries.push_back("WPA2");
    entries.push_back("WPA-PSK");
    if (!accessPointMode)
        entries.push_back("WPA2-PSK");
    entries.push_back("802.1x");
    return entries;
}

std::string SecurityEntryOfChoice(const std::string& security, const std::string& disabledCaption) {
    if (security == "Unknown" || security == "DISABLE")
        return disabledCaption;
    if (security == "WPA-None")
        return "WPA-PSK";
    return security;
}

int ChannelListIndex(const unsigned char* channels, int count, const std::string& channelText) {
    // Three digits cap the value at 999, so the sum below cannot overflow.
    if (channelText.empty() || channelText.size() > kChannelDigitsMax)
        return -1;
    int channel = 0;
    for (char c : channelText) {
        if (c < '0' || c > '9')
            return -1;
        // "149" goes 1, 14, 149.
        channel = channel * 10 + (c - '0');
    }
    for (int i = 0; i < count; ++i)
        if (channels[i] == channel)
            return i;
    return -1;
}
