/*
 * Synthesises tyres, wind, knocks, scrapes, crashes and breaking glass from noise, sines and
 * filters. Rolling and skidding share TyreOn, which reads its pitches and grains from a table by
 * ground; hard ground gets a squeal for skidding instead. Knocks and impacts combine a deep Thump
 * with the ringing of a Panel. Sounds with a Weight turn it into a share from 0 to 1 and
 * interpolate length, loudness or pitch by it. Clip names carry the ground or the weight, because
 * Synth shares clips by name.
 */
#include "world/sounds/RoadSounds.h"

#include <vector>

#include <fmt/core.h>

#include "engine/core/Random.h"

using namespace Synth;
using Zelvan::GroundType;

namespace RoadSounds {

namespace {

struct Surface {
    float RumbleHertz;
    float GritHertz;
    float Grit; ///< How loud the grains are against the rumble.
    float GrainsPerSecond;
};

Surface SurfaceOf(GroundType ground) {
    switch (ground) {
    case GroundType::Ground: return {200.f, 1300.f, 0.5f, 160.f};
    case GroundType::Sand: return {260.f, 3200.f, 0.4f, 2500.f};
    case GroundType::Gravel: return {280.f, 2300.f, 1.6f, 220.f};
    case GroundType::Dirt: return {220.f, 1600.f, 0.9f, 120.f};
    case GroundType::Desert: return {240.f, 2700.f, 0.6f, 900.f};
    // Asphalt ends up here too. At 6000 grains a second of 4 ms each, some 24 overlap and blend
    // into a hiss, whereas the 120 of dirt are heard one by one.
    default: return {380.f, 1000.f, 0.3f, 6000.f};
    }
}

Signal TyreOn(Surface surface) {
    return [surface, rumble = Filter(surface.RumbleHertz), grit = Filter(surface.GritHertz),
            grains = Crackle(surface.GrainsPerSecond, 0.004f)](float, float noise) mutable {
        // The grains open and close the noise before the filter, which then gives them their
        // pitch.
        return 3.f * rumble.Low(noise) + surface.Grit * grit.Band(noise * grains.Next(noise));
    };
}

Signal Squeal() {
    return [stick = Filter(820.f, 30.f), overtone = Filter(1690.f, 30.f), scrub = Filter(500.f)](float time,
                                                                                                 float noise) mutable {
        // The rates are chosen to close the two-second loop: 7, 23 and 1.5 a second make 14, 46
        // and 3 full turns.
        const float waver = 1.6f * Sine(7.f * time) + 0.5f * Sine(23.f * time) + 3.f * Sine(1.5f * time);
        // Frequency and waver are both doubled in the second sine, so it stays an exact octave
        // above the first.
        const float tone = Sine(790.f * time + waver * 0.6f) + 0.35f * Sine(1580.f * time + waver * 1.2f);
        return 0.16f * tone + 4.f * stick.Band(noise) + 1.6f * overtone.Band(noise) + 0.5f * scrub.Band(noise);
    };
}

/// The out-of-tune ringing of a sheet of metal.
class Panel {
public:
    Panel(float lowestHertz, float sharpness) {
        // The ratios are not whole numbers, so the modes do not merge into one note. The highest,
        // 7.21 times the lowest, must stay below half the sample rate for the filter to work: 640
        // Hz gives about 4600.
        for (float ratio : {1.f, 1.59f, 2.31f, 3.47f, 4.93f, 7.21f})
            _modes.emplace_back(lowestHertz * ratio, sharpness);
    }

