// The OID set of a program that Wine tells it runs on Windows XP x64 and that never
// enumerates the WLAN interfaces: the driver gets a copy of the caller's data.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "orvmedia/oid_channel_win.h"
#include "orvmedia/orvmedia_api.h"
#include "orvmedia/tests/recording_oid_device.h"

namespace {

TEST(OidChannelXpX64, SetHandsTheDriverACopyWithoutAnEnumeration) {
    OSVERSIONINFOEXA version{};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ASSERT_TRUE(GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version)));
#pragma GCC diagnostic pop
    ASSERT_EQ(5u, version.dwMajorVersion);
    ASSERT_EQ(2u, version.dwMinorVersion);
    ASSERT_EQ(VER_NT_WORKSTATION, version.wProductType);

    RecordingOidDevice device;
    orv::UseOidDevice(&device);
    OrvDeviceName("T914Test", nullptr);
    uint8_t data[4] = {1, 2, 3, 4};
    device.answer = {9, 9, 9, 9};
    ULONG bytes = 0xdeadbeef;
    EXPECT_TRUE(OidSetInformation(0x0C0030, "\\\\.\\T914Test", data, sizeof data, &bytes, 1));
    ASSERT_EQ(1u, device.calls.size());
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 4}), device.calls[0].bytes);
    EXPECT_NE(static_cast<const void*>(data), device.calls[0].buffer) << "the driver got the caller's buffer";
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 4}), std::vector<uint8_t>(data, data + 4))
        << "the driver's answer reached the caller's buffer";
    orv::UseOidDevice(nullptr);
}

} // namespace
