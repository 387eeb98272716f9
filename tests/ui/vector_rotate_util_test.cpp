// VectorRotateUtil: counter-clockwise turns in degrees.

#include <gtest/gtest.h>

#include "ui/vector_rotate_util.h"

using engine::Vec2;

namespace {

TEST(VectorRotateUtil, TurnsCounterClockwise) {
    struct Case {
        Vec2 v;
        float degrees;
        Vec2 expected;
    };
    const Case cases[] = {
        {{0, 1}, 0, {0, 1}},
        {{0, 1}, 90, {-1, 0}},
        {{1, 0}, 180, {-1, 0}},
        {{1, 0}, -90, {0, -1}},
        {{2, 0}, 45, {1.4142135f, 1.4142135f}},
    };
    for (const Case& c : cases) {
        Vec2 r = VectorRotateUtil::Rotate(c.v, c.degrees);
        EXPECT_NEAR(r.x, c.expected.x, 1e-6) << c.degrees;
        EXPECT_NEAR(r.y, c.expected.y, 1e-6) << c.degrees;
    }
    EXPECT_EQ(VectorRotateUtil::Rotate({0, 1}, 0), (Vec2{0, 1})) << "no turn is exact";
}

}  // namespace
