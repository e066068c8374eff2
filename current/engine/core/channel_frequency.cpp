/*
 * Turns a WLAN channel number into MHz by range; channel 36 gives 5000 + 180 = 5180.
 */
#include "current/engine/core/channel_frequency.h"

int ChannelToFrequency(int channel) {
    if (channel <= 0)
        return 0;
    if (channel <= 13)
        return 2407 + 5 * channel;
    if (channel == 14)
        return 2484;
    if (channel <= 183)
        return 5000 + 5 * channel;
    return 4000 + 5 * channel;
}
