#include "classic/shell/page_least_forms.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

void StartSiteSurvey(TMain_Form&) {}

void RefreshStatusLabels(TMain_Form&) {}

void RefreshStatistics(TMain_Form&) {}

void RefreshLinkInfo(TMain_Form&) {}

bool ReadLinkState() {
    return SV_GetStatusMediaStatus() != 0;
}
