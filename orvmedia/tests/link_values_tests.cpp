/*
 * Pins the number conversions behind the link status: signal strength to percent, cipher and
 * authentication values to NDIS numbers, radio states to two flags, and Windows versions to codes.
 * Each test walks a table of inputs and expected results through one function, with no shared
 * state, so rows can be added in any order.
 */
#include "orvmedia/link_values.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Each pair is the rssi and its percentage. Results are clamped to 100 from -50 upwards and to 0
// from -90 downwards. In between the steps are uneven: -79, -80 and -81 give 26, 24 and 23, so a
// change in rounding shows.
TEST(LinkValues, SignalPercentTable) {
    const int cases[][2] = {{-10, 100}, {0, 100},  {-50, 100}, {-51, 99}, {-60, 76}, {-79, 26}, {-80, 24},
                            {-81, 23},  {-85, 13}, {-89, 2},   {-90, 0},  {-91, 0},  {-300, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c[1], SignalPercent(c[0])) << "rssi " << c[0];
    }
}

TEST(LinkValues, NdisNumbering) {
    // Several ciphers share a result: 0, 1, 3 and 5 all give 1, so the mapping cannot be reversed.
    const uint32_t ciphers[][2] = {{0x101, 0}, {2, 4}, {4, 6}, {0, 1}, {1, 1}, {5, 1}, {3, 1}};
    for (const auto& c : ciphers) {
        EXPECT_EQ(c[1], NdisEncryptionOf(c[0])) << "cipher " << c[0];
    }
    // Inputs 1 and 2 drop by one while 3 to 7 keep their number; 8 and the high-bit value fall
    // back to 0, the same result as 1.
    const uint32_t auths[][2] = {{1, 0}, {2, 1}, {3, 3}, {4, 4},         {5, 5},
                                 {6, 6}, {7, 7}, {8, 0}, {0x80000000, 0}};
    for (const auto& a : auths) {
        EXPECT_EQ(a[1], NdisAuthenticationOf(a[0])) << "auth " << a[0];
    }
}

TEST(LinkValues, RadioWalk) {
    struct Case {
        std::vector<PhyRadio> phys;
        int softwareOn;
        int hardwareAvailable;
    };
    // No radios at all give 0 and 1. One radio with both states on outweighs another whose first
    // state is off, and a second state of off brings both results to 0.
    const Case cases[] = {
        {{}, 0, 1},
        {{{kRadioOn, kRadioOn}}, 1, 1},
        {{{kRadioOff, kRadioOn}}, 0, 1},
        {{{kRadioOff, kRadioOn}, {kRadioOn, kRadioOn}}, 1, 1},
        {{{kRadioOn, kRadioOff}}, 0, 0},
        {{{kRadioOff, kRadioOff}}, 0, 0},
        {{{kRadioUnknown, kRadioOn}}, 1, 0},
        {{{kRadioOff, kRadioOn}, {kRadioOff, kRadioOn}}, 0, 1},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const RadioWalk w = WalkRadioStates(cases[i].phys.data(), cases[i].phys.size());
        EXPECT_EQ(cases[i].softwareOn, w.softwareOn) << "case " << i;
        EXPECT_EQ(cases[i].hardwareAvailable, w.hardwareAvailable) << "case " << i;
    }
}

TEST(LinkValues, OsVersionCodes) {
    struct Case {
        OsVersionInfo info;
        int code;
    };
    // The build number alone can decide: 4.10 gives 3 for build 1998 and 4 for 2222. For 5.2 and
    // 10.0 the closing flag separates two codes, as in 9 against 10.
    const Case cases[] = {
        {{1, 4, 0, 950, true}, 2},   {{1, 4, 10, 1998, true}, 3},   {{1, 4, 10, 2222, true}, 4},
        {{1, 4, 90, 3000, true}, 5}, {{2, 4, 0, 1381, true}, 6},    {{2, 5, 0, 2195, true}, 7},
        {{2, 5, 1, 2600, true}, 8},  {{2, 5, 2, 3790, false}, 9},   {{2, 5, 2, 3790, true}, 10},
        {{2, 6, 1, 7601, true}, 11}, {{2, 10, 0, 19045, true}, 12}, {{2, 10, 0, 20348, false}, 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.code, OsVersionCode(c.info))
            << c.info.major << "." << c.info.minor << " build " << c.info.build;
    }
}

} // namespace
} // namespace orv
