// The current client's private window messages, all in one place. Their numbers are part of
// what the program speaks: other programs (the other utility, a second instance, the
// installation helpers) post some of them to the frame by number.
#pragma once

#include <windows.h>

// To the main frame.
constexpr UINT WM_UTILITY_SHOW = 2012;               // show the skinned window (a second start sends it)
constexpr UINT WM_UTILITY_CLOSE = 2023;              // end the program in order
constexpr UINT WM_UPDATE_AP_VIEW = 1246;             // rebuild the access-point tab set
constexpr UINT WM_UPDATE_STATION_VIEW = 1357;        // rebuild the station tab set
constexpr UINT WM_UPDATE_MESH_VIEW = 1579;           // rebuild the mesh tab set
constexpr UINT WM_RELINK_DEFAULT = 1801;             // link the default profile again
constexpr UINT WM_UNCHECK_TRAY_ICON = 1690;          // the tray icon went: clear the command bar's box
constexpr UINT WM_TOGGLE_CLASSIC_FRAME = WM_APP + 1; // the skinned window's "More"

// To the station profile page: the writer thread has stored the table.
constexpr UINT WM_PROFILE_SAVED = WM_APP + 2;
// To the frame: the adapter went away, seen by a thread other than the window thread.
constexpr UINT WM_ADAPTER_REMOVED_SEEN = WM_APP + 20;
// To the Available Network tab: its survey worker's sorted table is ready (lParam: the job).
constexpr UINT WM_SURVEY_RESULT = WM_APP + 21;
// To the virtual Wi-Fi tab, sent by its sharing worker: list the public networks again when the
// list is empty (no parameters).
constexpr UINT WM_FILL_SHARED_NETWORKS = WM_APP + 26;
// To the WPS select-AP dialog: its survey worker's table is ready (no parameters).
constexpr UINT WM_WPS_AP_SURVEY_DONE = WM_APP + 25;
// To the visible skinned survey page: new survey rows are there (sent, wParam and lParam 0).
constexpr UINT WM_SITESURVEY_DONE = WM_USER + 257;
static_assert(WM_SITESURVEY_DONE == 1281);

// To the adapter view: the tray icon's callback. OrvMedia's first WLAN event has the same number.
constexpr UINT WM_TRAY_NOTIFY = WM_USER + 1;

// To the other utility's window: after the first link, and when the adapter is unplugged.
constexpr UINT WM_OTHER_UTILITY_LINKED = 1054;
constexpr UINT WM_OTHER_UTILITY_UNPLUGGED = 1084;

// EasyConfig: the receive socket's notice to the exchange's own thread (a thread message, no
// parameters), and the progress page's link thread to its page: the link is up.
constexpr UINT WM_AUTOCONF_DATAGRAM = 5653;
constexpr UINT WM_EZCONFIG_LINKED = 5654;

// ---- The mode-switch, radio and sharing workers to the frame, which does the window work ----
// Show the progress box (wParam: a WorkerProgress).
constexpr UINT WM_WORKER_SHOW_PROGRESS = WM_APP + 40;
// Drive the running progress to its end.
constexpr UINT WM_WORKER_FINISH_PROGRESS = WM_APP + 41;
// CMainFrame::UpdateCommandBar (wParam: show).
constexpr UINT WM_WORKER_UPDATE_COMMAND_BAR = WM_APP + 42;
// The EasyConfig wizard's workers to their pages: the access-point choice's scan is done
// (wParam: the scan's serial number), and a step of the progress page's link thread (wParam: the
// step's text, lParam: nonzero for a full bar).
constexpr UINT WM_EZCONFIG_SCAN_DONE = WM_APP + 22;
constexpr UINT WM_EZCONFIG_LINK_STEP = WM_APP + 23;
