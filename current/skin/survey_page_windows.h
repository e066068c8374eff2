// The skinned pages that show survey rows, as window handles: the skinned main window publishes
// them once its pages exist and clears them when its window goes. The survey worker reads them
// from its own thread, so it never reaches a page object that may be gone.
#pragma once

#include <windows.h>

enum class SurveyPage { SiteSurvey, ProfileEditor, WpsList };

void PublishSurveyPageWindow(SurveyPage page, HWND window);
void ClearSurveyPageWindows();
// The first visible of the site survey, profile editor and WPS list pages, or null.
HWND VisibleSurveyPageWindow();
