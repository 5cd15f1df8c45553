#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Mesh;
class SphereCollider;

namespace Quorvex::Vircom {

/// Marks an object that shows an icon, and gives it a small sphere to be picked by.
class SpriteGizmo : public ::Component {
    DECLARE_TYPE(SpriteGizmo, ::Component)

public:
    /// Raised when the watched component is gone.
    Event<SpriteGizmo*> ComponentDestroyed;
    /// The light, camera or other component that the icon stands for.
    Ref<::Component> Component;
    std::shared_ptr<::Mesh> Mesh;

    float Scale() const { return m_scale; }
    void SetScale(float scale);

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void UpdateCollider();

    Ref<SphereCollider> m_collider;
    float m_scale = 1.f;
};

} // namespace Quorvex::Vircom
