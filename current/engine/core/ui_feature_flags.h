// The feature switches of the settings file's user-interface section: which menu items,
// tabs, boxes and refreshes the main frame offers. Portable: the caller supplies the lookups.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct UiFeatureFlags {
    uint8_t apModeEnabled = 0;
    uint8_t wdsApModeEnabled = 0;
    uint8_t macFilterPageShown = 0;
    uint8_t svSetEnabled = 0;
    uint8_t linkAnyEnabled = 1;
    uint8_t ezConfigPageShown = 0;
    uint8_t simpleConfigPageShown = 0;
    uint8_t wpsPageShown = 0;
    uint8_t advancedPageShown = 0;
    uint8_t debugPageShown = 0;
    uint8_t wlanModeTo90 = 0;
    uint8_t meshModeEnabled = 0;
    uint8_t icsPageShown = 1;
    uint8_t zeroConfigShown = 1;
    uint8_t wmmShown = 1;
    uint8_t txPowerShown = 0;
    uint8_t vwifiShown = 0;
};

struct UiConfigSource {
    // A key of the user-interface section of the current settings file ("" when missing).
    std::function<std::string(const char* key)> settings;
    // The same key in the program folder's own settings file.
    std::function<std::string(const char* key)> programFolderSettings;
    // String resources 137 and 144: the defaults of "AP_Mode_ENABLE" and "EzConfigPage_SHOW".
    std::string apModeDefault = "1";
    std::string ezConfigDefault = "0";
    int osCode = 0;
};

// Every switch compares its text exactly (case matters). "Link_ANY_ENABLE" only ever clears
// the previous value.
UiFeatureFlags ReadUiFeatureFlags(const UiConfigSource& source, const UiFeatureFlags& previous);
