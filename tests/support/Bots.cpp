/*
 * Reaches from a placed bot to its path and its car, so that tests can extend the one and watch
 * the other.
 */
#include "support/Bots.h"

#include "content/bots/CarPath.h"
#include "content/bots/NPCCar.h"
#include "content/bots/VehicleBot.h"
#include "vehicles/car/CarController.h"

CarPath& PathOf(const SceneObject& bot) { return *bot.GetComponent<NPCCar>()->MovePath; }

void LayPath(const SceneObject& bot, const std::vector<Vec3>& points, int speed) {
    for (const Vec3 point : points) PathOf(bot).CreatePoint({speed, point});
}

Zelvan::CarController& CarOf(const SceneObject& bot) {
    const Ref<Zelvan::VehicleController> vehicle = bot.GetComponent<VehicleBot>()->Vehicle();
    // Casting to a reference throws if the vehicle is no car.
    return dynamic_cast<Zelvan::CarController&>(*vehicle);
}
