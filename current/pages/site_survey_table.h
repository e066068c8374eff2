// The survey table of the Available Network tab without windows: the order of the entries, the
// rate texts, the texts of the list columns, the row of the skinned survey views and the entry of
// the joined network.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/rate_list.h"
#include "current/skin/security_names.h"
#include "platform/mfc/cstring.h"
#include "svllib/svl_records.h"

// The entry's SSID, ending at its zero byte or at the end of the field.
std::string SurveyEntrySsid(const SiteSurveyEntry& entry);

// Negative: entry a comes first. By channel, then by SSID as unsigned bytes (-1, 0 or 1).
int CompareSurveyEntries(const SiteSurveyEntry* entries, int a, int b);
void SwapSurveyEntries(SiteSurveyEntry* entries, int a, int b);
// Sorts first..last in place. The order of entries with equal keys is the one this quicksort
// leaves (first element of each range as pivot), which the lists have always shown.
void SortSurveyEntries(SiteSurveyEntry* entries, int first, int last);

// A driver's entry count as the 100-entry table can hold it: below 0 is 0, above 100 is 100.
int SurveyCountInTable(int count);

// The texts of the survey, from the page's section of the language file.
struct SurveyTexts {
    std::string waiting = "Wait for searching...";
    std::string none = "None";
    std::string unknown = "Unknown";
    std::string wep = "WEP";
    std::string wep40 = "WEP-40";
    std::string tkip = "TKIP";
    std::string aes = "AES";
    std::string wep104 = "WEP-104";
    std::string wpa8021x = "WPA 802.1x";
    std::string wpaPsk = "WPA Pre-SharedKey";
    std::string wpa28021x = "WPA2 802.1x";
    std::string wpa2Psk = "WPA2 Pre-SharedKey";
    std::string ibss = "IBSS";
    std::string infrastructure = "Infrastructure";
};
// The texts as the language file gives them: read(key, default) answers one key of the page's
// section.
using SurveyTextReader = std::function<std::string(const char* key, const char* defaultText)>;
SurveyTexts LoadSurveyTexts(const SurveyTextReader& read);

// The security of an entry: the encryption and authentication columns and the row's names
// (SecurityNames indexes).
struct SurveySecurity {
    std::string cipherColumn;
    std::string authColumn;
    int authName;
    int cipherName;
    bool secured;
};
SurveySecurity SurveySecurityOf(const SiteSurveyEntry& entry, const SurveyTexts& texts);

// The mode column by band: "B", "G", "A", "N,G", "N,A"; empty for other values.
const char* SurveyModeText(uint32_t band);

// The nine columns of one list row.
constexpr int kSurveyColumnCount = 9;
struct SurveyColumns {
    std::string text[kSurveyColumnCount];
};
SurveyColumns SurveyColumnsOf(const SiteSurveyEntry& entry, const SurveyTexts& texts);

// One row of the skinned survey views.
struct SiteSurveyRow {
    int type = 0;
    int signal = 0;
    CString ssid;
    CString channel;
    CString authentication;
    CString cipher;
    int connected = 0;
    int secured = 0;
    int wps = 0;
    uint8_t bssid[6] = {};
};
SiteSurveyRow SurveyRowOf(const SiteSurveyEntry& entry, const SurveyTexts& texts, const SecurityNames& names);

// The link as the driver reports it.
struct SurveyLink {
    int type;
    std::string ssid;
    uint8_t bssid[6];
};
// The first entry with the link's type, SSID and BSSID; -1 when none, when the link has no SSID
// or one longer than 32 characters.
int FindLinkedEntry(const SiteSurveyEntry* entries, int count, const SurveyLink& link);
