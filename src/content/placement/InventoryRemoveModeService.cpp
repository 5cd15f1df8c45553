/*
 * Looks along the ray through the screen centre on each tick for an object that may be removed,
 * and passes the red tint on to it from the one before. Initialize must come before the first
 * Tick, which uses the camera unchecked.
 */
#include "content/placement/InventoryRemoveModeService.h"

#include "content/placement/ObjectParentComponent.h"
#include "content/placement/ScreenCenter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "shell/config/LayersData.h"

namespace Code::Logic::Inventory {

void InventoryRemoveModeService::Initialize(Camera& camera) {
    _camera = &camera;
    _layers = LayersData::LayerByType(::Logic::StaticData::LayerType::Building);
}

void InventoryRemoveModeService::ResetRemovableObject() {
    if (IRemovableObject* pointedAt = std::exchange(_removableObject, nullptr)) pointedAt->DeselectRemovable();
}

void InventoryRemoveModeService::Tick() {
    IRemovableObject* candidate = FindCandidate();
    if (_removableObject != candidate) ResetRemovableObject();
    _removableObject = candidate;
    // Repeated on each tick for the same object; its saved colours are noted just on the first
    // tint, so they stay right.
    if (candidate) candidate->SelectRemovable();
}

IRemovableObject* InventoryRemoveModeService::FindCandidate() const {
    const auto hit = Physics::Raycast(ScreenCenterRay(*_camera), AimingRange, _layers);
    if (!hit) return nullptr;
    // The collider may sit on a child, so the search climbs from it through its parents.
    IRemovableObject* found = Helpers::ObjectParentComponent::TryGetRemovableInParents(&hit->Collider->Object());
    // A removed object keeps its colliders until the frame ends.
    return found && found->RemovableObject() && !found->MarkedAsRemoved() ? found : nullptr;
}

} // namespace Code::Logic::Inventory
