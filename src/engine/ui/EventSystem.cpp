#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <ranges>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/EventDelivery.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/UiWorld.h"

DEFINE_TYPE(EventSystem) {
    type.Order(EngineExecutionOrder);
    FIELDS(SendNavigationEvents, DragThreshold);
}

namespace {

/// A raycaster below another sees a part of the same graphics.
bool IsCoveredByOuterRaycaster(const Raycaster& raycaster) {
    const Transform* parent = raycaster.GetTransform().Parent();
    const auto* outer = parent ? parent->GetComponentInParent<GraphicRaycaster>() : nullptr;
    return outer && outer->IsActiveAndEnabled();
}

} // namespace

EventSystem* EventSystem::Current() {
    const auto& systems = UiWorld::Get().EventSystems;
    return systems.empty() ? nullptr : systems.front().Get();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPosition) const {
    UiWorld& world = UiWorld::Get();
    world.UpdateCanvases();
    std::vector<RaycastResult> hits;
    const PointerEventData event{.Position = screenPosition};
    // Of two canvases with the same order, the one enabled later is drawn in front.
    for (Raycaster* raycaster : world.Raycasters | std::views::reverse)
        if (!IsCoveredByOuterRaycaster(*raycaster)) raycaster->Raycast(event, hits);
    std::ranges::stable_sort(
        hits, {}, [](const RaycastResult& hit) { return std::tuple(!hit.IsOverlay, -hit.SortingOrder, hit.Distance); });
    return hits;
}

bool EventSystem::IsPointerOverObject(int pointerId) const {
    const InputModule* module = CurrentInputModule();
    return module && module->IsPointerOverObject(pointerId);
}

void EventSystem::SetSelectedObject(SceneObject* object) {
    SceneObject* previous = _selected;
    if (previous == object) return;
    _selected = object;
    EventDelivery::Send(previous, &IDeselectHandler::OnDeselect);
    if (_selected == object) EventDelivery::Send(object, &ISelectHandler::OnSelect);
}

InputModule* EventSystem::CurrentInputModule() const {
    for (Component* component : Object().Components())
        if (auto* module = dynamic_cast<InputModule*>(component); module && module->IsActiveAndEnabled()) return module;
    return nullptr;
}

void EventSystem::OnEnable() { UiWorld::Get().EventSystems.push_back(this); }

void EventSystem::OnDisable() { std::erase(UiWorld::Get().EventSystems, this); }
