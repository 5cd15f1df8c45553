#pragma once

#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/ProvingGround.h"

/// The fixture of tests that drive or crash one of the game's own cars.
class CarTest : public EngineTest, public ProvingGround {
protected:
    /// Returns once the car stands on its springs.
    void Take(std::string_view id) {
        PutCar(id);
        RunSeconds(0.3f);
    }

    /// At full throttle; gives the seconds that it took.
    float AccelerateTo(float kilometresPerHour) {
        const float start = Time::Now();
        Driver->Throttle = 1.f;
        EXPECT_TRUE(RunUntil([&] { return Speed() >= kilometresPerHour; }, 40.f));
        return Time::Now() - start;
    }

    /// `offset` moves the wall, which is 10 m wide, to the right.
    void HitWallAt(float kilometresPerHour, float offset = 0.f) {
        Transform& wall = PutWallAhead().GetTransform();
        wall.SetPosition(wall.Position() + Vec3::Right * offset);
        Launch(kilometresPerHour);
        RunSeconds(3.f);
        DestroyImmediate(&wall.Object());
    }

    template <class Part> Part& PartNamed(std::string_view path) const {
        return *Car->GetTransform().Find(path)->GetComponent<Part>();
    }
};
