// The temporary key of the auto-configuration link.
#include "common/ez_config_link_key.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The key buffer is prefilled with 0xEF, a value absent from the expected bytes, so a byte the
// derivation leaves unwritten fails the comparison.
TEST(EzConfigLinkKey, SampleAddressesAndDefaultTextGiveTheKnownKey) {
    const uint8_t bssid[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    const uint8_t mac[6] = {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
    uint8_t key[kEzConfigLinkKeySize];
    std::memset(key, 0xEF, sizeof key);
    DeriveEzConfigLinkKey(bssid, mac, kEzConfigLinkTextDefault, key);
    const uint8_t expected[kEzConfigLinkKeySize] = {0x4A, 0x46, 0x48, 0x2D, 0xB4};
    EXPECT_EQ(0, std::memcmp(expected, key, sizeof key));
}

// Four derivations from one pair of addresses are compared with the first. The changed text
// differs from EASYCONFIG-SIM-0001 in its nineteenth character, so this also shows that the last
// character that counts does count. The longer text must match the default one, which ties the
// default to the same first nineteen characters.
TEST(EzConfigLinkKey, AddressOrderAndTextEachChangeTheKey) {
    const uint8_t a[6] = {0x02, 0x5A, 0xB0, 0x00, 0x00, 0x01};
    const uint8_t b[6] = {0x02, 0x7B, 0x91, 0x00, 0x00, 0x02};
    uint8_t base[kEzConfigLinkKeySize], swapped[kEzConfigLinkKeySize], other[kEzConfigLinkKeySize],
        longer[kEzConfigLinkKeySize];
    DeriveEzConfigLinkKey(a, b, kEzConfigLinkTextDefault, base);
    DeriveEzConfigLinkKey(b, a, kEzConfigLinkTextDefault, swapped);
    DeriveEzConfigLinkKey(a, b, "EASYCONFIG-SIM-0002", other);
    // Characters past the nineteenth take no part.
    DeriveEzConfigLinkKey(a, b, "EASYCONFIG-SIM-0001-EXTRA", longer);
    EXPECT_NE(0, std::memcmp(base, swapped, sizeof base));
    EXPECT_NE(0, std::memcmp(base, other, sizeof base));
    EXPECT_EQ(0, std::memcmp(base, longer, sizeof base));
}

} // namespace
