// The classic Profile page and wizard pages' texts and choices: row pictures, the information
// panel, the default row's highlight, the ad hoc refusals, the security choice's cipher and
// the pages the wizard's Next and Back lead to.
#pragma once

#include "classic/core/page_table.h"
#include "common/profile_record.h"

#include <string>
#include <vector>

// The list picture of a record: infrastructure open 0, secured 1; ad hoc open 2, secured 3.
int ProfileRowImage(ProfileFlags flags);

// An SSID longer than 23 characters shows as its first 21 and "...".
std::string ShortProfileSsid(const std::string& ssid);

// The captions the texts are made of (the language file translates them).
struct ProfileCaptions {
    std::string infrastructure = "Infrastructure "; // Label104
    std::string adHoc = "Ad-hoc";                   // Label105
    std::string automatic = "Auto";                 // Label112
    std::string disabled = "DISABLE";               // Label107
};

// The security text of a record: 802.1X kinds "WPA", "WPA2", "WEP+802.1x"; "WPA-PSK" ("WPA-None"
// ad hoc), "WPA2-PSK"; else by cipher the DISABLE caption or "WEP"; empty for anything else.
std::string ProfileSecurityText(ProfileFlags flags, const ProfileCaptions& captions);

struct ProfileInfoTexts {
    std::string networkType;
    std::string ssid;
    std::string channel;
    std::string security;
};
ProfileInfoTexts MakeProfileInfo(const ProfileRecord& record, const ProfileCaptions& captions);

// The index of the last record marked default; -1 when none is.
int DefaultProfileIndex(const std::vector<ProfileRecord>& table);
// The default row is drawn highlighted unless the link came from the Site Survey page or the
// row is the system's own "Sys_Connect_Default".
bool IsHighlightedProfileRow(int row, int defaultIndex, bool linkedFromSurvey, const std::string& rowName);

// The box refusing a security type on an ad hoc network; empty when the type is allowed.
std::string AdHocRefusal(const std::string& security);

// The wizard's cipher word for a security choice of the Authentication list.
std::string CipherOfSecurityChoice(const std::string& choice, const ProfileCaptions& captions);

// The page the security choice's entries are on: L6 for no security, L7 for keys, L8 for
// 802.1X (anything else: L6). L9's Back and a failed build go there.
ClassicPage SecurityEntriesPage(const std::string& choice);
// The page L6's Next leads to: L9 for no security, else the entries' page (L6 itself for an
// unknown choice).
ClassicPage NextPageAfterSecurity(const std::string& choice, const ProfileCaptions& captions);

// L5's Next looks for a clash when adding, or when editing under another name.
bool NameClashCheckNeeded(bool adding, bool editing, const std::string& name, const std::string& loadedName);
// The clash box: " '" + name + "' " + the "already exists" message.
std::string NameClashText(const std::string& name, const std::string& alreadyExists);

// L9's texts for a profile without security.
struct ConfirmTexts {
    std::string networkType;
    std::string channel;
    std::string security;
};
ConfirmTexts MakeConfirmTexts(bool adHoc, const std::string& channelText, const std::string& choice,
                              const ProfileCaptions& captions);
