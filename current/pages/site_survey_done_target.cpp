/*
 * Keeps the lookup in an atomic pointer that is never null, so SurveyDoneTarget calls it without a
 * check.
 */
#include "current/pages/site_survey_done_target.h"

#include "current/skin/survey_page_windows.h"

#include <atomic>

namespace {

std::atomic<SurveyDoneTargetLookup> s_lookup{VisibleSurveyPageWindow};

} // namespace

void SetSurveyDoneTargetLookup(SurveyDoneTargetLookup lookup) {
    s_lookup = lookup ? lookup : VisibleSurveyPageWindow;
}

HWND SurveyDoneTarget() {
    return s_lookup.load()();
}
