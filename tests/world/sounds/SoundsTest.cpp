/*
 * Synthesises the game's sound clips and checks the samples themselves, with no playback. Every
 * clip must be audible yet stay below full scale; loops must then join end to start smoothly, and
 * one-shots must start and finish near zero.
 */
#include "engine/audio/AudioClip.h"
#include "support/EngineTest.h"
#include "support/Listening.h"
#include "world/sounds/EngineSounds.h"
#include "world/sounds/RoadSounds.h"
#include "world/vehicles/VehicleRig.h"

namespace {

using Sounds = EngineTest;

// Hands the samples back so that callers can examine the ends without synthesising the clip twice.
std::vector<float> ExpectAudibleWithHeadroom(const AudioClip& clip) {
    const std::vector<float> samples = clip.Synthesise();
    EXPECT_GT(Listening::Loudness(samples), 0.01f) << clip.Name;
    EXPECT_LT(Listening::Peak(samples), 0.95f) << clip.Name;
    return samples;
}

TEST_F(Sounds, LoopsMeetTheirOwnBeginningWithoutAClick) {
    using namespace EngineSounds;
    std::vector<Synth::Clip> loops{TurboWhine(), Boost(), RoadSounds::Wind(), RoadSounds::Scrape()};
    for (EngineVoice voice :
         {EngineVoice::SmallFour, EngineVoice::TurboSix, EngineVoice::BigEight, EngineVoice::Diesel, EngineVoice::Twin})
        for (Layer layer : {Layer::Low, Layer::Medium, Layer::High}) loops.push_back(Running(voice, layer));
    // Walks the enum's entries rather than a written list, so a newly listed ground type is tested
    // too.
    for (const EnumEntry& ground : EnumEntries(Zelvan::GroundType{})) {
        loops.push_back(RoadSounds::Rolling(Zelvan::GroundType(ground.Value)));
        loops.push_back(RoadSounds::Skidding(Zelvan::GroundType(ground.Value)));
    }
    for (const Synth::Clip& loop : loops) {
        const std::vector<float> samples = ExpectAudibleWithHeadroom(*loop);
        std::vector<float> steps;
        for (size_t i = 1; i < samples.size(); ++i) steps.push_back(samples[i] - samples[i - 1]);
        // The jump from last sample to first is judged against the clip's own sample-to-sample
        // steps: if their loudness is 0.01, the seam may reach 0.04. A rough sound thus tolerates
        // a larger jump than a smooth one.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 4.f * Listening::Loudness(steps)) << loop->Name;
    }
}

TEST_F(Sounds, OneShotsBeginAndEndInSilence) {
    using namespace RoadSounds;
    std::vector<Synth::Clip> shots = EngineSounds::Backfires();
    shots.insert(shots.end(), {EngineSounds::Starter(), EngineSounds::Stall(), EngineSounds::BlowOff()});
    for (Weight weight : {Weight::Light, Weight::Medium, Weight::Heavy})
        shots.insert(shots.end(), {Knock(weight), Impact(weight), Glass(weight)});
    for (const Synth::Clip& shot : shots) {
        const std::vector<float> samples = ExpectAudibleWithHeadroom(*shot);
        // Absolute values are summed so that ends of opposite sign, such as 0.3 and -0.3, cannot
        // cancel out.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f) << shot->Name;
    }
}

} // namespace
