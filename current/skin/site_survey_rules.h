// The rules of the skinned site survey page's Connect: which survey entry the chosen row stands
// for, and whether the network is joined at once or through the security wizard.
#pragma once

#include <cstdint>
#include <string>

#include "current/skin/security_names.h"
#include "svllib/svl_records.h"

// The first entry with the row's BSSID, else the first with its SSID (exact); -1 when neither.
int FindSurveyEntry(const SiteSurveyEntry* entries, int count, const uint8_t bssid[6],
                    const std::string& ssid);

// An open network without a cipher is joined at once; every other one goes through the wizard.
bool JoinsWithoutWizard(const SecurityNames& names, const std::string& auth, const std::string& cipher);
