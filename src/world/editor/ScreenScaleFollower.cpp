/*
 * Keeps an optional panel and the orientation gizmo in proportion to the screen, recomputing on
 * each frame so that a resize needs no event.
 */
#include "world/editor/ScreenScaleFollower.h"

#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

namespace {

constexpr Vec2 ReferenceScreen{1280.f, 720.f};

} // namespace

DEFINE_TYPE(ScreenScaleFollower) { FIELDS(Panel, GizmoAppearance); }

void ScreenScaleFollower::OnFrame() {
    // The tighter side decides, so nothing outgrows the screen: 1920 by 1080 gives 1.5, and 1280
    // by 540 gives 0.75.
    const float scale = Math::Min(Screen::Size().x / ReferenceScreen.x, Screen::Size().y / ReferenceScreen.y);
    if (Panel) Panel->SetLocalScale(Vec3::One * scale);
    if (GizmoAppearance) GizmoAppearance->SetSceneGizmoScale(scale);
}
