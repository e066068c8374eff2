/*
 * Reads the user-interface switches as exact text comparisons and combines some of them with the
 * operating system, the access-point switch or a second settings file. ReadUiFeatureFlags starts
 * from the previous flags and overwrites them one after another, so the access-point switch has to
 * be settled before the two that depend on it.
 */
#include "current/engine/core/ui_feature_flags.h"

#include "current/engine/core/os_version_code.h"

UiFeatureFlags ReadUiFeatureFlags(const UiConfigSource& source, const UiFeatureFlags& previous) {
    // Without a lookup function a key reads as missing.
    auto value = [&](const char* key) { return source.settings ? source.settings(key) : std::string(); };
    auto isOne = [&](const char* key) -> uint8_t { return value(key) == "1"; };
    // A missing key gives "", which differs from "0", so a switch read this way is on by default.
    auto notZero = [&](const char* key) -> uint8_t { return value(key) != "0"; };

    // Only linkAnyEnabled can carry its old value through; the others are assigned below whatever
    // they held.
    UiFeatureFlags flags = previous;
    std::string apMode = value("AP_Mode_ENABLE");
    flags.apModeEnabled = (apMode.empty() ? source.apModeDefault : apMode) == "1";
    flags.wdsApModeEnabled = isOne("WDS_AP_Mode_ENABLE") && flags.apModeEnabled;
    flags.macFilterPageShown = isOne("MACfilterPage_SHOW") && flags.apModeEnabled;
    flags.svSetEnabled = isOne("SV_SET_ENABLE");
    if (value("Link_ANY_ENABLE") == "0")
        flags.linkAnyEnabled = 0;
    std::string ezConfig = value("EzConfigPage_SHOW");
    flags.ezConfigPageShown =
        (ezConfig.empty() ? source.ezConfigDefault : ezConfig) == "1" && IsXpOrEarlier(source.osCode);
    flags.simpleConfigPageShown = isOne("SimpleConfigPage_SHOW");
    // A driver's own settings file cannot switch this on alone: the program's file must agree.
    flags.wpsPageShown = isOne("WiFiProtectSetPage_SHOW") && source.programFolderSettings &&
                         source.programFolderSettings("WiFiProtectSetPage_SHOW") == "1";
    flags.advancedPageShown = isOne("AdvancedPage_SHOW");
    flags.debugPageShown = isOne("DbgWnd_SHOW");
    flags.wlanModeTo90 = isOne("WLANModeTo90");
    flags.meshModeEnabled = isOne("Mesh_MP_Mode_ENABLE");
    flags.icsPageShown = notZero("ICS_Page_SHOW");
    flags.zeroConfigShown = notZero("ZeroConfig_SHOW");
    flags.wmmShown = isOne("WMM_SHOW");
    flags.txPowerShown = isOne("TxPowerPercentage_SHOW");
    flags.vwifiShown = IsWindows7OrLater(source.osCode) && notZero("VWiFi_SHOW");
    return flags;
}
