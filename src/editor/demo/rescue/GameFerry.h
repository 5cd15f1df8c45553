#pragma once

#include "engine/scene/Component.h"

class FixedJoint;
class RigidBody;

namespace Quorvex::Blockling {

/// Can fasten the character that last entered its trigger.
class GameFerry : public Component {
    DECLARE_TYPE(GameFerry, Component)

public:
    void Lock();
    /// The joint breaks in the next physics step.
    void Unlock();

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<FixedJoint> m_joint;
    Ref<RigidBody> m_rig;
};

} // namespace Quorvex::Blockling
