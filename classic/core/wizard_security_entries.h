// The wizard's security step as its lists show it: the security types offered for a network,
// the entry an earlier choice selects, and where a channel sits in the adapter's channel list.
#pragma once

#include <string>
#include <vector>

// The Authentication list: for an infrastructure network the disabled caption, "WEP", "WPA",
// "WPA2", "WPA-PSK", "WPA2-PSK" and "802.1x" (the WPA2 kinds left out in access-point mode);
// for an ad hoc network the disabled caption and "WEP".
std::vector<std::string> SecurityEntries(bool adHoc, bool accessPointMode,
                                         const std::string& disabledCaption);

// The Authentication entry that the wizard's security word selects: "Unknown" and "DISABLE"
// the disabled caption, "WPA-None" the pre-shared WPA entry, the others themselves. An entry
// missing from the list selects nothing.
std::string SecurityEntryOfChoice(const std::string& security, const std::string& disabledCaption);

// The position of the channel named by `channelText` (a whole number) among the adapter's
// `count` channels; -1 when the text is no number or the adapter does not list it.
int ChannelListIndex(const unsigned char* channels, int count, const std::string& channelText);
