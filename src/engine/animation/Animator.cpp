/*
 * Plays a controller's states on a tree of transforms. `AnimatorRunner` calls `Advance` on each
 * enabled animator, either in the frame or in the physics step. `Advance` takes an open
 * transition, moves the time on, samples the current state, mixes in the one being left, writes
 * the result and then deals with root motion. Poses are arrays indexed like `_bones`, which
 * `BindBones` fills at the first enabling, before any sampling.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimatorController.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Subsystem.h"
#include "engine/scene/Transform.h"

/// Gives the enabled animators their turn.
class AnimatorRunner : public Subsystem {
public:
    std::vector<Ref<Animator>> Animators;

    void BeforePhysicsStep() override { Run(true); }
    void Animate() override { Run(false); }

private:
    void Run(bool inPhysics) {
        // Runs over a copy, since a listener to root motion may enable or disable animators and so
        // change the list. The test then skips those that were disabled earlier in the same pass.
        for (const Ref<Animator>& animator : std::vector(Animators))
            if (animator && animator->IsActiveAndEnabled() && animator->AnimatePhysics == inPhysics)
                Guarded(animator, "animation", [&] { animator->Advance(Time::Delta()); });
    }
};

struct Animator::Pose {
    std::vector<Vec3> Positions; ///< One for each bone, like the rotations.
    std::vector<Quat> Rotations;
    Vec3 RootVelocity;

    // Both poses need one entry for each bone, as those made by `Sample` have.
    void MoveTowards(const Pose& other, float share) {
        for (size_t i = 0; i < Positions.size(); ++i) {
            Positions[i] = Lerp(Positions[i], other.Positions[i], share);
            Rotations[i] = Lerp(Rotations[i], other.Rotations[i], share);
        }
        RootVelocity = Lerp(RootVelocity, other.RootVelocity, share);
    }
};

/// The clips of a state that lie around its blend parameter.
struct Animator::Blend {
    const AnimationClip* Lower = nullptr; ///< Both are null in a state without clips.
    const AnimationClip* Upper = nullptr;
    float UpperShare = 0.f;

    // Clips of 1 s and 0.6 s, blended half and half, last 0.8 s, so both reach their ends
    // together. The lower limit keeps `Advance` from dividing by 0, and a state without clips
    // counts as 1 s long so that its exit times can still be reached.
    float Length() const {
        constexpr float Shortest = 0.001f;
        return Lower ? Math::Max(Math::Lerp(Lower->Length, Upper->Length, UpperShare), Shortest) : 1.f;
    }
};

// The standard promises equal hashes only within one run of a program, so they must not be saved.
AnimatorId::AnimatorId(std::string_view name) : Hash(int(std::hash<std::string_view>{}(name))) {}

DEFINE_TYPE(Animator) {
    type.Order(EngineExecutionOrder);
    FIELDS(Controller, Speed, ApplyRootMotion, AnimatePhysics);
}

// Enabling again restarts the first state but keeps the parameters and the bones, whose rest pose
// stays that of the first enabling. A `_fading` state of -1 means that nothing fades.
void Animator::OnEnable() {
    if (!Controller || Controller->States.empty()) return;
    if (!IsInitialized()) BindBones();
    _current = {.State = 0};
    _fading = {};
    Subsystem::Get<AnimatorRunner>().Animators.push_back(this);
}

void Animator::OnDisable() { std::erase(Subsystem::Get<AnimatorRunner>().Animators, Ref(this)); }

void Animator::BindBones() {
    const auto bind = [this](const AnimationTrack& track) {
        Transform* target = track.Path.empty() ? &GetTransform() : GetTransform().Find(track.Path);
        if (!target) return;
        // Clips that name the same path share one bone. `Moves` and `Turns` gather over all of
        // them, and a path without a transform gets no bone.
        const auto [entry, isNew] = _boneByPath.try_emplace(track.Path, _bones.size());
        if (isNew) _bones.push_back({target, target->LocalPosition(), target->LocalRotation()});
        _bones[entry->second].Moves |= !track.Positions.empty();
        _bones[entry->second].Turns |= !track.Rotations.empty();
    };
    for (const AnimatorState& state : Controller->States)
        for (const BlendedClip& blended : state.Clips) std::ranges::for_each(blended.Clip->Tracks, bind);
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    // A value that is not finite is dropped and the old one stays; the damped version builds on
    // the stored value and could never recover from NaN.
    if (std::isfinite(value)) _parameters[parameter.Hash] = value;
}

void Animator::SetFloat(AnimatorId parameter, float value, float dampTime, float deltaTime) {
    // The exponential makes the result independent of the frame rate for a constant target: one
    // step of `dampTime` covers 63 % of the way, and so do two steps of half that time.
    const float share = dampTime > 0.f ? 1.f - std::exp(-deltaTime / dampTime) : 1.f;
    SetFloat(parameter, Math::Lerp(GetFloat(parameter), value, share));
}

float Animator::GetFloat(AnimatorId parameter) const {
    const auto found = _parameters.find(parameter.Hash);
    return found == _parameters.end() ? 0.f : found->second;
}

AnimatorStateInfo Animator::CurrentState() const {
    if (!IsInitialized()) return {};
    return {StringToHash(Controller->States.at(size_t(_current.State)).Name), _current.NormalizedTime};
}

void Animator::Advance(float seconds) {
    seconds *= Speed;
    // Comes first, so a state that is entered now already receives this step's time.
    TakeOpenTransition();
    _current.NormalizedTime += seconds / BlendOf(_current).Length();
    Pose pose = Sample(_current);

    _fadeElapsed += seconds;
    if (_fading.State >= 0 && _fadeElapsed < _fadeSeconds) {
        _fading.NormalizedTime += seconds / BlendOf(_fading).Length();
        // The share belongs to the state being left: 0.05 s into a fade of 0.2 s it still has 75
        // %.
        pose.MoveTowards(Sample(_fading), 1.f - _fadeElapsed / _fadeSeconds);
    }
    Write(pose);

    // Done after `Write`, so a track that turns the animator's own object already affects the
    // direction.
    const Vec3 motion = GetTransform().TransformVector(pose.RootVelocity * seconds);
    if (RootMotion.HasListeners()) RootMotion.Raise(motion);
    else if (ApplyRootMotion && motion != Vec3::Zero) GetTransform().SetPosition(GetTransform().Position() + motion);
}

void Animator::TakeOpenTransition() {
    const auto holds = [this](const AnimatorCondition& condition) {
        return GetBool(condition.Parameter) == condition.Value;
    };
    const std::vector<AnimatorState>& states = Controller->States;
    for (const AnimatorTransition& transition : Controller->Transitions) {
        if (transition.From != states.at(size_t(_current.State)).Name) continue;
        // The time keeps counting over loops, so an exit time of 0.9 stays reached after the first
        // pass.
        if (transition.ExitTime && _current.NormalizedTime < *transition.ExitTime) continue;
        const auto next = std::ranges::find(states, transition.To, &AnimatorState::Name);
        if (next == states.end() || !std::ranges::all_of(transition.Conditions, holds)) continue;
        // The state being left keeps its time and fades on; one that was still fading before is
        // dropped at once.
        _fading = std::exchange(_current, {.State = int(next - states.begin())});
        _fadeSeconds = transition.FadeSeconds;
        _fadeElapsed = 0.f;
        return;
    }
}

Animator::Blend Animator::BlendOf(const Playback& playback) const {
    const AnimatorState& state = Controller->States.at(size_t(playback.State));
    if (state.Clips.empty()) return {};
    const float value = GetFloat(state.BlendParameter);
    // With thresholds 0, 2 and 5, a value of 3 picks the second and third clips with a share of
    // 1/3. From the last threshold on, both ends are the last clip.
    size_t lower = 0;
    while (lower + 1 < state.Clips.size() && state.Clips[lower + 1].Threshold <= value) ++lower;
    const BlendedClip& from = state.Clips[lower];
    const BlendedClip& to = state.Clips[Math::Min(lower + 1, state.Clips.size() - 1)];
    return {from.Clip.get(), to.Clip.get(), Math::InverseLerp(from.Threshold, to.Threshold, value)};
}

Animator::Pose Animator::Sample(const Playback& playback) const {
    const auto poseOf = [&](const AnimationClip* clip) {
        Pose pose;
        // Starting from the rest pose brings bones that this clip does not name back to rest,
        // instead of leaving them where another state put them.
        for (const Bone& bone : _bones) {
            pose.Positions.push_back(bone.RestPosition);
            pose.Rotations.push_back(bone.RestRotation);
        }
        if (!clip) return pose;
        // A clip that does not loop runs past 1: its tracks then hold their last key, and its root
        // velocity stops.
        const float phase = clip->Loop ? Math::Repeat(playback.NormalizedTime, 1.f) : playback.NormalizedTime;
        if (phase <= 1.f) pose.RootVelocity = clip->RootVelocity;
        for (const AnimationTrack& track : clip->Tracks) {
            const auto bone = _boneByPath.find(track.Path);
            if (bone == _boneByPath.end()) continue;
            if (!track.Positions.empty()) pose.Positions[bone->second] = track.PositionAt(phase);
            if (!track.Rotations.empty()) pose.Rotations[bone->second] = track.RotationAt(phase);
        }
        return pose;
    };
    const Blend blend = BlendOf(playback);
    Pose pose = poseOf(blend.Lower);
    if (blend.UpperShare > 0.f) pose.MoveTowards(poseOf(blend.Upper), blend.UpperShare);
    return pose;
}

// A pose that is there already is not written again, since each write wakes the colliders below it.
void Animator::Write(const Pose& pose) {
    for (size_t i = 0; i < _bones.size(); ++i) {
        Transform* target = _bones[i].Target;
        if (!target) continue;
        // A bone that no clip of the controller moves keeps its present position, so other code
        // may set it; rotations work alike.
        const Vec3 position = _bones[i].Moves ? pose.Positions[i] : target->LocalPosition();
        const Quat rotation = _bones[i].Turns ? pose.Rotations[i] : target->LocalRotation();
        if (position != target->LocalPosition() || rotation != target->LocalRotation())
            target->SetLocalPose(position, rotation);
    }
}
