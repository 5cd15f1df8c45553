/*
 * Drives a parked car through the simulation and judges its sounds by the recorded mix or by the
 * state of its audio sources. Most tests call SitIn first, which parks the car and starts the
 * recording, then change the pedals or the scene and measure a stretch of sound from Listen.
 * Expectations are mostly ratios between two stretches of the same drive, so they do not depend on
 * the absolute level of the mix.
 */
#include "engine/audio/AudioRecording.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "support/Listening.h"
#include "support/WatchedDrive.h"
#include "vehicles/sound/CarSFX.h"
#include "vehicles/wheels/Wheel.h"

using namespace Listening;
using namespace Zelvan;

namespace {

class VehicleSound : public WatchedDrive {
protected:
    CarSFX& Sounds() const { return *car->GetComponentInChildren<CarSFX>(); }

    // Park has to come first, because Sounds() looks the component up through `car`. Listen needs
    // the recording that is started here.
    void SitIn(std::string_view id) {
        Park(id);
        car->IsPlayerVehicle = true;
        Sounds().AddStudioListiner();
        AudioRecording::Start();
    }
    std::vector<float> Listen(float seconds) {
        // Throws away what was recorded before, so the result holds only the coming `seconds`.
        AudioRecording::Take();
        game.RunSeconds(seconds);
        return AudioRecording::Take().Left;
    }
    // Looks for the loudest tone between 40 and 260 Hz. The window is short because the
    // revolutions may go on changing while it is measured; at 40 Hz it still holds four cycles.
    float EngineNote() { return StrongestFrequency(Listen(0.1f), 40, 260); }
};

TEST_F(VehicleSound, TheEngineIsSilentUntilStartedRisesWithItsRevolutionsAndDropsAtAShift) {
    SitIn("hatchback");
    EXPECT_LT(Peak(Listen(0.2f)), 0.001f);
    SpeedUpTo(12.f);
    // Waiting until the change is over keeps the shift itself out of the measured note; the wait
    // for third gear does the same.
    game.Await("second gear", [&] { return car->CurrentGear() == 2 && !car->InChangeGear(); });
    const float early = EngineNote();
    game.Await("high revolutions", [&] { return car->EngineRPM > car->Engine.RPMToNextGear - 250.f; });
    const float late = EngineNote();
    game.Await("third gear", [&] { return car->CurrentGear() == 3 && !car->InChangeGear(); });
    const float shifted = EngineNote();
    EXPECT_GT(late, early * 1.15f);
    EXPECT_LT(shifted, late * 0.9f);
}

TEST_F(VehicleSound, ASkidSquealsAndFallsSilentAtAStandstill) {
    // Measures the strongest tone between 750 and 1000 Hz, so the skid is compared with the same
    // band while the car merely rolls.
    const auto squeal = [&] {
        const std::vector<float> mix = Listen(0.2f);
        return StrengthAt(mix, StrongestFrequency(mix, 750, 1000));
    };
    SitIn("hatchback");
    SpeedUpTo(20.f);
    pedals.Gas = 0.f;
    game.RunSeconds(0.3f);
    const float rolling = squeal();
    pedals.HandBrakeOn = true;
    game.RunSeconds(0.6f);
    EXPECT_GT(squeal(), rolling * 3.f);

    game.Await(
        "a standstill", [&] { return car->CurrentSpeed < 0.01f; }, 20.f);
    // Leaves the effect a second to fade, as its volume need not be zero at the moment the car
    // stops.
    game.RunSeconds(1.f);
    EXPECT_LT(Sounds().WheelsEffectSourceRef->Volume, 0.01f);
}

TEST_F(VehicleSound, ACrashIsLoudButDoesNotClip) {
    SitIn("coupe");
    SpeedUpTo(25.f);
    pedals.Gas = 0.f;
    const float driving = Loudness(Listen(0.3f));
    AddBlock(car->GetTransform().Position() + Vec3(0, 2, 6), {20, 4, 2});
    // Falling from 25 to below 15 with the gas released marks the impact, and the 0.2 seconds
    // after it are measured.
    game.Await("the crash", [&] { return car->CurrentSpeed < 15.f; });
    const std::vector<float> crash = Listen(0.2f);
    EXPECT_GT(Loudness(crash), driving * 1.4f);
    EXPECT_LT(Peak(crash), 1.001f);
}

TEST_F(VehicleSound, GlassIsHeardButNotTwiceInARow) {
    SitIn("hatchback");
    Sounds().PlayGlassShards(GlassShardsType::Easy, Vec3::Up);
    EXPECT_GT(Peak(Listen(0.47f)), 0.05f);
    Sounds().PlayGlassShards(GlassShardsType::Easy, Vec3::Up);
    Sounds().PlayGlassShards(GlassShardsType::None, Vec3::Up);
    // Covers both calls above: the repeated one and the one of type None must add nothing audible.
    EXPECT_LT(Peak(Listen(0.1f)), 0.01f);
}

TEST_F(VehicleSound, ALandingKnocksWithWhicheverClipThereIs) {
    SitIn("hatchback");
    // With two clips removed, the landing from 0.8 up has to fall back on whichever clip is left.
    Sounds().HighSuspensionClip = Sounds().MediumSuspensionClip = nullptr;
    car->RB->MovePosition(Vec3::Up * 0.8f);
    EXPECT_TRUE(game.RunUntil([&] { return Sounds().OtherEffectsSource->IsPlaying(); }, 1.f));
}

TEST_F(VehicleSound, ScrapingFadesOutAfterItsLastContact) {
    SitIn("hatchback");
    const Ref<SceneObject> wall = &AddBlock({2.2f, 0.5f, 0.f}, {1.f, 1.f, 1000.f});
    SpeedUpTo(15.f);
    pedals.Steering = 0.25f;
    const AudioSource& scraping = *Sounds().FrictionEffectSourceRef;
    game.Await("scraping", [&] { return scraping.IsPlaying() && scraping.Volume > 0.3f; });
    // Removing the wall ends the contact. The volume must then be falling but not yet zero after
    // 0.3 seconds, and the source stopped after 0.6.
    Destroy(wall);
    game.RunSeconds(0.3f);
    EXPECT_THAT(scraping.Volume, testing::AllOf(testing::Gt(0.f), testing::Lt(0.3f)));
    game.RunSeconds(0.3f);
    EXPECT_FALSE(scraping.IsPlaying());
}

TEST_F(VehicleSound, MissingClipsAndDeadWheelsAreSkipped) {
    Park("hatchback");
    SceneObject& bare = car->Object().CreateChild("Bare sounds");
    // This second CarSFX has no clips assigned, and three of its sources are one and the same. Its
    // engine pitch must still rise, and running on with every wheel killed must not fail.
    CarSFX& sounds = bare.AddComponent<CarSFX>();
    sounds.EngineSourceRef = &bare.CreateChild("Engine").AddComponent<AudioSource>();
    sounds.WheelsEffectSourceRef = sounds.FrictionEffectSourceRef = sounds.OtherEffectsSource =
        &bare.AddComponent<AudioSource>();
    SpeedUpTo(8.f);
    EXPECT_GT(sounds.EngineSourceRef->Pitch, sounds.MinEnginePitch);
    for (const Ref<Wheel>& wheel : car->Wheels) wheel->Kill();
    game.RunSeconds(1.f);
}

} // namespace
