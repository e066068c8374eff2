// Compiles the classic client's form of the declarations in its own translation unit.
#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

static_assert(sizeof(SvSurveyEntry) == 320);

size_t ClassicSurveyEntrySize() {
    return sizeof(SvSurveyEntry);
}
