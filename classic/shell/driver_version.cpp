#include "classic/shell/driver_version.h"

#define SVLLIB_CLASSIC
#include "svllib/svllib.h"

namespace {

// Larger than the library's text, which it always terminates within its own size.
constexpr size_t kDriverTextSize = 100;

} // namespace

std::string ReadDriverVersion() {
    char text[kDriverTextSize] = {};
    int upTime = 0;
    SV_GetStatusDriverInfo(text, &upTime);
    text[kDriverTextSize - 1] = '\0';
    return text;
}
