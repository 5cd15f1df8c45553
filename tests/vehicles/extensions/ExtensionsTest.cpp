/*
 * Checks the wrapping, packing and smoothing helpers at and beyond the ends of their ranges.
 */
#include "support/EngineTest.h"
#include "vehicles/extensions/MathExtentions.h"
#include "vehicles/extensions/VectorExtentions.h"

namespace {

TEST(VehicleMath, WholeNumbersWrapWithBothEndsAndFractionsWithOne) {
    // With both ends counted, 0 to 9 is ten numbers: 12 - 10 = 2, and -1 + 10 = 9.
    for (auto [value, wrapped] : {std::pair{12, 2}, {-1, 9}, {9, 9}})
        EXPECT_EQ(MathExtentions::Repeat(value, 0, 9), wrapped);
    for (auto [value, wrapped] : {std::pair{10.f, 0.f}, {-2.5f, 7.5f}})
        EXPECT_EQ(MathExtentions::Repeat(value, 0.f, 10.f), wrapped);
}

TEST(VehicleMath, AnAxisPacksIntoAByte) {
    for (auto [value, packed] : {std::pair{-2.f, 0}, {-1.f, 0}, {0.f, 128}, {0.5f, 192}, {1.f, 255}, {5.f, 255}})
        EXPECT_EQ(MathExtentions::ToByte01(value), packed);
    // 255 / 128 - 1 = 0.9921875, so a full axis does not come back as exactly 1.
    EXPECT_EQ(MathExtentions::ToFloat01(255), 0.9921875f);
}

TEST(VehicleMath, TheDampedFollowDoesNotDependOnTheFrameRate) {
    using VectorExtentions::SuperSmoothLerp;
    const Vec3 start{-3.f, 0.f, 0.f}, halfWay{1.f, 0.f, 0.f}, end{2.f, 0.f, 0.f};
    // The target moves evenly from 0 to 2, so half the time ends at 1.
    const Vec3 inTwoSteps = SuperSmoothLerp(SuperSmoothLerp(start, {}, halfWay, 0.1f, 5.f), halfWay, end, 0.1f, 5.f);
    EXPECT_THAT(SuperSmoothLerp(start, {}, end, 0.2f, 5.f), IsNear(inTwoSteps));
    EXPECT_EQ(SuperSmoothLerp(start, {}, end, 0.f, 5.f), start);
}

} // namespace
