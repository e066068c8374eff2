/*
 * Fills the shared caption table from the language file, using one index for both the local key
 * table and g_pageCaption.
 */
#include "current/engine/runtime/page_captions.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/ini_file_reader.h"

// The rows must stay in the order of PageCaption: row 12, "NormalSCPage", lands in kCaptionWps. A
// row moved alone puts captions on the wrong tabs, and a count raised without a new row leaves
// null keys at the end.
void LoadPageCaptions(const std::string& stringIniPath) {
    static const struct {
        const char* key;
        const char* text;
    } captions[kPageCaptionCount] = {
        {"GeneralPage", "General"},
        {"ProfilePage", "Profile"},
        {"AvailableNetworkPage", "Available Network"},
        {"AdvancePage", "Advanced"},
        {"StatusPage", "Status"},
        {"StatisticsPage", "Statistics"},
        {"EzConfigPage", "Easy Config"},
        {"SoftApPage", "Soft AP"},
        {"ICSPage", "ICS"},
        {"WDSPage", "WDS"},
        {"FilterPage", "MAC Filter"},
        {"SimpleConfigPage", "Simple Config"},
        {"NormalSCPage", "Wi-Fi Protect Setup"},
        {"DbgWndPage", "6410 Debug Window"},
        {"VWiFiPage", "Virtual WiFi"},
    };
    IniFileReader reader;
    reader.SetFileName(stringIniPath.c_str());
    for (int index = 0; index < kPageCaptionCount; ++index)
        g_pageCaption[index] = reader.ReadString("PageName", captions[index].key, captions[index].text);
}
