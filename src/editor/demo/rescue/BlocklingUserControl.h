#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Quorvex::Blockling {

class BlocklingCharacter;

/// Steers the character beside it by the keyboard, relative to a camera.
class BlocklingUserControl : public Component {
    DECLARE_TYPE(BlocklingUserControl, Component)

public:
    Ref<Transform> Cam; ///< Left empty, the main camera.
    bool HandleInput = false;

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    Ref<BlocklingCharacter> m_Character;
    Vec3 m_CamForward, m_Move;
    bool m_Jump = false; ///< Kept until a physics step has seen it.
};

} // namespace Quorvex::Blockling
