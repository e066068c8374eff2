// The access-point settings steps' shared fields: the code lists in drop-down lists, the default
// network name, the bounded read of the name box and the settings file's WPA switches.
#pragma once

#include "current/ezsetup/ez_setup_choices.h"

#include <windows.h>

#include <string>

// Fills `combo` with the names of the list's codes (item data = code) and selects its first pick.
// names[code] is the name of each code.
void FillCodeCombo(HWND combo, const EzCodeList& list, const std::string (&names)[4]);
// The code of the selected entry, or -1.
int SelectedCode(HWND combo);

// "<host name>_AP", at most 32 characters.
std::string DefaultNetworkNameOfHost();
// The name box's text, at most 32 characters whatever the box holds.
std::string ReadNetworkName(HWND box);

struct EzWpaSwitches {
    bool wpaPsk = true;
    bool wpa2Psk = false;
};
// "AP_Mode_WPA_PSK_ENABLE" and "AP_WPA2_ENABLE" of the settings file's user-interface section.
EzWpaSwitches ReadWpaSwitches();
