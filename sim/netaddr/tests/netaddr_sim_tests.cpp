/*
 * Follows one adapter's address record in NetAddrLib.dll as its link changes. The simulation's own
 * exports drive the world, while the library under test is loaded separately and asked by MAC
 * address. The steps run in a single test because each query depends on the state left by the
 * calls before it: first no address, then the one gained by linking, then a second entry once the
 * SoftAP runs. A query for an unknown MAC and a look at the journal close the test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sim/svllib/tests/sim_dll.h"
#include "svllib/netaddrlib.h"

namespace {

TEST(NetAddrLib, AddressFollowsTheLink) {
    SimDll sim("netaddr_sim_tests");
    sim.Reset();
    HMODULE module = LoadLibraryA("NetAddrLib.dll");
    ASSERT_NE(nullptr, module) << GetLastError();
    auto getIp = reinterpret_cast<decltype(&GetIpInformation)>(
        reinterpret_cast<void*>(GetProcAddress(module, "GetIpInformation")));
    ASSERT_NE(nullptr, getIp);

    // The adapter is listed, chosen and initialized before its MAC is read, since the queries
    // below use that MAC as their key.
    AdapterList list;
    SIM_FN(sim, SV_GetAdapterList)(&list, 0);
    SIM_FN(sim, SV_SetDefaultAdapterIndex)(0);
    ASSERT_EQ(1, SIM_FN(sim, SV_Initialize)(0));
    unsigned char mac[50] = {};
    ASSERT_EQ(1, SIM_FN(sim, SV_GetMacAddress)(mac));

    IpInfoRecord info{};
    // Only the low byte of the result is compared, here and in the later queries.
    ASSERT_EQ(1, getIp(mac, &info) & 0xFF);
    EXPECT_STREQ("0.0.0.0", info.Entry[0].IpAddressText);
    EXPECT_STREQ("{6B1F2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}", info.Entry[0].AdapterNameText);
    EXPECT_STREQ("T-914v3 Wireless PCI Adapter", info.Entry[0].DescriptionText);
    // An empty text marks the entry as unused; the SoftAP fills it further down.
    EXPECT_EQ(0, info.Entry[1].IpAddressText[0]);

    ProfileRecord open{};
    std::strcpy(open.Ssid, "CafeFree");
    open.Flags.SetInfrastructure(true);
    ASSERT_EQ(1, SIM_FN(sim, SV_ACM_LinkSvlProfileNew)(&open, "Cafe", "CafeFree", 1, 0));
    // Cleared before the next query, so the texts checked after it cannot be left over from the
    // last one.
    std::memset(&info, 0, sizeof info);
    ASSERT_EQ(1, getIp(mac, &info) & 0xFF);
    EXPECT_STREQ("192.168.10.100", info.Entry[0].IpAddressText);
    EXPECT_STREQ("255.255.255.0", info.Entry[0].SubnetMaskText);
    EXPECT_STREQ("192.168.10.1", info.Entry[0].GatewayText);

    // The SoftAP adapter shares the physical adapter's address book: entry 1.
    ASSERT_EQ(1, SIM_FN(sim, SV_ACM_SoftAP_Enable)(1));
    ASSERT_EQ(1, SIM_FN(sim, SV_ACM_SoftAP_Start)());
    std::memset(&info, 0, sizeof info);
    ASSERT_EQ(1, getIp(mac, &info) & 0xFF);
    EXPECT_STREQ("192.168.137.1", info.Entry[1].IpAddressText);
    // Compares the 12 characters of the prefix and leaves the rest of the description open.
    EXPECT_EQ(0, std::strncmp(info.Entry[1].DescriptionText, "Virtual WiFi", 12));

    const unsigned char kStranger[6] = {0x02, 0x99, 0x88, 0x77, 0x66, 0x55};
    IpInfoRecord poisoned;
    std::memset(&poisoned, 0xEF, sizeof poisoned);
    EXPECT_EQ(0, getIp(kStranger, &poisoned) & 0xFF);
    // The cast is needed because a signed char holding 0xEF would compare as -17. The byte must
    // still be there: an unknown MAC leaves the record untouched.
    EXPECT_EQ(0xEF, static_cast<unsigned char>(poisoned.Entry[0].IpAddressText[0]));
    EXPECT_NE(std::string::npos, sim.Journal().find("GetIpInformation(02:7B:91:81:92:A4, out) = 1"))
        << sim.Journal();
    FreeLibrary(module);
}

} // namespace
