// The end of a running mode switch or sharing set-up's progress (its counters: globals.h).
#pragma once

#include "current/engine/core/progress_ticks.h"

// The progress box's counters as the globals hold them, and back.
ProgressTicks LoadProgressTicks();
void StoreProgressTicks(const ProgressTicks& ticks);

// Drives the running progress to its end: it finishes and half of its remaining ticks are
// skipped. Without a progress box nothing changes.
void FinishProgress();
