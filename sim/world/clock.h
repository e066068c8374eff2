// The simulated world's sense of time. Tests drive a ManualClock; the libraries use a
// steady clock plus an offset that the control channel can advance.
#pragma once

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint64_t NowMs() const = 0;
};

class ManualClock : public Clock {
public:
    uint64_t NowMs() const override { return now_; }
    void Advance(uint64_t ms) { now_ += ms; }

private:
    uint64_t now_ = 1000;
};
