// The tray icon's guarded show: attempts, pauses and the user's answers, in virtual time.
#include "classic/core/tray_retry.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Plays the shell, the clock and the user, so that the retry loop runs at once and its steps can
// be counted. Seam returns callbacks that hold a pointer to this object, so the FakeTray has to
// stay alive and in place while they are used. A failed setVisible writes the error text that
// askUser then expects to receive. Answers are taken from the front of the queue, so a test has to
// queue one for each question it provokes; reading an empty deque is undefined.
struct FakeTray {
    bool visible = false;
    int failuresLeft = 0; // attempts that fail before one succeeds; -1: all fail
    bool failureFlipsState = false;
    int calls = 0;
    unsigned waitedMs = 0;
    int waits = 0;
    int questions = 0;
    std::deque<TrayFailureAnswer> answers;

    TraySeam Seam() {
        TraySeam seam;
        seam.visible = [this] { return visible; };
        seam.setVisible = [this](bool show, std::string& error) {
            ++calls;
            if (failuresLeft == 0) {
                visible = show;
                return true;
            }
            // -1 is never counted down, so it never reaches 0 and all attempts fail.
            if (failuresLeft > 0)
                --failuresLeft;
            // Plays a call that reports failure although the state did change.
            if (failureFlipsState)
                visible = show;
            error = "shell refused";
            return false;
        };
        seam.wait = [this](unsigned ms) {
            waitedMs += ms;
            ++waits;
        };
        seam.askUser = [this](const std::string& error) {
            EXPECT_EQ(error, "shell refused");
            ++questions;
            TrayFailureAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        };
        return seam;
    }
};

TEST(TrayRetryTest, AlreadyInTheWantedStateCallsNoShell) {
    FakeTray tray;
    tray.visible = true;
    EXPECT_EQ(SetTrayVisibleWithRetries(tray.Seam(), true), TrayRetryOutcome::Unchanged);
    EXPECT_EQ(tray.calls, 0);
}

TEST(TrayRetryTest, SucceedsAfterSomeFailuresWithAPauseEach) {
    FakeTray tray;
    tray.failuresLeft = 3;
    EXPECT_EQ(SetTrayVisibleWithRetries(tray.Seam(), true), TrayRetryOutcome::Done);
    EXPECT_TRUE(tray.visible);
    EXPECT_EQ(tray.calls, 4);
    // There is one pause of 3000 ms after each failure and none after the fourth call, which
    // succeeds.
    EXPECT_EQ(tray.waitedMs, 3u * 3000u);
    EXPECT_EQ(tray.questions, 0);
}

TEST(TrayRetryTest, AnswersAfterTwentyFiveFailures) {
    struct Case {
        std::deque<TrayFailureAnswer> answers;
        TrayRetryOutcome outcome;
        int shellAttempts;
        // 25 attempts have 24 pauses between them, since the question comes right after the last
        // failure. Abort leaves it at 24 and Ignore adds one. Retry adds none and starts a new
        // round, so Retry then Ignore gives 24 + 24 + 1 = 49.
        int waits;
        int questions;
    } cases[] = {
        {{TrayFailureAnswer::Abort}, TrayRetryOutcome::Aborted, 25, 24, 1},
        {{TrayFailureAnswer::Ignore}, TrayRetryOutcome::GaveUp, 25, 25, 1},
        {{TrayFailureAnswer::Retry, TrayFailureAnswer::Ignore}, TrayRetryOutcome::GaveUp, 50, 49, 2},
        {{TrayFailureAnswer::Retry, TrayFailureAnswer::Abort}, TrayRetryOutcome::Aborted, 50, 48, 2},
    };
    for (const Case& c : cases) {
        FakeTray tray;
        tray.failuresLeft = -1;
        tray.answers = c.answers;
        EXPECT_EQ(SetTrayVisibleWithRetries(tray.Seam(), true), c.outcome);
        EXPECT_EQ(tray.calls, c.shellAttempts);
        EXPECT_EQ(tray.waits, c.waits);
        EXPECT_EQ(tray.questions, c.questions);
    }
}

TEST(TrayRetryTest, AFailureThatFlippedTheStateIsUndone) {
    FakeTray tray;
    // The first call uses up this failure and still turns visible to true. The undo finds none
    // left, so it hides the icon and returns true. The third call then shows it.
    tray.failuresLeft = 1;
    tray.failureFlipsState = true;
    EXPECT_EQ(SetTrayVisibleWithRetries(tray.Seam(), true), TrayRetryOutcome::Done);
    // The failed show, its undo (which also "fails" and flips), and the successful show.
    EXPECT_EQ(tray.calls, 3);
    EXPECT_TRUE(tray.visible);
}

} // namespace
