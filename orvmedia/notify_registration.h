// WLAN notifications of the selected interface, posted to windows as messages.
#pragma once

#include "orvmedia/library_state.h"

namespace orv {

// Registers the session for ACM and MSM notifications on its first selection; later
// selections update the one registration in place and free its window slots.
void RegisterForNotifications(WlanSession& session);

// The callback given to the WLAN service.
VOID WINAPI DispatchWlanNotification(PWLAN_NOTIFICATION_DATA data, PVOID context);

} // namespace orv
