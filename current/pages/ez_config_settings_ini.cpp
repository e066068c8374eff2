/*
 * Fetches each text with a fresh reader on the global path and section, so both must be set before
 * a call; only the link text is checked here, the destination is returned raw.
 */
#include "current/pages/ez_config_settings_ini.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"
#include "current/pages/ez_config_settings.h"

namespace {

std::string ReadUiConfigText(const char* key, const char* defaultText) {
    IniFileReader reader;
    reader.SetFileName(g_settingsIniPath.c_str());
    return reader.ReadString(g_uiConfigSection.c_str(), key, defaultText);
}

} // namespace

std::string ReadEzConfigDestinationText() {
    return ReadUiConfigText(kEzConfigDestinationKey, kEzConfigDestinationDefault);
}

std::string ReadEzConfigLinkText() {
    return EzConfigLinkTextOf(ReadUiConfigText(kEzConfigLinkTextKey, ""));
}
