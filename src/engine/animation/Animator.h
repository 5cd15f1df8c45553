#pragma once

#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/math/Quat.h"
#include "engine/scene/Component.h"

struct AnimatorController;
struct AnimatorState;

/// The hash of a state's or a parameter's name. A name converts to it.
struct AnimatorId {
    int Hash = 0;

    AnimatorId(int hash) : Hash(hash) {}
    AnimatorId(std::string_view name);
    AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}
};

struct AnimatorStateInfo {
    int NameHash = 0;
    /// The whole part counts the loops.
    float NormalizedTime = 0.f;

    bool IsName(AnimatorId name) const { return NameHash == name.Hash; }
};

/// Plays a controller's states on the transforms below it. While enabled it rewrites, in every frame, each transform
/// that any of its clips names. Parameters need no declaring, and start as 0 and false.
class Animator : public Component {
    DECLARE_TYPE(Animator, Component)

public:
    std::shared_ptr<AnimatorController> Controller;
    float Speed = 1.f;
    /// Whether the clips' root motion moves the object.
    bool ApplyRootMotion = false;
    /// Runs in the physics step instead of the frame: for what carries or is a body.
    bool AnimatePhysics = false;

    /// Raised after each animation step with its root motion in world space. While anybody listens, moving the object
    /// is left to them.
    Event<Vec3> RootMotion;

    static int StringToHash(std::string_view name) { return AnimatorId(name).Hash; }

    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0.f; }
    void SetFloat(AnimatorId parameter, float value);
    /// Approaches the value, most of the way in `dampTime` seconds.
    void SetFloat(AnimatorId parameter, float value, float dampTime, float deltaTime);
    float GetFloat(AnimatorId parameter) const;

    /// Whether it has been enabled with a controller that has states.
    bool IsInitialized() const { return _current.State >= 0; }
    /// During a fade, the state that is being entered.
    AnimatorStateInfo CurrentState() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorRunner;

    struct Playback {
        int State = -1;
        float NormalizedTime = 0.f;
    };
    struct Bone {
        Ref<Transform> Target;
        Vec3 RestPosition;
        Quat RestRotation;
        bool Moves = false;
        bool Turns = false;
    };
    struct Pose;
    struct Blend;

    void BindBones();
    void Advance(float seconds);
    void TakeOpenTransition();
    Blend BlendOf(const Playback& playback) const;
    Pose Sample(const Playback& playback) const;
    void Write(const Pose& pose);

    std::unordered_map<int, float> _parameters;
    std::vector<Bone> _bones;
    std::unordered_map<std::string, size_t> _boneByPath;
    Playback _current, _fading;
    float _fadeSeconds = 0.f;
    float _fadeElapsed = 0.f;
};
