// Run by the Wine runner twice in a row, as ./run runs the client twice: each run finds a
// fresh shared state of the simulated adapter, so an adapter disabled in the first run is
// enabled again in the second.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "sim/svllib/sim_exports.h"
#include "svllib/svllib.h"

namespace {

constexpr char kGuid[] = "{6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}";

template <typename F> F Export(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

TEST(WineRunner, EachRunStartsFromTheScenario) {
    char folder[MAX_PATH] = {};
    DWORD length = GetEnvironmentVariableA("SV_SIM_STATE", folder, MAX_PATH);
    ASSERT_GT(length, 0u) << "the runner names a state folder";
    ASSERT_LT(length, static_cast<DWORD>(MAX_PATH));
    std::string stateFile = std::string(folder) + "\\state.log";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(stateFile.c_str())) << stateFile;

    std::string bin = std::string("Z:") + SV_SIM_BIN_DIR;
    SetDllDirectoryA(bin.c_str());
    HMODULE svl = LoadLibraryA("SvlLib.dll");
    ASSERT_NE(nullptr, svl) << GetLastError();
    auto adapters = Export<decltype(&SV_GetAdapterList)>(svl, "SV_GetAdapterList");
    auto control = Export<decltype(&SvSim_Control)>(svl, "SvSim_Control");
    ASSERT_NE(nullptr, adapters);
    ASSERT_NE(nullptr, control);
    AdapterList list;
    ASSERT_EQ(1, adapters(&list, 0));
    ASSERT_EQ(1u, list.AdapterNumber);
    EXPECT_STREQ(kGuid, list.AdapterNicGuid[0]);
    EXPECT_EQ(0, list.AdapterDisabled[0]) << "enabled, as the scenario has it";

    ASSERT_EQ(1, control((std::string("disable ") + kGuid).c_str()));
    ASSERT_EQ(1, adapters(&list, 0));
    EXPECT_EQ(1, list.AdapterDisabled[0]) << "disabled for the rest of this run";
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(stateFile.c_str())) << stateFile;
}

} // namespace
