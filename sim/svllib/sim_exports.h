// Exports of the simulated SvlLib.dll beyond the library's own: the control channel and the
// journal for tests, and what the other simulated libraries take from this one. Not part
// of the driver library the clients know.
#pragma once

#include "svllib/svl_records.h"

extern "C" {
// Applies one control command (see World::Control): 1 when it was understood.
//   unplug | replug | enable GUID | disable GUID | hw-radio on|off | wps-button
//   range NET in|out | signal NET 0-100 | wps NET none|idle|pbc|pin | wps-pin NET PIN
//   advance MS | link-delay MS          (NET: SSID, BSSID or section name)
//   lose-adapter                        (this process's open adapter only)
//   ics-check-fail N                    (the next N CheckICS calls answer 0)
int SvSim_Control(const char* command);
// Copies the journal ("function(arguments) = result" lines) into out, always terminated;
// returns the journal's full length.
int SvSim_Journal(char* out, int size);
void SvSim_ClearJournal(void);
// Reads the environment and the scenario again and starts a fresh world.
void SvSim_Reset(void);
// The scenario error ("file:line: message"), empty when the scenario loaded.
int SvSim_ScenarioError(char* out, int size);
// For the other simulated libraries: one journal line of theirs.
void SvSim_JournalAdd(const char* function, const char* arguments, const char* result);
// The IP configuration of the selected adapter (and its SoftAP) when mac is one of theirs.
int SvSim_GetIpInformation(const unsigned char* mac, IpInfoRecord* info);
}
