// The link engine: which profile to link (the default profile, the access-point mode profile,
// any network), the link thread with its 60-second relink watchdog, and the link of one record.
// Link requests from the window thread start the thread; only LinkANY links on the caller's
// thread. The thread is never killed: StopLinkProfileThread asks it to end and waits for it.
#pragma once

#include "common/profile_record.h"
#include "current/engine/link/link_thread.h"
#include "current/engine/link/svllib_link_driver.h"

#include <windows.h>

constexpr int kMaxLinkTable = 100;
// How long StopLinkProfileThread waits (pumping) for the thread to end.
constexpr DWORD kLinkThreadStopWaitMs = 30000;

// Links what the current mode calls for; 0.
int UILinkDefaultProfile();
// Makes the record named `name` (the first record when none has that name) the current profile,
// stops a running link thread and starts a new one. The thread's handle (owned by the engine),
// or null when none was started.
HANDLE StartLinkProfileThread(const ProfileRecord* table, int count, const char* name);
// Asks the link thread to end and waits for it, pumping this thread's messages; false when it
// did not end within kLinkThreadStopWaitMs (it is then left to end by itself).
bool StopLinkProfileThread();
bool LinkProfileThreadRunning();
// The shutdown, removal and radio paths: stops a running link thread between the two log lines
// ">> Terminate LinkProfileThread" and "<< Terminate LinkProfileThread"; nothing when none runs.
void TerminateLinkWorker();
// Deletes the Windows profiles of access-point operation (the registered copy's and
// g_apProfileName's): the station switch leaves none behind.
void DeleteAccessPointProfiles();
// Links the current profile again (LinkANY when its SSID is empty).
void RelinkCurrentProfile();
// Associates with any network, or with none when the feature is off; 0 when nothing was done.
int LinkANY();
// Hands the record's SSID and passphrase to the SoftAP (virtual Wi-Fi), with the program's driver.
void ApplySoftApModeProfile(const ProfileRecord& record);
// Gives the access-point mode profile a new SSID (when `text` is not empty), links and stores it.
void ApplyModeProfileSsid(const char* text);
// Applies the record named `name` of the table with the engine's memory (the link thread itself
// applies the current profile as it is, without looking it up by name).
void LinkProfile(ProfileRecord* table, int count, const char* name);

// The current profile, copied under its lock.
ProfileRecord CurrentProfile();
void SetCurrentProfile(const ProfileRecord& record);

// The network-properties editor reports whether it is in use (its modal dialog open, or its tab
// the active one); the watchdog does not relink meanwhile.
void SetProfileEditorInUse(bool inUse);
// Binds the 802.1X export of the WLAN service library (null module: unbound).
void BindOrvMediaLink(HMODULE orvMedia);
bool OrvMediaLinkBound();

// Seams: the link thread's clock (null: real time) and the placeholder's network choice (null:
// the driver's site survey).
void SetLinkWaitFunction(LinkWaitFunction wait);
void SetDefaultProfilePicker(DefaultProfilePicker picker);
