// The classic client's site survey without windows: the order of the driver's entries, the
// entry of the joined network, the nine texts of a list row, the list's compare rules and the
// detail panel's texts. Entry texts are read within their fields only.
#pragma once

#include "svllib/svl_records.h"

#include <cstdint>
#include <string>
#include <vector>

// The sub-items of a survey row, by index (the row's caption is empty).
enum SurveySubItem {
    kSurveySsid,
    kSurveyChannel,
    kSurveySignal,
    kSurveyCipher,
    kSurveySecurity,
    kSurveyNetType,
    kSurveyBssid,
    kSurveyRates,
    kSurveyMode,
    kSurveySubItemCount
};

// The entry's SSID, ending at its zero byte or at the end of the field.
std::string ClassicEntrySsid(const SiteSurveyEntryClassic& entry);
// A driver's entry count as the 100-entry buffer holds it (0 to 100).
int ClassicSurveyCount(int count);

// Ascending by channel, equal channels by SSID bytes (case-sensitive); equal keys keep their
// order.
void SortSurveyEntries(SiteSurveyEntryClassic* entries, int count);

// The link as the driver reports it.
struct SurveyLinkInfo {
    int type = 0;
    std::string ssid;
    uint8_t bssid[6] = {};
};
// The joined network's entry: none (-1) for an empty SSID; else the first entry of the link's
// type and SSID whose BSSID is equal too, else the first of that type and SSID.
int FindLinkedSurveyEntry(const SiteSurveyEntryClassic* entries, int count, const SurveyLinkInfo& link);

// Encryption and authentication texts of an entry.
struct SurveySecurityTexts {
    std::string cipher;
    std::string security;
};
SurveySecurityTexts ClassicSurveySecurity(const SiteSurveyEntryClassic& entry);

// The band letter ("B", "G", "A"); empty for other values, which give no ninth text.
std::string SurveyBandText(uint32_t band);

// The row's image in ImageList1: 0 infrastructure open, 1 infrastructure encrypted, 2 ad hoc
// open, 3 ad hoc encrypted.
int SurveyRowImage(const SiteSurveyEntryClassic& entry);

// The sub-items of the entry's row; the network type texts are the captions the language file
// gives (Label104, Label105).
struct SurveyNetTypeTexts {
    std::string infrastructure = "Infrastructure ";
    std::string adhoc = "Ad-hoc";
};
std::vector<std::string> SurveyRowSubItems(const SiteSurveyEntryClassic& entry,
                                           const SurveyNetTypeTexts& texts);

// The order of rows by signal, strongest first, rows of equal signal in their given order:
// result[i] is the old index of new row i.
std::vector<int> SignalOrder(const std::vector<int>& signals);

// The list's compare rule for a click on `column` (0 is the image column): negative when row
// a comes first in an ascending sort. Rows are given as their sub-items.
int CompareSurveyRows(int column, const std::vector<std::string>& a, const std::vector<std::string>& b);

// The cipher and security of a chosen row as the wizard takes them: the mixed kinds become
// one kind, each rule seeing the result of the previous one.
void NormaliseSurveySecurity(std::string& cipher, std::string& security);
// The wizard's own normalisation of a picked row: the survey's, then an open network's "Unknown"
// security with cipher "DISABLE" takes the cipher "Open".
void NormaliseWizardSecurity(std::string& cipher, std::string& security);

// The detail panel's network-mode text: "802.11g" for "G", "802.11b" for "B"; empty (the label
// keeps its text) for other modes.
std::string SurveyModeDetail(const std::string& mode);
// The detail panel's security text: the security unless "Unknown", else the cipher unless
// "DISABLE", else `disabledText` (Label107's caption).
std::string SurveySecurityDetail(const std::string& cipher, const std::string& security,
                                 const std::string& disabledText);
