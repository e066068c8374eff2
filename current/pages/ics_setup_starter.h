// How the sharing tab starts the connection-sharing set-up towards a public connection: the
// shell binds its set-up worker's starter at start-up; nothing starts while none is bound.
#pragma once

using IcsSetupStarter = void (*)(const char* publicConnection);

void SetIcsSetupStarter(IcsSetupStarter start);
// Starts the set-up through the bound starter; false when none is bound.
bool StartBoundIcsSetup(const char* publicConnection);
