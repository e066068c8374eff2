/*
 * Checks the channel table around its breaks: 0 below channel 1, 5 MHz steps up to 13, a separate
 * 14, and a lower base from 184.
 */
#include "current/engine/core/channel_frequency.h"

#include <gtest/gtest.h>

namespace {

TEST(ChannelFrequencyTest, Table) {
    std::pair<int, int> cases[] = {{0, 0},      {-3, 0},     {1, 2412},   {6, 2437},
                                   {13, 2472},  {14, 2484},  {15, 5075},  {36, 5180},
                                   {165, 5825}, {183, 5915}, {184, 4920}, {196, 4980}};
    for (auto [channel, mhz] : cases)
        EXPECT_EQ(ChannelToFrequency(channel), mhz) << channel;
}

} // namespace
