/*
 * Records what the engine plays and measures frequency, loudness and peaks, with sine tones as
 * clips. The recording tests start it, change a source or listener, then call Listen, which
 * returns sound made after the change has settled. One test leaves recording off and checks timing
 * alone.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecording.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

using namespace Listening;

namespace {

std::shared_ptr<AudioClip> Tone(float hertz, float seconds) {
    return std::make_shared<AudioClip>("Tone", seconds, [hertz](std::span<float> samples) {
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * std::sin(2.f * Math::Pi * hertz * float(i) / AudioClip::SampleRate);
    });
}

class Audio : public EngineTest {
protected:
    AudioListener& ears = SceneObject::Create("Ears").AddComponent<AudioListener>();
    AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();

    void StartHumming() {
        AudioRecording::Start();
        // 200 Hz for 0.1 s is 20 whole periods, so the loop joins without a jump and keeps a
        // single frequency.
        source.SetClip(Tone(200.f, 0.1f));
        source.Loop = true;
        source.Play();
    }
    /// Leaves out the moment in which the last change is still fading in.
    AudioRecording Listen() {
        RunSeconds(0.05f);
        // The result is dropped, so the next Take holds just the 0.2 s that follow.
        AudioRecording::Take();
        RunSeconds(0.2f);
        return AudioRecording::Take();
    }
};

TEST_F(Audio, ALoopFollowsItsPitchAndStandsStillAtZero) {
    StartHumming();
    EXPECT_NEAR(StrongestFrequency(Listen().Left, 150, 350), 200.f, 1.f);
    source.Pitch = 1.5f;
    EXPECT_NEAR(StrongestFrequency(Listen().Left, 150, 350), 300.f, 1.f);
    // NaN has to act like zero: silent, yet still playing.
    for (float pitch : {0.f, std::nanf("")}) {
        source.Pitch = pitch;
        EXPECT_LT(Peak(Listen().Left), 1e-4f);
        EXPECT_TRUE(source.IsPlaying());
    }
}

TEST_F(Audio, ASpatialSoundFadesWithDistanceAndComesFromItsSide) {
    StartHumming();
    source.SpatialBlend = 1.f;
    source.GetTransform().SetPosition({0, 0, 5});
    const float near = Loudness(Listen().Left);
    source.GetTransform().SetPosition({0, 0, 10});
    // Gain falls as one over distance, so twice as far is half as loud. With SpatialBlend at 0
    // distance no longer counts, which is five times the level heard at 5 units.
    EXPECT_NEAR(Loudness(Listen().Left), near / 2.f, near * 0.02f);

    // Facing -X puts the source at +Z on the right.
    ears.GetTransform().SetEulerAngles({0, -90, 0});
    const AudioRecording aside = Listen();
    EXPECT_GT(Loudness(aside.Right), 3.f * Loudness(aside.Left));

    source.SpatialBlend = 0.f;
    EXPECT_NEAR(Loudness(Listen().Left), near * 5.f, near * 0.1f);
}

TEST_F(Audio, OneShotsOverlapAndEnd) {
    AudioRecording::Start();
    source.PlayOneShot(Tone(200.f, 0.3f), 0.5f);
    source.PlayOneShot(Tone(500.f, 0.3f), 0.5f);
    AudioSource::PlayClipAtPoint(Tone(900.f, 0.3f), {0, 0, 2}, 0.5f);
    const AudioRecording together = Listen();
    for (float hertz : {200.f, 500.f, 900.f}) EXPECT_GT(StrengthAt(together.Left, hertz), 0.1f) << hertz;

    // Listen took 0.25 s, so after this the 0.3 s clips are over.
    RunSeconds(0.1f);
    EXPECT_LT(Peak(Listen().Left), 1e-4f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, WithoutADeviceClipsEndOnTimeAndAreNeverSynthesised) {
    source.SetClip(std::make_shared<AudioClip>("Unheard", 1.f, [](std::span<float>) { ADD_FAILURE(); }));
    source.Pitch = 2.f;
    source.Play();
    // At pitch 2 the one-second clip lasts 0.5 s. Its generator fails the test when called, so the
    // end must follow from the stated length.
    RunSeconds(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ItCopesWithAnyNumberOfListenersAndMoreSoundsThanChannels) {
    StartHumming();
    source.SpatialBlend = 1.f;
    const float close = Loudness(Listen().Left);
    SceneObject& second = SceneObject::Create("Far ears");
    second.GetTransform().SetPosition({0, 0, -20});
    // The newer listener is the one heard, 20 units away; destroying it hands hearing back to the
    // first.
    second.AddComponent<AudioListener>();
    EXPECT_LT(Loudness(Listen().Left), close / 10.f);
    Destroy(&second);
    EXPECT_NEAR(Loudness(Listen().Left), close, close * 0.02f);

    Destroy(&ears);
    const auto roar = Tone(700.f, 1.f);
    // 200 equal tones with a peak of 0.25 each would add up to 50, so the mix has to be limited to
    // stay near 1.
    for (int i = 0; i < 200; ++i) AudioSource::PlayClipAtPoint(roar, Vec3::Zero, 0.5f);
    const AudioRecording crowd = Listen();
    EXPECT_GT(Loudness(crowd.Left), 0.1f);
    EXPECT_LT(Peak(crowd.Left), 1.001f);
}

TEST_F(Audio, ASourceStopsWithItsObjectAndStartsAgainWithIt) {
    StartHumming();
    source.Object().SetActive(false);
    EXPECT_LT(Peak(Listen().Left), 1e-4f);
    // Activating the object resumes the sound without another Play.
    source.Object().SetActive(true);
    EXPECT_GT(Loudness(Listen().Left), 0.1f);
}

} // namespace
