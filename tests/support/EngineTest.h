#pragma once

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/MathText.h"
#include "support/TestRuntime.h"

/// The fixture of every test that needs the engine. Any error line that the test did not take fails it.
/// It is tracked, so it can listen to events itself.
class EngineTest : public testing::Test, public TestRuntime {
protected:
    using TestRuntime::TestRuntime;
    ~EngineTest() override {
        Shutdown();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "unexpected error lines";
    }
};

/// `EXPECT_THAT(position, IsNear(Vec3(1, 2, 3)))`, for vectors.
template <class Vector> auto IsNear(Vector expected, float tolerance = 1e-3f) {
    return testing::ResultOf(
        "distance from " + ToText(expected), [expected](Vector actual) { return Distance(actual, expected); },
        testing::Le(tolerance));
}
/// The same for rotations, with a tolerance in degrees.
inline auto IsNear(Quat expected, float tolerance = 0.1f) {
    return testing::ResultOf(
        "angle from " + ToText(expected), [expected](Quat actual) { return Angle(actual, expected); },
        testing::Le(tolerance));
}
