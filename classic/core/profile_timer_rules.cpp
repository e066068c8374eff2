/*
 * Cleans the driver's SSID text and decides whether it counts as a newly joined network.
 */
#include "classic/core/profile_timer_rules.h"

#include "classic/core/status_texts.h"

namespace {

constexpr size_t kSsidMaxLength = 32;

bool IsBlank(char c) {
    // Without the cast, bytes from 128 up would be negative where char is signed and would be
    // trimmed as blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

std::string LinkedSsidOfDriverText(const std::string& driverText) {
    // The cut comes before the trim, so leading blanks use up part of the 32: two blanks and 32
    // letters leave 30 letters.
    const std::string cut = driverText.substr(0, kSsidMaxLength);
    size_t begin = 0;
    size_t end = cut.size();
    while (begin < end && IsBlank(cut[begin]))
        ++begin;
    while (end > begin && IsBlank(cut[end - 1]))
        --end;
    return cut.substr(begin, end - begin);
}

bool IsNewLinkedSsid(const std::string& ssid, const std::string& lastSeen, const std::string& statusText,
                     bool adapterPresent) {
    return ssid != lastSeen && IsLinkedStateText(statusText.c_str()) && adapterPresent;
}
