/*
 * Finds the linked network in a survey and makes its list columns by adjusting what
 * FindLinkedEntry and SurveyColumnsOf return.
 */
#include "current/pages/simple_config_rules.h"

#include "svllib/svl_records.h"

int FindSimpleConfigLinkedEntry(const SiteSurveyEntry* entries, int count, const SurveyLink& link) {
    const int exact = FindLinkedEntry(entries, count, link);
    // The SSID checks are repeated because a link with no SSID would otherwise match the first
    // entry of its type with an empty SSID.
    if (exact >= 0 || link.ssid.empty() || link.ssid.size() >= static_cast<size_t>(kSvSsidSize))
        return exact;
    for (int i = 0; i < count; ++i)
        if (entries[i].NetworkType == link.type && SurveyEntrySsid(entries[i]) == link.ssid)
            return i;
    return -1;
}

SurveyColumns SimpleConfigColumnsOf(const SiteSurveyEntry& entry, const SurveyTexts& texts) {
    SurveyColumns columns = SurveyColumnsOf(entry, texts);
    const bool namedBand = entry.Band == kSvBandB || entry.Band == kSvBandG || entry.Band == kSvBandA;
    columns.text[kSurveyColumnCount - 1] = namedBand ? SurveyModeText(entry.Band) : "";
    return columns;
}
