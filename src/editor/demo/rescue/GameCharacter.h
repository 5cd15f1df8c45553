#pragma once

#include "engine/scene/Component.h"

class SkinnedMeshRenderer;

namespace Quorvex::Blockling {

class BlocklingsGame;
class BlocklingUserControl;

/// A character to be rescued. It leaves the game once: at the goal, by falling, or by the K key.
class GameCharacter : public Component {
    DECLARE_TYPE(GameCharacter, Component)

public:
    Ref<BlocklingsGame> Game; ///< Left empty, the scene's.

    Transform* Camera() const;
    void SetCamera(Transform* camera);
    bool HandleInput() const;
    void SetHandleInput(bool handleInput);
    /// An inactive character is frozen where it stands.
    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool active);
    /// Rescued or dead, and about to be destroyed.
    bool HasLeft() const { return m_hasLeft; }

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// Looked up on use, since the game also handles copies that have not woken yet.
    BlocklingUserControl& UserControl() const;
    void Die();
    void Leave();

    Ref<SceneObject> m_soul;
    Ref<SkinnedMeshRenderer> m_skinnedMeshRenderer;
    bool m_isActive = false;
    bool m_hasLeft = false;
};

} // namespace Quorvex::Blockling
