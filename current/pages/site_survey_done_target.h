// Which window hears that a survey has new rows: the first visible skinned page that shows them
// (site survey, profile editor, WPS list). Tests point the lookup at a window of their own.
#pragma once

#include <windows.h>

using SurveyDoneTargetLookup = HWND (*)();
// nullptr restores the program's lookup.
void SetSurveyDoneTargetLookup(SurveyDoneTargetLookup lookup);
// The window to send WM_SITESURVEY_DONE to, or null when none is visible.
HWND SurveyDoneTarget();
