// Exports of the simulated SvlLib.dll beyond the library's own: the control channel and the
// journal for tests, and what the other simulated libraries take from this one. Not part
// of the driver library the clients know.
#pragma once

#include "svllib/svl_records.h"

extern "C" {
// Applies one control command (see World::Control): 1 when it was understood.
//   unplug | replug | enable GUID | disable GUID | hw-radio on|off | wps-button
//   range NET in|out | signal NET 0-100 | wps NET none|idle|pbc|pin | wps-pin NET PIN
//   wps-enrollee PIN | wps-registrar-error STATE (400-499; 0 takes it back)
//   advance MS | link-delay MS          (NET: SSID, BSSID or section name)
//   ics-check-fails N                   (the next N CheckICS calls answer 0)
//   lose-adapter                        (this process's open adapter only)
//
// The external registrar: SV_WPS_Registrar_APConfig keeps the credential the next registrar
// session hands out and starts nothing. SV_WPS_External_Registrar (method 4) configures the
// access point chosen with SV_WS2_init: after the usual polls it finishes when the PIN is the
// access point's, hands over the kept credential, and the access point takes its SSID and
// security from then on (for every process), so a profile made from it links; a wrong PIN
// reports state 400. SV_WPS_External_Registrar_Add_New_Device (method 5) reports states 40 to
// 43, then 44 until `wps-enrollee` names its PIN, then finishes with the kept credential.
// `wps-registrar-error` makes the next registrar session report that state on every poll.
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
