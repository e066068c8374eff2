/*
 * Sets up or ends connection sharing on a worker thread. StartIcsSetup leaves the chosen name in
 * g_icsPublicName and starts the slot; the thread copies the name, shares or releases, and then
 * asks for a list refresh. g_icsSetupIdle is unsignalled while the thread body runs.
 */
#include "current/engine/shell/ics_setup.h"

#include "current/engine/runtime/debug_log.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/engine/runtime/shell_driver.h"
#include "current/engine/shell/radio_workers.h"
#include "current/engine/shell/worker_frame.h"
#include "current/engine/shell/worker_steps.h"

#include <cstring>

namespace {

// The fixed address needs a moment before the sharing looks at the adapter again.
constexpr DWORD kStaticAddressSettleMs = 200;

// The slot ties the idle event to the thread body, and starting, stopping and joining all go
// through it.
WorkerSlot s_icsSlot(g_icsSetupIdle, &EzSetupNicSetPublicThread);

} // namespace

void StartIcsSetup(const char* publicConnection) {
    if (g_wdsApMode)
        return;
    if (g_uiType == 1) {
        // This mode needs no worker and ignores the name; an adapter that is not an access point
        // is left alone.
        if (CurrentShellDriver().ApGetIsApMode()) {
            SetStaticApAddress();
            WaitPumping(kStaticAddressSettleMs);
        }
        return;
    }
    // A request during a run is dropped, not queued.
    if (s_icsSlot.Running())
        return;
    // Clearing first and copying one byte less keeps the name terminated. A null name stays empty,
    // which the worker takes as a request to end the sharing.
    std::memset(g_icsPublicName, 0, sizeof g_icsPublicName);
    if (publicConnection)
        std::strncpy(g_icsPublicName, publicConnection, sizeof g_icsPublicName - 1);
    s_icsSlot.StartWhenEnded();
}

bool IcsSetupWorkerRunning() {
    return s_icsSlot.Running();
}

bool StopIcsSetupWorker() {
    return s_icsSlot.Stop(kWorkerStopWaitMs);
}

DWORD EzSetupNicSetPublicThread() {
    WriteLog(">>**EzSetupNicSetPublicThread**");
    // Each path below has to reach SetEvent at the end, or a wait for this event would not finish.
    g_icsSetupIdle.ResetEvent();
    char publicName[kIcsPublicNameBytes] = {};
    // The worker goes on with its own copy, whatever is written to the shared buffer later.
    std::memcpy(publicName, g_icsPublicName, sizeof publicName - 1);
    ShellIcsSteps steps(s_icsSlot);
    if (g_opMode == kOpModeAccessPoint && publicName[0] != '\0') {
        if (g_uiType == 1) {
            SetStaticApAddress();
            s_icsSlot.Wait(kStaticAddressSettleMs);
        } else {
            PostWorkerProgress(WorkerProgress::Sharing);
            g_apIcsActive = 0;
            g_refreshWhileHidden = 1;
            IcsSharingPair pair = IcsState(); // kept unless the set-up reads it anew
            const IcsSetupResult result =
                SetupIcsSharing(steps, g_osCode, g_nicName.Get().c_str(), publicName, pair);
            SetIcsState(pair);
            WriteLogNameValue("SetupIcsSharing", static_cast<long>(result));
            // Every result except Stopped marks the sharing active; after a stop it stays 0.
            if (result != IcsSetupResult::Stopped)
                g_apIcsActive = 1;
        }
    } else {
        ReleaseIcsAndRenewAddress(steps, g_osCode);
        g_apIcsActive = 0;
    }
    // Both branches come through here, so the refresh flag is cleared even after a stopped set-up.
    g_refreshWhileHidden = 0;
    g_icsListRefreshRequest = 1;
    PostFinishProgress();
    g_icsSetupIdle.SetEvent();
    WriteLog("<<**EzSetupNicSetPublicThread**");
    return 0;
}

bool JoinIcsSetupWorker(DWORD timeoutMs) {
    return s_icsSlot.Join(timeoutMs);
}
