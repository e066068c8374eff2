/*
 * Turns the two raw setting texts into usable values: the address parser reports failure to its
 * caller, while the link text check falls back silently.
 */
#include "current/pages/ez_config_settings.h"

#include "common/ez_config_link_key.h"
#include "common/ipv4_text.h"

bool ParseEzConfigDestination(const std::string& text, uint32_t* address) {
    return ParseDottedIpv4(text, address);
}

std::string EzConfigLinkTextOf(const std::string& setting) {
    if (setting.size() != size_t(kEzConfigLinkTextLength))
        return kEzConfigLinkTextDefault;
    for (char c : setting)
        if (c < 0x20 || c > 0x7E)
            return kEzConfigLinkTextDefault;
    return setting;
}
