/*
 * Sets the tray icon through the seam, pausing between refused attempts, and after the last
 * attempt of a round lets askUser's answer end the call or start a new round.
 */
#include "classic/core/tray_retry.h"

TrayRetryOutcome SetTrayVisibleWithRetries(const TraySeam& seam, bool show) {
    if (seam.visible() == show)
        return TrayRetryOutcome::Unchanged;
    int attempt = 0;
    do {
        std::string error;
        if (seam.setVisible(show, error))
            return TrayRetryOutcome::Done;
        // A failed call that still flipped the state is undone, so the next attempt reaches
        // the shell again.
        if (seam.visible() == show) {
            std::string ignored;
            seam.setVisible(!show, ignored);
        }
        if (attempt == kTrayAttemptsPerRound - 1) {
            switch (seam.askUser(error)) {
            case TrayFailureAnswer::Abort:
                return TrayRetryOutcome::Aborted;
            case TrayFailureAnswer::Retry:
                // The increment below makes this 0, so Retry gets a full round of 25.
                attempt = -1;
                break;
            case TrayFailureAnswer::Ignore:
                // The increment then reaches 25, which ends the loop with GaveUp.
                seam.wait(kTrayRetryPauseMs);
                break;
            }
        } else {
            seam.wait(kTrayRetryPauseMs);
        }
        ++attempt;
    } while (attempt < kTrayAttemptsPerRound);
    return TrayRetryOutcome::GaveUp;
}
