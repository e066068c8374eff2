// The plug-in wait: count, prompt, poll until the device shows up, the prompt is closed or
// the rounds run out, then close the prompt. The outside world is reached through WaitHost,
// so the timing rules are tested without waiting.
#pragma once

namespace cardwait {

constexpr int kMaxRounds = 60;
constexpr unsigned kRoundMs = 500;
// After the prompt was closed early, the wait goes on until this long after the loop began.
constexpr unsigned kMinimumWaitMs = 15000;
constexpr int kRoundsOfMinimumWait = kMinimumWaitMs / kRoundMs;

class WaitHost {
public:
    virtual ~WaitHost() = default;
    virtual int CountDevices() = 0;
    virtual void StartPrompt() = 0;
    virtual bool PromptExists() = 0;
    virtual void ClosePrompt() = 0;
    virtual void Sleep(unsigned ms) = 0;
};

void RunWait(WaitHost& host);

} // namespace cardwait
