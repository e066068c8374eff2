#include "current/pages/wlan_soft_page.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/pages/ics_connection_rules.h"

void WLanSoft::UpdatePage(BOOL force) {
    m_refreshes.Note(force);
    if (!force && !g_refreshWhileHidden)
        return;
    if (!g_adapterReady || g_opMode != kOpModeAccessPoint || g_wdsApMode)
        return;
    IcsConnectionEntry listed[kIcsTableEntries] = {};
    int count = 0;
    if (!CurrentShellDriver().EnumIcsConnections(g_nicName, listed, &count))
        return;
    if (count < 0 || count > kIcsTableEntries)
        count = count < 0 ? 0 : kIcsTableEntries;
    for (int index = 0; index < count; ++index) {
        IcsConnectionTable[index] = listed[index];
        IcsConnectionTable[index].ConnectionName[sizeof listed[index].ConnectionName - 1] = '\0';
        IcsConnectionTable[index].ConnectionDevice[sizeof listed[index].ConnectionDevice - 1] = '\0';
    }
    IcsEntryCount = count;
    IcsCandidateCount = CountIcsCandidates(IcsConnectionTable, count);
    if (IcsChosenIndex >= count)
        IcsChosenIndex = -1;
}
