// The texts of the WPS windows: where String.ini keeps each one and what it says without it.
#pragma once

#include <string>

#include "current/engine/wps/wps_session.h"

// A text of String.ini (section and key), or a fixed text when section is null.
struct WpsText {
    const char* section;
    const char* key;
    const char* text;
};

// The push-button dialog's state line for a library state.
const WpsText& WpsStateText(int state);

// The PIN dialog's state line: `stateText` (the state's text as read) with the name of the access
// point the library talks to, before or after it as the state asks.
std::string WpsPinStateLine(int state, const std::string& stateText, const char* apName);

// The registrar dialog's state line: the text, after "[name] " when namePrefix is set (the
// access point's name when configuring it, the linked network's when adding a device).
struct WpsStateLine {
    const WpsText& text;
    bool namePrefix;
};
WpsStateLine WpsRegistrarStateLine(bool addDevice, int state);

struct WpsBoxTexts {
    WpsText text;
    WpsText caption;
};

// The message and caption of a session's box (every box: error icon, OK button).
const WpsBoxTexts& WpsBoxTextsOf(WpsBox box);

// The box of a credential the converter refused (nothing stored).
extern const WpsBoxTexts kWpsCredentialRefusedBox;
// The skinned form's box when all hundred profile names are taken.
extern const WpsText kWpsNoProfileNameLeft;
