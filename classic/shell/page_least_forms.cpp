#include "classic/shell/page_least_forms.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

void StartSiteSurvey(TMain_Form&) {}

