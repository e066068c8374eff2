/*
 * Drives the wait purely through WaitHost: one count decides whether to prompt, then half-second
 * rounds follow.
 */
#include "installer/cardwait/wait_plan.h"

namespace cardwait {

void RunWait(WaitHost& host) {
    if (host.CountDevices() <= 0) {
        host.StartPrompt();
        for (int round = 0; round < kMaxRounds;) {
            host.Sleep(kRoundMs);
            int count = host.CountDevices();
            if (!host.PromptExists()) {
                // Closed at 2000 ms, seen in round 3: 15000 - 3 * 500 = 13500 ms more, ending at
                // 15500.
                if (round < kRoundsOfMinimumWait)
                    host.Sleep(kMinimumWaitMs - kRoundMs * static_cast<unsigned>(round));
                break;
            }
            ++round;
            if (count > 0)
                break;
        }
    }
    if (host.PromptExists())
        host.ClosePrompt();
}

} // namespace cardwait
