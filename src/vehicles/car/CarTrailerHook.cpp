/*
 * Couples and uncouples a trailer: trigger contacts pick NearestTrailer, and
 * TryConnectDisconnectTrailer() couples it or releases ConnectedTrailer, raising the event for
 * either change but not when there is nothing to do.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "vehicles/car/CarController.h"
#include "vehicles/trailer/TrailerController.h"

namespace Zelvan {

void CarController::CoupleOwnTrailer() {
    NearestTrailer = GetComponentInChildren<TrailerController>();
    if (!NearestTrailer) return;
    TryConnectDisconnectTrailer();
    _connectedTrailer = NearestTrailer;
    // Once parentless, the trailer no longer follows the car's transform as a child would.
    _connectedTrailer->GetTransform().SetParent(nullptr);
}

void CarController::TryConnectDisconnectTrailer() {
    if (ConnectedTrailer) {
        ConnectedTrailer->ConnectVehicle(nullptr);
        ConnectedTrailer = nullptr;
    } else if (NearestTrailer) {
        ConnectedTrailer = NearestTrailer;
        ConnectedTrailer->ConnectVehicle(this);
    } else {
        return;
    }
    OnConnectTrailer.Raise();
}

bool CarController::IsTrailerConnector(const Collider& collider) const {
    return Layers::Contains(TrailerConnectorMask, collider.Object().Layer());
}

void CarController::OnTriggerEnter(Collider& other) {
    if (!_active || !IsTrailerConnector(other) || !other.AttachedBody()) return;
    CanConnectTrailer = true;
    NearestTrailer = other.AttachedBody()->GetComponent<TrailerController>();
}

void CarController::OnTriggerExit(Collider& other) {
    // While coupled, leaving the trigger is ignored, so NearestTrailer survives and the same
    // trailer can be coupled again after a release.
    if (!_active || ConnectedTrailer || !IsTrailerConnector(other)) return;
    NearestTrailer = nullptr;
    CanConnectTrailer = false;
}

} // namespace Zelvan
