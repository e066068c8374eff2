// Centre frequency of a WLAN channel.
#pragma once

// MHz of the channel: 0 for channel 0 (and for negative numbers), 2407 + 5 x channel for 1 to
// 13, 2484 for 14, 5000 + 5 x channel for 15 to 183, 4000 + 5 x channel from 184.
int ChannelToFrequency(int channel);
