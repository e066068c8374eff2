// The site survey worker (Siteservey_Thread) and the survey entries kept beside each list: a
// row's entry is found by its row, never by splitting its texts (an SSID may hold CR LF).
#pragma once

#include "platform/vcl/vcl.h"
#include "svllib/svl_records.h"

#include <windows.h>

class TMain_Form;

// Starts a survey unless one runs (g_surveyBusy); it fills Scanlist, or Scanlist_02 while
// g_surveyTarget is set. Returns false when none was started.
bool StartSiteSurvey(TMain_Form& form);
// Waits, pumping, for the last survey worker to end; false on timeout.
bool WaitForSiteSurvey(DWORD timeoutMs);
constexpr DWORD kSurveyShutdownWaitMs = 10000;

// The survey entry behind a row of a survey list; nullptr for a row without one ("Searching....").
const SiteSurveyEntryClassic* SurveyEntryOfRow(const sv::vcl::TListView& list, int row);
// The row of the list that shows the entry `entryIndex` of its table; -1 for none.
int SurveyRowOfEntry(const sv::vcl::TListView& list, int entryIndex);
// The table index of the entry behind a row; -1 for none.
int SurveyEntryIndexOfRow(const sv::vcl::TListView& list, int row);
