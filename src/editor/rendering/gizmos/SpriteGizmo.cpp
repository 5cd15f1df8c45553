/*
 * Gives the object a pick sphere while the gizmo is enabled, and reports when its watched
 * component is gone.
 */
#include "editor/rendering/gizmos/SpriteGizmo.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/SphereCollider.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(SpriteGizmo) { FIELDS(Component, Mesh, m_collider, m_scale); }

void SpriteGizmo::SetScale(float scale) {
    if (std::exchange(m_scale, scale) != scale) UpdateCollider();
}

void SpriteGizmo::OnEnable() {
    const auto* exposed = GetComponent<ExposeToEditor>();
    if (exposed && !exposed->AddColliders) return;
    // Always one of its own: a sphere that the object has anyway is none of its business.
    if (!m_collider) m_collider = &Object().AddComponent<SphereCollider>();
    m_collider->HideFlags = ::HideFlags::HideInInspector;
    UpdateCollider();
}

void SpriteGizmo::UpdateCollider() {
    constexpr float radiusAtScaleOne = 0.25f;
    // A scale of 2 gives a radius of 0.5. Without a collider the scale is only stored, and
    // OnEnable applies it.
    if (m_collider) m_collider->SetRadius(m_scale * radiusAtScaleOne);
}

void SpriteGizmo::OnFrame() {
    if (Component) return;
    ComponentDestroyed.Raise(this);
    // A listener may have destroyed this gizmo, as SpriteGizmoManager does, so it is disabled only
    // if still alive. Disabling keeps the report from being repeated.
    if (IsAlive()) SetEnabled(false);
}

void SpriteGizmo::OnDisable() { Destroy(std::exchange(m_collider, nullptr)); }

} // namespace Quorvex::Vircom
