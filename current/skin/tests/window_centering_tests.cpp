#include <gtest/gtest.h>

#include "current/skin/window_centering.h"

namespace {

struct Case {
    ScreenRect window, reference;
    double factor;
    ScreenPoint centred, withFactor;
};

TEST(WindowCenteringTest, CentresOverTheReference) {
    static const Case kCases[] = {
        // A 100 x 50 window over a 300 x 200 reference at (10, 20).
        {{0, 0, 100, 50}, {10, 20, 310, 220}, 0.2, {110, 95}, {110, 35}},
        // Odd free space rounds toward the reference's corner.
        {{0, 0, 100, 51}, {0, 0, 301, 200}, 1.0, {100, 74}, {100, 74}},
        // A window larger than its reference starts left of and above its corner.
        {{0, 0, 400, 300}, {50, 60, 250, 160}, 0.2, {-50, -40}, {-50, 40}},
        {{0, 0, 401, 301}, {0, 0, 200, 100}, 0.2, {-100, -100}, {-100, -20}},
        // The skinned window on a 1024 x 768 desktop: a tenth of the free height above it.
        {{500, 500, 1000, 868}, {0, 0, 1024, 768}, 0.2, {262, 200}, {262, 40}},
        {{0, 0, 10, 10}, {0, 0, 10, 31}, 0.25, {0, 10}, {0, 2}}, // 2.5 truncated,
    };
    for (const Case& c : kCases) {
        const ScreenPoint centred = CenteredOrigin(c.window, c.reference);
        EXPECT_EQ(c.centred.x, centred.x) << c.reference.right;
        EXPECT_EQ(c.centred.y, centred.y) << c.reference.right;
        const ScreenPoint withFactor = CenteredOriginWithFactor(c.window, c.reference, c.factor);
        EXPECT_EQ(c.withFactor.x, withFactor.x) << c.reference.right;
        EXPECT_EQ(c.withFactor.y, withFactor.y) << c.reference.right;
    }
}

} // namespace
