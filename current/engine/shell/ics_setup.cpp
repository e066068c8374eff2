#include "current/engine/shell/ics_setup.h"

#include "current/engine/runtime/globals.h"

#include <cstring>

void StartIcsSetup(const char* publicConnection) {
    if (g_wdsApMode || g_uiType == 1 || !publicConnection)
        return;
    std::memset(g_icsPublicName, 0, sizeof g_icsPublicName);
    std::strncpy(g_icsPublicName, publicConnection, sizeof g_icsPublicName - 1);
}
