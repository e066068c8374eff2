// The IP Helper stand-in as a client reads it: imported by name from iphlpapi.dll, which the
// loader takes from beside the test (iphlpapi=n), over the same world as SvlLib.dll.
#include <gtest/gtest.h>

#include <windows.h>

#include <iphlpapi.h>

#include <cstring>
#include <vector>

#include "sim/svllib/tests/sim_dll.h"

namespace {

// A count the library could not plausibly return, so an output left unwritten shows up.
constexpr DWORD kPoison = 0xdeadbeef;

// Created at first use and shared by the tests of this program; SetUp resets its world in between.
SimDll& Dll() {
    static SimDll dll("sim_iphlpapi_tests");
    return dll;
}

class IfTable : public ::testing::Test {
protected:
    // A failed assertion here keeps the test's body from running. The adapter is opened so that
    // the interface reports itself operational.
    void SetUp() override {
        Dll().Reset();
        ASSERT_NE(nullptr, Dll().Module());
        ASSERT_TRUE(Dll().OpenFirstAdapter());
    }
};

TEST_F(IfTable, TheLoaderTookTheStandIn) {
    // GetModuleHandleA finds a module but loads none, so a result here shows that the program's
    // own imports brought the library in.
    HMODULE module = GetModuleHandleA("iphlpapi.dll");
    ASSERT_NE(nullptr, module);
    char path[MAX_PATH] = {};
    ASSERT_NE(0u, GetModuleFileNameA(module, path, sizeof path));
    char self[MAX_PATH] = {};
    ASSERT_NE(0u, GetModuleFileNameA(nullptr, self, sizeof self));
    *std::strrchr(self, '\\') = '\0';
    // The program's path has been cut at its last backslash, leaving its folder, which must be the
    // start of the library's path. Case is ignored because the two may be spelled differently.
    EXPECT_EQ(0, _strnicmp(path, self, std::strlen(self))) << path << " is not beside " << self;
}

TEST_F(IfTable, TheAdapterIsListedUnderItsOwnIndexWithTheWorldsCounters) {
    // The usual two calls: the first, without a buffer, fails and stores the size needed; the
    // second fills a buffer of that size.
    ULONG size = 0;
    ASSERT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetIfTable(nullptr, &size, FALSE));
    ASSERT_GE(size, sizeof(MIB_IFTABLE));
    std::vector<unsigned char> buffer(size);
    auto* table = reinterpret_cast<MIB_IFTABLE*>(buffer.data());
    ASSERT_EQ(static_cast<DWORD>(NO_ERROR), GetIfTable(table, &size, FALSE));
    ASSERT_EQ(1u, table->dwNumEntries);
    const MIB_IFROW& row = table->table[0];
    // Index 7 is the world's own number for the adapter, not its position in the table, which is
    // 0.
    EXPECT_EQ(7u, row.dwIndex);
    EXPECT_EQ(5u, row.dwOperStatus);
    const unsigned char kMac[6] = {0x02, 0x7B, 0x91, 0x81, 0x92, 0xA4};
    ASSERT_EQ(6u, row.dwPhysAddrLen);
    EXPECT_EQ(0, std::memcmp(kMac, row.bPhysAddr, 6));
    DWORD count = kPoison;
    ASSERT_EQ(static_cast<DWORD>(NO_ERROR), GetNumberOfInterfaces(&count));
    EXPECT_EQ(1u, count);

    // The counters change after the table was read, so the entry below must come from the world as
    // it is now.
    ASSERT_EQ(1, SIM_FN(Dll(), SvSim_Control)("octets 4000 5000"));
    MIB_IFROW entry;
    // Only dwIndex is input; the 0xEE filling shows which fields the call wrote.
    std::memset(&entry, 0xEE, sizeof entry);
    entry.dwIndex = 7;
    ASSERT_EQ(static_cast<DWORD>(NO_ERROR), GetIfEntry(&entry));
    EXPECT_EQ(4000u, entry.dwInOctets);
    EXPECT_EQ(5000u, entry.dwOutOctets);
    MIB_IFROW missing;
    std::memset(&missing, 0xEE, sizeof missing);
    // No interface has index 0, so the lookup must fail.
    missing.dwIndex = 0;
    EXPECT_NE(static_cast<DWORD>(NO_ERROR), GetIfEntry(&missing));
    EXPECT_EQ(0xEEEEEEEEu, missing.dwInOctets) << "untouched on failure";
}

} // namespace
