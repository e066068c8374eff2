// The rules of the skinned profile list page: the placeholder and one-off rows, the name under
// which a row is found in the classic list, and the information pane's texts.
#pragma once

#include <string>

#include "common/profile_record.h"

// Row images: the default profile's (2 counts the same) and every other profile's.
constexpr int kRowImageDefault = 1;
constexpr int kRowImageDefaultToo = 2;
inline bool IsDefaultRowImage(int image) {
    return image == kRowImageDefault || image == kRowImageDefaultToo;
}

// The placeholder's row shows the "Default" and "Any" texts.
bool IsPlaceholderRow(const std::string& name, const std::string& ssid, const std::string& defaultText,
                      const std::string& anyText);
// The name the classic profile list knows a row by.
std::string ClassicNameOfRow(const std::string& name, const std::string& ssid, const std::string& defaultText,
                             const std::string& anyText);
// Rows of the one-off profile are never shown.
bool IsHiddenRow(const std::string& name);

// The placeholder profile stored on the first run with an empty table: infrastructure, default,
// no privacy, channel 0, every other field zero.
ProfileRecord PlaceholderProfileRecord();

// Delete asks first when the row is the default profile.
constexpr const char* kDeleteDefaultQuestion = "The profile to delete is currently in use.";

// Information pane: the network type's language key, and the channel: "%d" for an ad hoc
// profile, the "IDS_VAL_AUTO" text (autoText) for an infrastructure one.
const char* ProfileNetworkTypeKey(bool infrastructure);
std::string ProfileChannelText(bool infrastructure, int channel, const std::string& autoText);
