#pragma once

#include "editor/core/animation/AnimationInfo.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

/// Advances animations every frame, in unscaled time.
class Run : public Component {
    DECLARE_TYPE(Run, Component)

public:
    /// The one that was created last; null when there is none.
    static Run* Instance() { return s_instance; }

    /// One that is running already is not added again.
    void Animation(std::shared_ptr<IAnimationInfo> animation);
    void Remove(const std::shared_ptr<IAnimationInfo>& animation) { std::erase(m_animations, animation); }

    void OnCreate() override { s_instance = this; }
    void OnFrame() override;

private:
    bool IsRunning(const std::shared_ptr<IAnimationInfo>& animation) const;

    static inline Ref<Run> s_instance;
    std::vector<std::shared_ptr<IAnimationInfo>> m_animations;
};

} // namespace Quorvex::Vircom