    // Moves every mode on by one sample, so it is to be called exactly once per sample.
    float Ring(float input) {
        float sum = 0.f;
        for (Filter& mode : _modes) sum += mode.Band(input);
        return sum;
    }

private:
    std::vector<Filter> _modes;
};

/// A deep blow whose pitch sags.
float Thump(float time, float hertz, float seconds) {
    // The phase runs ahead early on, which makes the pitch hertz * (1 + Decay(time, seconds / 2)).
    // It begins an octave up and sags: 58 Hz starts at 116.
    return Sine(hertz * (time + seconds * 0.5f * (1.f - Decay(time, seconds * 0.5f)))) * Decay(time, seconds);
}

/// Light, medium and heavy as 0, 0.5 and 1.
float Share(Weight weight) { return float(weight) / 2.f; }

} // namespace

Clip Rolling(GroundType ground) { return Loop("Rolling/" + EnumName(ground), 0.22f, TyreOn(SurfaceOf(ground))); }

Clip Skidding(GroundType ground) {
    // Both hard grounds use one name and so share one clip.
    if (ground == GroundType::Default || ground == GroundType::Asphalt) return Loop("Squeal", 0.42f, Squeal());
    Surface churned = SurfaceOf(ground);
    // Skidding digs deeper than rolling: gravel goes from 1.6 to 3.52 in grit and from 220 to 660
    // grains a second.
    churned.Grit *= 2.2f;
    churned.GrainsPerSecond *= 3.f;
    return Loop("Skidding/" + EnumName(ground), 0.45f, TyreOn(churned));
}

Clip Wind() {
    return Loop("Wind", 0.45f, [gusts = Filter(350.f), whistle = Filter(1200.f, 2.f)](float time, float noise) mutable {
        return 3.f * gusts.Low(noise) * (1.f + 0.2f * Sine(1.5f * time)) + 0.6f * whistle.Band(noise);
    });
}

Clip Knock(Weight weight) {
    const float heavy = Share(weight);
    return OneShot(fmt::format("Knock {}", int(weight)), 0.3f, Math::Lerp(0.2f, 0.5f, heavy),
                   [heavy, strut = Panel(310.f, 9.f)](float time, float noise) mutable {
                       // More weight lowers the blow and raises the rattle: 85 Hz and 0.5 when
                       // light, 71.5 Hz and 1.5 when medium, 58 Hz and 2.5 when heavy.
                       return Thump(time, Math::Lerp(85.f, 58.f, heavy), 0.05f) +
                              (0.5f + 2.f * heavy) * strut.Ring(noise * Decay(time, 0.02f));
                   });
}

Clip Scrape() {
    return Loop("Scrape", 0.6f,
                [panel = Panel(640.f, 18.f), grind = Filter(2400.f),
                 snags = Crackle(260.f, 0.008f)](float, float noise) mutable {
                    // The constant part keeps the scrape going between snags. These lift it from
                    // 0.25 to 1.25 at most.
                    const float rubbing = noise * (0.25f + snags.Next(noise));
                    return std::tanh(5.f * panel.Ring(rubbing) + grind.Band(rubbing));
                });
}

Clip Impact(Weight weight) {
    const float heavy = Share(weight);
    const float crushSeconds = Math::Lerp(0.035f, 0.2f, heavy);
    // Six crush times bring the decay down to a quarter of a percent before the end. Light lasts
    // 0.36 s and heavy 1.35 s.
    return OneShot(fmt::format("Impact {}", int(weight)), crushSeconds * 6.f + 0.15f, Math::Lerp(0.55f, 0.9f, heavy),
                   [=, panel = Panel(Math::Lerp(290.f, 150.f, heavy), 16.f), tearing = Filter(1900.f),
                    folds = Crackle(300.f, 0.012f)](float time, float noise) mutable {
                       const float fading = Decay(time, crushSeconds);
                       // The density falls from 1.2 to 0.2, so the folds come at 360 a second at
                       // first and at 60 towards the end, while they also grow weaker.
                       const float crush = noise * (Decay(time, 0.015f) + fading * folds.Next(noise, 0.2f + fading));
                       return std::tanh(1.3f * Thump(time, Math::Lerp(80.f, 42.f, heavy), 0.04f + 0.1f * heavy) +
                                        9.f * panel.Ring(crush) + (0.6f + 1.6f * heavy) * tearing.Band(crush));
                   });
}

Clip Glass(Weight weight) {
    struct Splinter {
        float Start, Hertz, Strength;
    };
    const float seconds = Math::Lerp(0.45f, 1.1f, Share(weight));
    // Seeded by the weight, so each weight always gets the same splinters.
    RandomSource chance{uint64_t(weight)};
    // 12, 26 or 40 splinters.
    std::vector<Splinter> splinters(size_t(12 + 14 * int(weight)));
    for (Splinter& splinter : splinters) {
        // The product of two random shares leans towards 0, so most splinters ring soon after the
        // blow and few come late.
        const float late = chance.Value() * chance.Value();
        // The late ones are also weaker. The braces fix the order of the two draws, which keeps
        // the result repeatable.
        splinter = {late * seconds * 0.85f, chance.Range(2400.f, 8500.f), chance.Range(0.1f, 0.3f) * (1.f - late)};
    }
    return OneShot(fmt::format("Glass {}", int(weight)), seconds, Math::Lerp(0.3f, 0.55f, Share(weight)),
                   [=, burst = Filter(2800.f)](float time, float noise) mutable {
                       constexpr float RingSeconds = 0.03f, SilentAfter = 8.f * RingSeconds;
                       float sum = burst.High(noise) * Decay(time, seconds * 0.07f);
                       // A splinter is skipped before its start and from 0.24 s after it, when it
                       // has decayed to 0.03 percent. This spares most of the sines.
                       for (const Splinter& splinter : splinters)
                           if (const float since = time - splinter.Start; since > 0.f && since < SilentAfter)
                               sum += splinter.Strength * Sine(splinter.Hertz * since) * Decay(since, RingSeconds);
                       return sum;
                   });
}

} // namespace RoadSounds
