/*
 * Finds the survey entry behind a chosen row and tells from its security names whether it can be
 * joined directly.
 */
#include "current/skin/site_survey_rules.h"

#include <cstring>

namespace {
bool SsidIs(const SiteSurveyEntry& entry, const std::string& ssid) {
    // The driver's field need not be terminated.
    const void* end = std::memchr(entry.Ssid, 0, sizeof entry.Ssid);
    const size_t length = end ? size_t(static_cast<const char*>(end) - entry.Ssid) : sizeof entry.Ssid;
    // Comparing the lengths first keeps "home" from matching "home2".
    return ssid.size() == length && std::memcmp(entry.Ssid, ssid.data(), length) == 0;
}
} // namespace

int FindSurveyEntry(const SiteSurveyEntry* entries, int count, const uint8_t bssid[6],
                    const std::string& ssid) {
    // The BSSID pass covers the whole list before an SSID counts, so an earlier entry with the
    // same SSID cannot win over the exact access point.
    for (int i = 0; i < count; ++i)
        if (std::memcmp(entries[i].Bssid, bssid, sizeof entries[i].Bssid) == 0)
            return i;
    for (int i = 0; i < count; ++i)
        if (SsidIs(entries[i], ssid))
            return i;
    return -1;
}

bool JoinsWithoutWizard(const SecurityNames& names, const std::string& auth, const std::string& cipher) {
    return auth == names[SecurityName::kAuthOpen] && cipher == names[SecurityName::kCipherNone];
}
