/*
 * Runs two model tools on objects built in the test and checks what they leave behind. Each tool
 * is triggered by setting a flag on its component, and each is made to work twice, so that a
 * repeated run has to give the same result.
 */
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "support/WatchedDrive.h"
#include "vehicles/tools/CarCleaner.h"
#include "vehicles/tools/SpeedometerSetup.h"
#include "vehicles/wheels/Wheel.h"

using namespace Zelvan;

namespace {

using ModelTools = WatchedDrive;

TEST_F(ModelTools, CleaningLeavesABareModelAndCanBeRepeated) {
    SceneObject& prop = Instantiate(*Resources::LoadTemplate(VehicleTemplatePath("hatchback")));
    CarCleaner& cleaner = prop.AddComponent<CarCleaner>();
    for (int pass = 0; pass < 2; ++pass) {
        cleaner.Clean = true;
        game.RunFrames(2);
        EXPECT_FALSE(cleaner.Clean);
        // Inactive objects are searched too, so a part that was merely switched off would still
        // fail the test.
        EXPECT_FALSE(prop.GetComponentInChildren<DamageableObject>(Inactive::Include));
        EXPECT_FALSE(prop.GetComponentInChildren<WheelCollider>(Inactive::Include));
        EXPECT_FALSE(prop.GetComponentInChildren<ParticleEmitter>(Inactive::Include));
        EXPECT_FALSE(prop.GetComponentInChildren<AudioSource>(Inactive::Include));
        EXPECT_TRUE(prop.GetComponentInChildren<MeshRenderer>());
    }
}

TEST_F(ModelTools, TickLinesAreSpreadOverTheSweep) {
    SceneObject& dial = SceneObject::Create("Dial");
    auto& setup = dial.AddComponent<SpeedometerSetup>();
    setup._rotCenter = &dial.CreateChild("Centre");
    setup._linesParent = &dial.GetTransform();
    for (int i = 0; i < 10; ++i) setup._lines.push_back(&setup._rotCenter->CreateChild("Line").GetTransform());
    setup._setup = true;
    setup.OnValuesEdited();
    setup.OnValuesEdited();
    // The angles run from 335.455 for the first line down to 114.55 for the tenth. They are
    // checked after the second call, so an offset that added up from call to call would show.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(setup._lines[i]->LocalEulerAngles().z, 360.f - 24.545f * float(i + 1), 0.02f);
}

} // namespace
