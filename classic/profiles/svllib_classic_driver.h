// ClassicDriver over the driver library, the WLAN service library's 802.1X export and detached
// IP renew workers.
#pragma once

#include "classic/profiles/classic_driver.h"
#include "common/dot1x_arguments.h"

#include <functional>

// The export (none: the 802.1X hand-over is skipped).
void SetOrvLink802_1xEntry(OrvLink802_1xProfileFn entry);
// The renew workers' stop test: the adapter is still started (until set: always).
void SetDriverStartedCheck(std::function<bool()> started);
// Waits at most `timeoutMs` for the renew workers still running; true when none is left. The
// shutdown first clears the driver-started flag so they end.
bool WaitForRenewIpWorkers(unsigned timeoutMs);

// The one driver of the process.
ClassicDriver& SvlLibClassicDriver();
