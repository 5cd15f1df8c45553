/*
 * Synthesises engines and their fittings as functions of time and noise, which Synth turns into
 * clips. For a running engine, one table gives the firing pattern of the voice and another the
 * drive and resonance of the layer, and Running joins the two in a single signal. The filters are
 * captured by value in mutable lambdas, so each copy of a signal carries its own filter state.
 */
#include "world/sounds/EngineSounds.h"

#include <fmt/core.h>

#include "world/vehicles/VehicleRig.h"

using namespace Synth;

namespace EngineSounds {

namespace {

struct Character {
    const char* Name;
    // A whole number, so that the two-second loop ends on a full cycle: 31 a second make 62.
    int CyclesPerSecond;        ///< At pitch 1. Every cylinder fires once in a cycle.
    std::vector<float> Firings; ///< The strength of each. Uneven ones make an engine burble.
    float PipeHertz;            ///< Where the exhaust resonates.
    float Rasp;                 ///< The noise in each bang.
};

Character CharacterOf(EngineVoice voice) {
    switch (voice) {
    case EngineVoice::TurboSix: return {"Six", 31, {1.f, 0.85f, 0.95f, 0.75f, 1.f, 0.8f}, 520.f, 0.5f};
    case EngineVoice::BigEight: return {"Eight", 21, {1.f, 0.5f, 0.9f, 1.f, 0.45f, 0.85f, 0.5f, 0.6f}, 290.f, 0.55f};
    case EngineVoice::Diesel: return {"Diesel", 15, {1.f, 0.8f, 0.95f, 0.7f, 0.9f, 0.8f}, 340.f, 1.3f};
    // The zeros are silent places in the cycle. The two bangs are two and then three places apart,
    // which gives a limping beat.
    case EngineVoice::Twin: return {"Twin", 38, {1.f, 0.f, 0.85f, 0.f, 0.f}, 610.f, 0.8f};
    default: return {"Four", 31, {1.f, 0.78f, 0.92f, 0.7f}, 430.f, 0.6f};
    }
}

struct Tone {
    const char* Name;
    float Peak;
    float Drive;    ///< How hard it is overdriven.
    float Formants; ///< The factor on the resonances, against the pitch at which this layer is mostly heard.
};

// Indexed by Layer, so the order must stay the same. A pipe of 430 Hz is made at 645 Hz in the low
// layer, and sounds at 430 Hz again when that is played at pitch 0.67.
constexpr Tone Tones[] = {{"Low", 0.30f, 1.4f, 1.5f}, {"Medium", 0.30f, 2.4f, 1.1f}, {"High", 0.34f, 3.8f, 0.95f}};

/// One bang per turn of `phase`: a steep rise and a slower fall.
float Bang(float phase) {
    const float time = Fraction(phase);
    // The two decays cancel at 0, and the last term takes off the 0.01 that is left at 1, so one
    // bang joins the next without a step. The peak of about 0.56 comes a twelfth of the way in.
    return Decay(time, 0.22f) - Decay(time, 0.04f) - Decay(1.f, 0.22f) * time;
}

Clip Backfire(int index, float pipeHertz, float echoAt) {
    return OneShot(fmt::format("Backfire {}", index), 0.4f, 0.6f,
                   [=, pipe = Filter(pipeHertz, 2.f), air = Filter(2600.f)](float time, float noise) mutable {
                       // Decay is 0 for negative times, so the second, weaker bang is silent until
                       // echoAt.
                       const float bangs = Decay(time, 0.03f) + 0.6f * Decay(time - echoAt, 0.04f);
                       return std::tanh(14.f * pipe.Band(noise * bangs) + 1.5f * air.Low(noise * bangs * bangs));
                   });
}

} // namespace

Clip Running(EngineVoice voice, Layer layer) {
    const Character engine = CharacterOf(voice);
    const Tone tone = Tones[int(layer)];
    const float pipeHertz = engine.PipeHertz * tone.Formants;
    // Clips are shared by name, so the name has to tell both the voice and the layer.
    return Loop(fmt::format("Engine/{} {}", engine.Name, tone.Name), tone.Peak,
                [engine, tone, block = Filter(pipeHertz * 0.6f), pipe = Filter(pipeHertz, 3.f),
                 intake = Filter(pipeHertz * 2.7f, 2.f), muffler = Filter(pipeHertz * 6.f), rumble = Filter(25.f),
                 flutter = Filter(40.f)](float time, float noise) mutable {
                    // The whole part picks the cylinder and the rest is the phase of its bang.
                    // With four cylinders at 31 cycles, 0.01 s gives 0.31 * 4 = 1.24: the second
                    // one, 0.24 into its bang.
                    const float firing = Fraction(time * float(engine.CyclesPerSecond)) * float(engine.Firings.size());
                    // The remainder keeps the index in range should rounding bring it up to the
                    // size.
                    const float strength = engine.Firings[size_t(firing) % engine.Firings.size()];
                    // Noise below about 40 Hz makes each bang a little stronger or weaker than the
                    // last.
                    const float bang = Bang(firing) * strength * (1.f + 4.f * flutter.Low(noise));
                    const float rough = bang * (1.f + engine.Rasp * noise);
                    // The bangs push to one side. The high-pass takes that offset out before the
                    // overdrive, which would otherwise flatten one side more than the other.
                    const float mix =
                        rumble.High(1.6f * block.Low(bang) + 1.5f * pipe.Band(rough) + intake.Band(rough));
                    // Filtered after the overdrive, to dull the overtones that it adds.
                    return muffler.Low(std::tanh(mix * tone.Drive));
                });
}

Clip Starter() {
    return OneShot("Starter", 0.75f, 0.3f,
                   [gears = Filter(1100.f, 2.f), block = Filter(160.f, 2.f)](float time, float noise) mutable {
                       // The stroke rate is the slope, 8 + 10 * time: it climbs from 8 a second to
                       // 15.5 at the end of the clip.
                       const float strokes = time * (8.f + 5.f * time);
                       const float whirr = Fraction(190.f * time + 2.5f * Sine(strokes)) - 0.5f;
                       return gears.Band(whirr + 0.4f * noise) * (1.f + 0.6f * Sine(strokes)) +
                              7.f * block.Band(Bang(strokes) * noise);
                   });
}

Clip Stall() {
    return OneShot("Stall", 0.8f, 0.28f, [block = Filter(130.f, 2.f)](float time, float noise) mutable {
        // The slope, 18 - 20 * time, slows the strokes from 18 a second to 2 at 0.8 s. A clip
        // longer than 0.9 s would see them run backwards.
        return block.Band(Bang(time * (18.f - 10.f * time)) * noise) * Decay(time, 0.4f);
    });
}

Clip TurboWhine() {
    return Loop("Turbo", 0.14f, [air = Filter(3400.f, 6.f)](float time, float noise) mutable {
        // The inner sine bends the tone by about 23 Hz up and down, nine times a second. Both
        // rates are whole, so the loop closes.
        return 0.35f * Sine(2800.f * time + 0.4f * Sine(9.f * time)) + 2.f * air.Band(noise);
    });
}

Clip BlowOff() {
    return OneShot("Blow-off", 0.55f, 0.55f, [hiss = Filter(3600.f, 1.5f)](float time, float noise) mutable {
        // The flutter slows from 30 beats a second to about 15 over the clip.
        return hiss.Band(noise) * Decay(time, 0.16f) * (1.f + 0.6f * Sine(time * (30.f - 14.f * time)));
    });
}

Clip Boost() {
    return Loop("Boost", 0.4f, [roar = Filter(260.f), jet = Filter(2100.f)](float, float noise) mutable {
        return 4.f * roar.Low(noise) + 0.6f * jet.Band(noise);
    });
}

std::vector<Clip> Backfires() {
    // The latest echo, at 0.18 s, is over before OneShot starts to fade a 0.4 s clip at 0.32 s.
    return {Backfire(1, 190.f, 0.07f), Backfire(2, 260.f, 0.12f), Backfire(3, 150.f, 0.18f)};
}

} // namespace EngineSounds
