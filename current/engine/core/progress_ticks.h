// The arithmetic of the mode-switch progress box: a bar of 0..1000 advanced every 500 ms over
// twice the expected seconds, and the jump that finishes it early.
#pragma once

constexpr int kProgressFull = 1000;

struct ProgressTicks {
    int tick = 0;
    int total = 0; // 0: no progress running
    int step = 0;
    bool finishing = false;
};

// Starts a progress of `seconds`; returns the bar's first position (500 under 2 s, else 0).
int StartProgressTicks(ProgressTicks& ticks, int seconds);

// One timer tick: the bar's new position; `done` is set when the bar is full and the box is to
// be hidden (the finishing mark is then cleared).
int AdvanceProgressTicks(ProgressTicks& ticks, bool& done);

// Finishing: half of the remaining ticks are skipped. Without a running progress nothing changes.
void FinishProgressTicks(ProgressTicks& ticks);
