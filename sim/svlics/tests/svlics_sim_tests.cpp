/*
 * Drives the entries of SvlICS.dll as a client would and compares their results, their outputs and
 * the journal they leave. One test looks at how the functions are exported; the others call them.
 * Those begin with a SimDll and its Reset, so that sharing state or control settings from an
 * earlier test do not leak in. The steps of EnableRoad build on each other, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include "sim/svllib/tests/sim_dll.h"
#include "svllib/svlics.h"

namespace {

constexpr char kPrivate[] = "{7C2A3D4E-5F60-4B7C-9D8E-0F1A2B3C4D5E}";

TEST(SvlICS, OrdinalsWithoutNames) {
    HMODULE module = GetModuleHandleA("SvlICS.dll");
    ASSERT_NE(nullptr, module);
    // The cast turns the function pointer into a plain address that can be compared with nullptr
    // and printed on failure.
    EXPECT_NE(nullptr, reinterpret_cast<void*>(GetProcAddress(module, "CheckICS")));
    const char* const kHidden[] = {"EnumICSConnections",  "SetICSSharing", "GetICSSharing",
                                   "GetICSDefaultPublic", "SetICSPublic",  "DisableICS"};
    // The functions exist but must not be found by name; the ordinal lookups below cover the other
    // half of the rule.
    for (const char* name : kHidden)
        EXPECT_EQ(nullptr, reinterpret_cast<void*>(GetProcAddress(module, name))) << name;
    const int kOrdinals[] = {1, 2, 3, 4, 5, 8};
    for (int ordinal : kOrdinals)
        EXPECT_NE(nullptr, reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))))
            << ordinal;
}

TEST(SvlICS, EnableRoad) {
    SimDll sim("svlics_sim_tests");
    sim.Reset();
    EXPECT_EQ(1, CheckICS());
    IcsConnectionEntry table[kIcsTableEntries];
    // A start value that no successful call leaves behind, so the check for 2 proves that the
    // count was written.
    int count = -1;
    ASSERT_EQ(1, EnumICSConnections(kPrivate, table, &count, 0));
    ASSERT_EQ(2, count);
    EXPECT_STREQ("Local Area Connection", table[0].ConnectionName);
    EXPECT_EQ(kIcsStatusConnected, table[0].ConnectionStatus);
    // Compares the low byte alone; the remaining bits of the field are left out of the check.
    EXPECT_EQ(0u, table[0].ConnectionShared & 0xFF);

    int enabled = -1;
    // The buffers start with text, so the empty strings expected below show that the entry cleared
    // them.
    char priv[kIcsPrivateNameSize] = "x", pub[kIcsPublicNameSize] = "x";
    ASSERT_EQ(1, GetICSSharing(&enabled, priv, pub));
    EXPECT_EQ(0, enabled);
    EXPECT_STREQ("", priv);
    EXPECT_STREQ("", pub);

    EXPECT_EQ(0, SetICSSharing(1, kPrivate, "Mobile Broadband Connection")); // not connected
    ASSERT_EQ(1, SetICSSharing(1, kPrivate, "Local Area Connection"));
    EXPECT_EQ(1, SetICSPublic("Local Area Connection"));
    ASSERT_EQ(1, GetICSSharing(&enabled, priv, pub));
    EXPECT_EQ(1, enabled);
    EXPECT_STREQ(kPrivate, priv);
    EXPECT_STREQ("Local Area Connection", pub);
    ASSERT_EQ(1, EnumICSConnections(kPrivate, table, &count, 0));
    EXPECT_EQ(1u, table[0].ConnectionShared & 0xFF);
    char proposal[kIcsPublicNameSize] = {};
    GetICSDefaultPublic(proposal, sizeof proposal);
    EXPECT_STREQ("Local Area Connection", proposal);

    // Passes back the very names GetICSSharing returned, which shows that its output is valid
    // input.
    EXPECT_EQ(1, SetICSSharing(0, priv, pub));
    // Sharing goes on again first; otherwise the 0 read after DisableICS would prove nothing.
    ASSERT_EQ(1, SetICSSharing(1, kPrivate, "Local Area Connection"));
    DisableICS();
    ASSERT_EQ(1, GetICSSharing(&enabled, priv, pub));
    EXPECT_EQ(0, enabled);

    // A marker value: a call refused for its null name must leave the caller's count alone.
    int untouched = 0x5EED;
    EXPECT_EQ(0, EnumICSConnections(nullptr, table, &untouched, 0));
    EXPECT_EQ(0x5EED, untouched);
    std::string journal = sim.Journal();
    EXPECT_NE(std::string::npos, journal.find("SetICSSharing(1, \"" + std::string(kPrivate) +
                                              "\", \"Local Area Connection\") = 1"))
        << journal;
}

TEST(SvlICS, CheckFailsForAsManyCallsAsTheControlAsks) {
    SimDll sim("svlics_sim_tests");
    sim.Reset();
    // The control sets a countdown: two calls fail, and the third succeeds without another
    // control.
    ASSERT_TRUE(sim.Control("ics-check-fails 2"));
    EXPECT_EQ(0, CheckICS());
    EXPECT_EQ(0, CheckICS());
    EXPECT_EQ(1, CheckICS());
    // A negative count is refused, and the next check shows that no failure was armed.
    EXPECT_FALSE(sim.Control("ics-check-fails -1"));
    EXPECT_EQ(1, CheckICS());
    const std::string journal = sim.Journal();
    EXPECT_NE(std::string::npos, journal.find("CheckICS() = 0")) << journal;
}

} // namespace
