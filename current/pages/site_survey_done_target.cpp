#include "current/pages/site_survey_done_target.h"

#include <atomic>

namespace {

// The skinned window has no survey pages yet, so none of them can be visible.
HWND NoSkinnedSurveyPage() {
    return nullptr;
}

std::atomic<SurveyDoneTargetLookup> s_lookup{NoSkinnedSurveyPage};

} // namespace

void SetSurveyDoneTargetLookup(SurveyDoneTargetLookup lookup) {
    s_lookup = lookup ? lookup : NoSkinnedSurveyPage;
}

HWND SurveyDoneTarget() {
    return s_lookup.load()();
}
