/*
 * Judges whether a contact is a scrape, and reads the layers touched, with the default layer where
 * none is known.
 */
#include "vehicles/effects/Scraping.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/base/VehicleController.h"

namespace Zelvan {

// Against another body the two velocities must differ by more than 5 m/s: pushing one at 18 while
// driving at 20 is no scrape.
bool IsScraping(const VehicleController& vehicle, const Collision& collision) {
    constexpr float MinSpeedAgainstBodies = 5.f;
    if (vehicle.CurrentSpeed < MinScrapingSpeed) return false;
    return !collision.Body || Distance(collision.Body->Velocity(), vehicle.RB->Velocity()) > MinSpeedAgainstBodies;
}

int OtherObjectLayer(const Collision& collision) {
    return collision.Object ? collision.Object->Layer() : Layers::Default;
}

int OtherColliderLayer(const Collision& collision) {
    return collision.Collider ? collision.Collider->Object().Layer() : Layers::Default;
}

} // namespace Zelvan
