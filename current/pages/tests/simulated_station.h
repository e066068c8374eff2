// For page tests over the simulated driver library: the station adapter opened as the shell
// opens it, with instant link waits, the profile store on the library.
#pragma once

#include "current/engine/link/link_engine.h"
#include "current/engine/profiles/svllib_profile_driver.h"
#include "current/engine/runtime/globals.h"
#include "current/engine/runtime/idle_events.h"
#include "current/engine/runtime/pumping_wait.h"
#include "current/pages/profile_page_services.h"
#include "platform/win/message_loop.h"
#include "sim/svllib/sim_test_adapter.h"
#include "svllib/svllib.h"

#include <windows.h>

#include <gtest/gtest.h>

inline bool InstantLinkWait(HANDLE stop, unsigned) {
    return stop && WaitForSingleObject(stop, 0) == WAIT_OBJECT_0;
}

// Call with ASSERT_NO_FATAL_FAILURE.
inline void OpenSimulatedStation() {
    SetProfileDriver(&SvlLibProfileDriver());
    ASSERT_TRUE(sv::sim::OpenFirstAdapter());
    char driverPath[kDriverPathSize] = {};
    ASSERT_EQ(1, SV_GetDriverPath(driverPath));
    g_driverPath.Set(driverPath);
    g_osCode = kOsCodeWindows7X64;
    g_opMode = kOpModeStation;
    g_adapterReady = 1;
    g_linkAnyEnabled = 1;
    SetLinkWaitFunction(InstantLinkWait);
    g_linkThreadIdle.SetEvent();
}

// The end of a test that opened the station: the link thread and a running save end (bounded),
// and the seams go back to the program's own. The caller still closes its profile root.
inline void CloseSimulatedStation(DWORD waitMs) {
    EXPECT_TRUE(StopLinkProfileThread());
    EXPECT_TRUE(WaitPumpingWhileSet(g_profileWriterBusy, waitMs));
    sv::win::PumpPendingMessages();
    SetLinkWaitFunction(nullptr);
    SetProfilePauseFunction(nullptr);
    SetProfileDriver(nullptr);
    SetProfileStoreRoot(HKEY_LOCAL_MACHINE);
}
