/*
 * Runs x64drv.exe and checks its exit code, then reads the adapter state back through the
 * simulated library's calls.
 */
#include <gtest/gtest.h>

#include "sim/svllib/tests/sim_dll.h"

namespace {

DWORD RunX64drv(const std::string& arguments) {
    return RunSimProgram("x64drv.exe", arguments);
}

TEST(X64drv, DisablesAndEnablesTheAdapterOfAnotherProcess) {
    SimDll sim("x64drv_sim_tests");
    sim.Reset();
    const std::string guid = "{6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}";
    ASSERT_EQ(1, SIM_FN(sim, SV_SetDefaultAdapterIndex)(0));
    ASSERT_EQ(1, SIM_FN(sim, SV_Initialize)(0));
    EXPECT_EQ(0u, RunX64drv("0 " + guid));
    EXPECT_EQ(1, SIM_FN(sim, SV_IsCardDisabled)());
    AdapterList list;
    SIM_FN(sim, SV_GetAdapterList)(&list, 0);
    EXPECT_EQ(1, list.AdapterDisabled[0]);
    // Initialization returns 0 while the adapter is disabled and succeeds again after the enable
    // below.
    EXPECT_EQ(0, SIM_FN(sim, SV_Initialize)(0));
    EXPECT_EQ(0u, RunX64drv("1 " + guid));
    EXPECT_EQ(0, SIM_FN(sim, SV_IsCardDisabled)());
    EXPECT_EQ(1, SIM_FN(sim, SV_Initialize)(0));
}

TEST(X64drv, RefusesMalformedCommandLines) {
    SimDll sim("x64drv_sim_tests_bad");
    sim.Reset();
    // In order: no arguments, no GUID, a mode other than 0 or 1, a forbidden '=', a GUID under
    // four characters, one argument too many.
    const char* const kBad[] = {"", "0", "2 {6B1F2C3D}", "0 {6B1F=2C3D}", "0 ab", "1 {6B1F2C3D} extra"};
    for (const char* arguments : kBad)
        EXPECT_EQ(1u, RunX64drv(arguments)) << arguments;
    EXPECT_EQ(0, SIM_FN(sim, SV_IsCardDisabled)());
}

} // namespace
