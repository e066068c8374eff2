/*
 * Checks that the accessors sharing one 32-bit flags word stay within their own bits. Multi-bit
 * fields are driven through tables of member pointers, single bits through their setters and the
 * resulting word.
 */
#include "common/profile_record.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfileFlags, EachFieldReadsAndWritesItsOwnBits) {
    struct Case {
        uint32_t mask;
        uint32_t (ProfileFlags::*get)() const;
        void (ProfileFlags::*set)(uint32_t);
        uint32_t value;
    };
    const Case cases[] = {
        {ProfileFlags::kAuthenticationMask, &ProfileFlags::Authentication, &ProfileFlags::SetAuthentication,
         3},
        {ProfileFlags::kDot1xKindMask, &ProfileFlags::Dot1xKind, &ProfileFlags::SetDot1xKind, 2},
        {ProfileFlags::kCipherMask, &ProfileFlags::Cipher, &ProfileFlags::SetCipher, 3},
        {ProfileFlags::kEapTypeMask, &ProfileFlags::EapType, &ProfileFlags::SetEapType, 5},
        {ProfileFlags::kTtlsInnerMask, &ProfileFlags::TtlsInner, &ProfileFlags::SetTtlsInner, 3},
        {ProfileFlags::kPeapInnerMask, &ProfileFlags::PeapInner, &ProfileFlags::SetPeapInner, 3},
    };
    for (const Case& c : cases) {
        // Starting from all ones, storing 0 must clear exactly the field's mask, which catches a
        // setter that disturbs its neighbours or misses a bit.
        ProfileFlags flags{0xFFFFFFFFu};
        (flags.*c.set)(0);
        EXPECT_EQ(~c.mask, flags.Bits) << std::hex << c.mask;
        (flags.*c.set)(c.value);
        EXPECT_EQ(c.value, (flags.*c.get)()) << std::hex << c.mask;
        // The opposite check: an oversized value stored into an empty word must be cut to the
        // mask.
        ProfileFlags clear{0};
        (clear.*c.set)(0xFFFFFFFFu);
        EXPECT_EQ(c.mask, clear.Bits) << "setter must stay inside its field " << std::hex << c.mask;
    }
}

TEST(ProfileFlags, SingleBitsMatchTheStoredMasks) {
    ProfileFlags flags{0};
    flags.SetPrivacy(true);
    flags.SetInfrastructure(true);
    flags.SetDot1x(true);
    flags.SetDefault(true);
    // 0x219 is 0x200 + 0x10 + 0x8 + 0x1; clearing the default flag leaves 0x19, so that flag is
    // 0x200.
    EXPECT_EQ(0x219u, flags.Bits);
    EXPECT_TRUE(flags.Privacy() && flags.Infrastructure() && flags.Dot1x() && flags.IsDefault());
    flags.SetDefault(false);
    EXPECT_EQ(0x19u, flags.Bits);
}

} // namespace
