// The Simple Config tab's survey list without windows: its row of the linked network and its
// columns.
#pragma once

#include "current/pages/site_survey_table.h"

// The linked network's entry: the one FindLinkedEntry finds (type, SSID and BSSID), else the
// first of the link's type and SSID (the linked access point may not be in this survey); -1
// when none, or when the link has no SSID or one longer than 32 characters.
int FindSimpleConfigLinkedEntry(const SiteSurveyEntry* entries, int count, const SurveyLink& link);

// The nine columns as the survey list shows them, with the mode column naming only the B, G
// and A bands.
SurveyColumns SimpleConfigColumnsOf(const SiteSurveyEntry& entry, const SurveyTexts& texts);
