/*
 * Checks that commands run by svsimctl.exe in a child process reach the world of the library
 * loaded here. SimDll sets the state folder in the environment and the child inherits it, so it
 * has to exist before the first command. Accepted commands are checked through the library's own
 * status calls.
 */
#include <gtest/gtest.h>

#include "sim/svllib/tests/sim_dll.h"

namespace {

DWORD RunSvsimctl(const std::string& arguments) {
    return RunSimProgram("svsimctl.exe", arguments);
}

TEST(Svsimctl, ChangesTheWorldOfAnotherProcess) {
    SimDll sim("svsimctl_sim_tests");
    sim.Reset();
    ASSERT_EQ(1, SIM_FN(sim, SV_SetDefaultAdapterIndex)(0));
    ASSERT_EQ(1, SIM_FN(sim, SV_Initialize)(0));
    ProfileRecord open{};
    std::strcpy(open.Ssid, "CafeFree");
    open.Flags.SetInfrastructure(true);
    ASSERT_EQ(1, SIM_FN(sim, SV_ACM_LinkSvlProfileNew)(&open, "Cafe", "CafeFree", 1, 0));

    EXPECT_EQ(0u, RunSvsimctl("signal CafeFree 33"));
    int signal = 0, quality = 0;
    ASSERT_EQ(1, SIM_FN(sim, SV_GetStatusSignalInfo)(&signal, &quality));
    EXPECT_EQ(33, signal);

    EXPECT_EQ(0u, RunSvsimctl("hw-radio off"));
    EXPECT_EQ(1, SIM_FN(sim, SV_GetStatusHardwareRadioOff)());
    EXPECT_EQ(0, SIM_FN(sim, SV_GetStatusMediaStatus)());
    EXPECT_EQ(0u, RunSvsimctl("hw-radio on"));

    EXPECT_EQ(0u, RunSvsimctl("unplug"));
    EXPECT_EQ(1, SIM_FN(sim, SV_IsUnplug)());
    EXPECT_EQ(0u, RunSvsimctl("replug"));
    EXPECT_EQ(0, SIM_FN(sim, SV_IsUnplug)());

    // Each must exit with 1: no command, an unknown one, an unknown network, and a clock move that
    // would not reach this process.
    const char* const kBad[] = {"", "fly", "signal Nowhere 5", "advance 100"};
    for (const char* arguments : kBad)
        EXPECT_EQ(1u, RunSvsimctl(arguments)) << arguments;
}

} // namespace
