// The workers hand window work to the frame's thread: they post, the frame shows the progress
// box and updates its command bar.
#pragma once

#include <windows.h>

// The jobs whose progress the box shows; each has its texts and length (progress_dig.h).
enum class WorkerProgress : int {
    ToStation = 0,
    ToAccessPoint = 1,
    ToAccessPointWds = 2,
    ToMesh = 3,
    Sharing = 4,
};

// The frame the workers post to (its creation sets it, its end clears it).
void SetWorkerFrameWindow(HWND frame);
// The progress box for `kind`, unless the frame starts hidden.
void PostWorkerProgress(WorkerProgress kind);
void PostFinishProgress();
void PostUpdateCommandBar();
