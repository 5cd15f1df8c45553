/*
 * Hands the car to the player or to a bot. `StartMoving` stores the pose that `StopMoving`
 * restores, so it has to come first.
 */
#include "content/bots/CarPath.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/ai/DriftAIControl.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {

void CarController::EnterInCar() {
    if (PlayerController* player = PlayerController::GetOrCreatePlayerController()) player->EnterInCar(this);
}

void CarController::ExitFromCar() {
    // Leaving uses an existing player controller only, whereas entering may create one.
    if (PlayerController* player = PlayerController::Instance) player->ExitFromCar();
}

void CarController::StartMoving() {
    _startPosition = RB->Position();
    _startRotation = RB->Rotation();
    if (!AIControl) {
        AIControl = &Object().AddComponent<DriftAIControl>();
        // The path is handed over only when the driver is created; a later change of `MovePath`
        // does not reach it.
        if (MovePath) AIControl->AIPath = MovePath->PathCore;
    }
    AIControl->ResetPath();
    Log::Info("StartMoving");
}

void CarController::StopMoving() {
    for (Wheel* wheel : Wheels) wheel->SetHandBrake(true);
    if (AIControl) AIControl->ResetPath();
    GetTransform().SetPose(_startPosition, _startRotation);
    Log::Info("StopMoving");
}

} // namespace Zelvan
