// What the WPS windows share on Win32: their texts from the language file, the program's flags
// their sessions use, and their message boxes.
#pragma once

#include <windows.h>

#include <string>

#include "current/engine/wps/wps_texts.h"
#include "platform/mfc/dc.h"

// The text from the language file, or the fixed text.
std::string WpsTextOf(const WpsText& text);
// The program-wide flags a session shares with the rest of the program.
WpsSessionFlags ProgramWpsFlags();
// A session's box: error icon and OK button.
void ShowWpsBox(HWND owner, WpsBox box);
// Gives the dialog's control `id` an Arial font of `height` pixels, bold (italic when asked);
// `font` is made on the first call.
void SetWpsControlFont(HWND dialog, int id, CFont& font, int height, bool italic);

// While alive, a WPS dialog holds the hardware button as `how` says (kWpsButton...): the WPS
// page's dialogs from before they open, and those without a session of their own (the
// registrar's select and security dialogs), so that a press opens no push-button dialog
// meanwhile.
class WpsDialogOpenScope {
public:
    explicit WpsDialogOpenScope(uint8_t how = kWpsButtonDropped);
    WpsDialogOpenScope(const WpsDialogOpenScope&) = delete;
    WpsDialogOpenScope& operator=(const WpsDialogOpenScope&) = delete;

private:
    WpsButtonHold m_hold;
};
