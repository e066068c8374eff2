// The link status texts of the language file, shared by the General tab and the tray: read
// once when the General tab is made, read by GetLinkStatusText on any thread.
#pragma once

#include "current/engine/core/link_status_text.h"

// Reads section "WLanGeneralPage" of the language file (g_stringIniPath).
void LoadLinkStatusTexts();
// A copy of the texts last loaded (the English defaults before the first load).
LinkStatusTexts SharedLinkStatusTexts();
