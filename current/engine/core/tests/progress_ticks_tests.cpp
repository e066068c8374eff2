// The progress box's arithmetic: its start, its steps, its end and the finishing jump.
#include "current/engine/core/progress_ticks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Positions of every tick up to and including the one that hides the box.
std::vector<int> RunToEnd(ProgressTicks& ticks) {
    std::vector<int> positions;
    bool done = false;
    // The limit ends the loop even if done is never reported, so a fault shows as a failed
    // comparison instead of a hang.
    while (!done && positions.size() < 1000)
        positions.push_back(AdvanceProgressTicks(ticks, done));
    return positions;
}

TEST(ProgressTicks, OneSecondStartsHalfwayAndEndsOnTheThirdTick) {
    ProgressTicks ticks;
    EXPECT_EQ(500, StartProgressTicks(ticks, 1));
    // The full position is shown for one tick before the tick that hides the box.
    EXPECT_EQ((std::vector<int>{500, 1000, 1000}), RunToEnd(ticks));
}

// Two ticks per second make 72 ticks, and 1000 / 72 is cut to a step of 13.
TEST(ProgressTicks, ThirtySixSecondsStepByThirteenToTickSeventyTwo) {
    ProgressTicks ticks;
    EXPECT_EQ(0, StartProgressTicks(ticks, 36));
    EXPECT_EQ(13, ticks.step);
    const std::vector<int> positions = RunToEnd(ticks);
    ASSERT_EQ(72u, positions.size());
    // The first 71 ticks follow the step and reach 71 * 13 = 923; the last one jumps to 1000 to
    // make up for the rounding.
    for (size_t index = 0; index + 1 < positions.size(); ++index)
        EXPECT_EQ(13 * static_cast<int>(index + 1), positions[index]) << "tick " << index + 1;
    EXPECT_EQ(1000, positions.back());
}

TEST(ProgressTicks, FinishingHalvesTheRemainingTicks) {
    ProgressTicks ticks;
    StartProgressTicks(ticks, 36); // 72 ticks
    FinishProgressTicks(ticks);
    EXPECT_TRUE(ticks.finishing);
    // Halfway between tick 0 and 72.
    EXPECT_EQ(36, ticks.tick);
    bool done = false;
    // The position comes from the tick before it moves on: 36 * 13 = 468.
    EXPECT_EQ(36 * 13, AdvanceProgressTicks(ticks, done));
    EXPECT_EQ(54, ticks.tick); // (72 + 37) / 2
    const std::vector<int> rest = RunToEnd(ticks);
    EXPECT_EQ(1000, rest.back());
    EXPECT_FALSE(ticks.finishing);
    // Halving goes on from 54 over 63, 68, 70 and 71, so few ticks remain.
    EXPECT_LT(rest.size(), 10u);
}

// Ticks that were never started have nothing to finish, so the flag must stay clear.
TEST(ProgressTicks, FinishingWithoutProgressChangesNothing) {
    ProgressTicks ticks;
    FinishProgressTicks(ticks);
    EXPECT_FALSE(ticks.finishing);
    EXPECT_EQ(0, ticks.tick);
}

} // namespace
