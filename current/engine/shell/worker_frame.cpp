/*
 * Worker threads reach the frame window only through messages here: each call posts to the handle
 * held in s_frame and returns at once, so no worker waits for the window. While no frame is set
 * the post is dropped.
 */
#include "current/engine/shell/worker_frame.h"

#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/program_messages.h"

#include <atomic>

namespace {

std::atomic<HWND> s_frame{nullptr};

void PostToFrame(UINT message, WPARAM wParam) {
    if (HWND frame = s_frame.load())
        PostMessageA(frame, message, wParam, 0);
}

} // namespace

void SetWorkerFrameWindow(HWND frame) {
    s_frame = frame;
}

void PostWorkerProgress(WorkerProgress kind) {
    if (!g_frameStartsHidden)
        PostToFrame(WM_WORKER_SHOW_PROGRESS, static_cast<WPARAM>(kind));
}

void PostFinishProgress() {
    PostToFrame(WM_WORKER_FINISH_PROGRESS, 0);
}

void PostUpdateCommandBar() {
    PostToFrame(WM_WORKER_UPDATE_COMMAND_BAR, 1);
}
