// The parts of the start-up road that only read: the command-line switch and the settings of
// the [WLan Utility] section.
#pragma once

#include <string>

// The second character of the text after the program name (0 when the text is shorter):
// "/Q", "-Q" and "xQ" all give 'Q'; case matters.
char CommandLineSwitch(const char* commandLine);

struct StartupSettings {
    bool debugLog = false;         // "Debug" not empty
    std::string otherUtilityTitle; // "Kelvo_Vesk_Title", kept only when not empty
    bool hasUiType = false;        // "UIType" not empty
    int uiType = 0;                // its leading decimal digits (C rule), 0 when none
};

StartupSettings ReadStartupSettings(const std::string& settingsIniPath);
// The C rule for decimal text: optional blanks and sign, then leading digits; 0 when none.
int DecimalPrefix(const std::string& text);
