/*
 * Each round stops a running link worker, takes the requested state and applies it to the
 * settings, mesh and radio. A request that changed during the round starts another one.
 */
#include "current/engine/core/radio_task.h"

namespace {

// One application of the requested state; false when a wait reported a stop request.
bool ApplyRadioState(RadioTaskSteps& steps, bool off) {
    steps.StoreRadioOff(off);
    if (off) {
        if (steps.MeshActive())
            steps.SetMeshModeOff();
        steps.SetRadioOff(true);
        return steps.Wait(kRadioOffSettleMs);
    }
    steps.SetRadioOff(false);
    // This still counts as success, so the loop goes on to compare the request again.
    if (!steps.AdapterReady())
        return true;
    if (steps.MeshActive())
        steps.StartMeshSwitch();
    else if (steps.MayLinkDefaultProfile())
        steps.LinkDefaultProfile();
    return true;
}

} // namespace

int RunRadioTask(RadioTaskSteps& steps) {
    int rounds = 0;
    bool requested = false;
    do {
        ++rounds;
        if (steps.LinkWorkerRunning()) {
            steps.Log(">> Terminate LinkProfileThread");
            steps.StopLinkWorker();
            steps.Log("<< Terminate LinkProfileThread");
        }
        // Read once per round: the loop condition must compare against the very value that was
        // applied, or a change in between would be missed.
        requested = steps.RadioOffRequested();
        if (!ApplyRadioState(steps, requested))
            break;
    } while (steps.RadioOffRequested() != requested);
    return rounds;
}
