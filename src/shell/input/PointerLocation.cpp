/*
 * Answers what lies under a screen point by raycasting the UI and looking for an element on a
 * given layer. The layer numbers are looked up once, when the object is built.
 */
#include "shell/input/PointerLocation.h"

#include "engine/ui/EventSystem.h"

namespace Code::Helpers {
namespace {

// Elements on other layers are skipped and do not block the match, so a camera area is found under
// a UI panel too, and callers test for the UI separately.
SceneObject* FirstElementOnLayer(Vec2 screenPosition, int layer) {
    const EventSystem* events = EventSystem::Current();
    if (!events) return nullptr;
    for (const RaycastResult& hit : events->RaycastAll(screenPosition))
        if (hit.Object->Layer() == layer) return hit.Object;
    return nullptr;
}

} // namespace

PointerLocation::PointerLocation()
    : _cameraControlLayer(Layers::Find(CameraControlLayerName)), _uiLayer(Layers::Find(UILayerName)),
      _worldUiLayer(Layers::Find(WorldUILayerName)) {}

bool PointerLocation::IsPointerOverUI(Vec2 screenPosition) const {
    return FirstElementOnLayer(screenPosition, _uiLayer);
}

bool PointerLocation::IsPointerOverCameraControlArea(Vec2 screenPosition) const {
    return FirstElementOnLayer(screenPosition, _cameraControlLayer);
}

bool PointerLocation::IsPointerOverWorldButton(Vec2 screenPosition, SceneObject** button) const {
    SceneObject* found = FirstElementOnLayer(screenPosition, _worldUiLayer);
    if (button) *button = found;
    return found;
}

} // namespace Code::Helpers
