// OrvMedia.dll where the WLAN service gives no interface (Wine's own Native Wifi, or the
// stand-in with its service stopped): every export called too early returns its guard
// result, and enumeration finds nothing.
#include <cstring>

#include "orvmedia/tests/orvmedia_loader.h"

namespace {

// A fill value that differs from the results expected here, so an output still holding it was not
// written.
constexpr int kPoison = static_cast<int>(0xdeadbeef);

TEST(OrvMediaGuards, ExportsBeforeEnumerationDoNothing) {
    OrvMediaDll dll;
    ASSERT_NO_FATAL_FAILURE(dll.Load());

    int out = kPoison;
    unsigned char bytes[64];
    // One filled buffer serves all the byte outputs below, and the loop at the end checks it once
    // for the whole group.
    std::memset(bytes, 0xCC, sizeof bytes);
    EXPECT_EQ(-1, dll.SelectInterface("T-914v3 Wireless PCI Adapter", nullptr));
    EXPECT_EQ(0, dll.IsAutoConfigRunning());
    EXPECT_EQ(-1, dll.ScanBssid());
    EXPECT_EQ(-1, dll.GetScanBssidList(bytes));
    EXPECT_EQ(0, dll.IsAdhocSupportWPA2AES());
    struct IntExport {
        const char* name;
        int (*fn)(int*);
    };
    // These exports share one signature and one guard, so a table covers them: each must return -1
    // and leave the integer alone. The name tells which one failed.
    const IntExport intExports[] = {
        {"IsConnect", dll.IsConnect},
        {"GetAssociateAuthType", dll.GetAssociateAuthType},
        {"GetAssociateEncrypType", dll.GetAssociateEncrypType},
        {"GetAssociateNetworkType", dll.GetAssociateNetworkType},
        {"GetAssociateConnectionMode", dll.GetAssociateConnectionMode},
        {"GetCurrChannel", dll.GetCurrChannel},
        {"GetRadioState", dll.GetRadioState},
    };
    for (const IntExport& e : intExports) {
        EXPECT_EQ(-1, e.fn(&out)) << e.name;
        EXPECT_EQ(kPoison, out) << e.name;
    }
    EXPECT_EQ(-1, dll.GetAssociateAttriSSID(bytes));
    EXPECT_EQ(-1, dll.GetAssociateAttriBSSID(bytes));
    EXPECT_EQ(-1, dll.SetRadioState(1));
    EXPECT_FALSE(dll.LinkInfoList(bytes));
    EXPECT_FALSE(dll.StatsticsList(bytes));
    EXPECT_EQ(-1, dll.RegisterMessage(reinterpret_cast<HWND>(1), 0x401));
    EXPECT_EQ(-1, dll.UnRegisterMessage(reinterpret_cast<HWND>(1), 0x401));
    for (unsigned char b : bytes) {
        ASSERT_EQ(0xCC, b) << "an out-parameter was touched";
    }
}

// The order matters. Before any enumeration SelectInterface returns -1, as the test above shows;
// after an enumeration that found nothing it returns 0 although no adapter matches.
// IsAutoConfigRunning changes from 0 to 1 across that call.
TEST(OrvMediaGuards, NoInterfaceGivesMinusOneAndWritesNothing) {
    OrvMediaDll dll;
    ASSERT_NO_FATAL_FAILURE(dll.Load());
    char out[4096];
    std::memset(out, 0x5A, sizeof out);
    EXPECT_EQ(-1, dll.EnumInterface(out));
    EXPECT_EQ(0x5A, out[0]);
    EXPECT_EQ(0, dll.IsAutoConfigRunning());
    // A session without interfaces answers; an unselected export still runs.
    EXPECT_EQ(0, dll.SelectInterface("T-914v3 Wireless PCI Adapter", nullptr));
    EXPECT_EQ(1, dll.IsAutoConfigRunning());
}

TEST(OrvMediaGuards, OidExportsNeedNoSessionAndFailWithoutADevice) {
    OrvMediaDll dll;
    ASSERT_NO_FATAL_FAILURE(dll.Load());
    ULONG bytes = 0xdeadbeef;
    unsigned char buffer[8] = {};
    // No enumeration or selection comes before this call. On failure the byte count must keep its
    // old value, whereas IsSupportAMode below sets its output to 0 even though it returns an error
    // code.
    EXPECT_FALSE(dll.OidQuery(0x0D010326, "", buffer, sizeof buffer, &bytes));
    EXPECT_EQ(0xdeadbeefu, bytes);
    int amode = kPoison;
    EXPECT_EQ(50, dll.IsSupportAMode(&amode));
    EXPECT_EQ(0, amode);
    EXPECT_FALSE(dll.DisconnectRequest());
}

} // namespace
