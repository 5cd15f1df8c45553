/*
 * Handles one path point's marker, speed label and handle, and passes adding and deleting on to
 * its `CarPath`. `Set` has to run first, since it stores the path that the other calls use.
 */
#include "content/bots/CarPathPoint.h"

#include "content/bots/CarPath.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/WorldText.h"
#include "vehicles/ai/AIPath.h"

DEFINE_TYPE(CarPathPoint) { FIELDS(_renderer, _targetSpeedTitle, _interfaceRoot); }

void CarPathPoint::Set(const PointInfoPreset& info, bool canShowHandle, CarPath& path) {
    Info = info;
    _canShowHandle = canShowHandle;
    _carPath = &path;
    ShowSpeed();
    _renderer->Object().SetActive(canShowHandle);
    // Hiding the marker alone would leave the point open to taps.
    if (!canShowHandle) GetComponent<Collider>()->SetEnabled(false);
    GetTransform().SetPosition(info.Position);
    HideHandle();
}

void CarPathPoint::UpdateSpeed() {
    // Writes straight into the waypoint without a rebuild, so `_myIndex` must match the current
    // order; `at` throws if it is out of range. Later rebuilds read the speed from `Info` again.
    _carPath->PathCore->Waypoints.at(size_t(_myIndex)).SpeedLimit = Info.SpeedLimit();
    ShowSpeed();
}

void CarPathPoint::ShowSpeed() { _targetSpeedTitle->Content = std::to_string(Info.Speed); }

void CarPathPoint::Add() { _carPath->AddPoint(*this, _myIndex); }

void CarPathPoint::Delete() { _carPath->DeletePoint(*this); }

void CarPathPoint::ShowHandle() {
    // Keeps the first point's interface hidden even when it is asked to show.
    if (!_canShowHandle) return;
    InteractableCore::ShowHandle();
    _interfaceRoot->SetActive(true);
}

void CarPathPoint::HideHandle() {
    InteractableCore::HideHandle();
    _interfaceRoot->SetActive(false);
}
