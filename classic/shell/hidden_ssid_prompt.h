// The question for the SSID of a network that hides its name, as the Site Survey page's Connect
// and the wizard's Select ask it: TSSID_BOX centred over the main window with an empty entry.
#pragma once

#include <string>

class TMain_Form;

// True with the typed SSID in `ssid`. Cancel gives false; OK with an empty entry shows the
// "SSID can't be empty!!!" box and gives false. g_selSsid is left as it was before the box.
bool AskHiddenSsid(TMain_Form& form, std::string& ssid);
