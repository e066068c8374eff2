/*
 * Turns the program's start-up inputs into plain values: one command-line character, and one ini
 * section read into flags, a title and a number.
 */
#include "current/engine/runtime/startup_settings.h"

#include "current/engine/runtime/ini_file_reader.h"

#include <climits>
#include <cstdlib>

char CommandLineSwitch(const char* commandLine) {
    // A one-character text passes this test and gives its terminator, so "/" also answers 0.
    if (!commandLine || !commandLine[0])
        return 0;
    return commandLine[1];
}

int DecimalPrefix(const std::string& text) {
    long value = std::strtol(text.c_str(), nullptr, 10);
    // strtol itself saturates where long is 32 bits wide, so "99999999999" gives INT_MAX either
    // way.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

StartupSettings ReadStartupSettings(const std::string& settingsIniPath) {
    IniFileReader reader;
    reader.SetFileName(settingsIniPath.c_str());
    StartupSettings settings;
    // Only emptiness counts, so "0" also switches the log on.
    settings.debugLog = reader.ReadString("WLan Utility", "Debug", "")[0] != '\0';
    settings.otherUtilityTitle = reader.ReadString("WLan Utility", "Kelvo_Vesk_Title", "");
    std::string uiType = reader.ReadString("WLan Utility", "UIType", "");
    settings.hasUiType = !uiType.empty();
    settings.uiType = DecimalPrefix(uiType);
    return settings;
}
