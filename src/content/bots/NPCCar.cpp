/*
 * Creates the bot's path next to it in the scene, ties the two together and removes the path with
 * the bot.
 */
#include "content/bots/NPCCar.h"

#include "content/bots/CarPath.h"
#include "content/bots/VehicleBot.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "vehicles/ai/AIPath.h"

DEFINE_TYPE(NPCCar) {}

void NPCCar::OnCreate() {
    InteractableCore::OnCreate();
    const Ref<CarPath> pathTemplate = Resources::LoadTemplate<CarPath>(CarPath::TemplatePath);
    MovePath = &Instantiate(*pathTemplate, GetTransform().Position(), Quat::Identity, GetTransform().Parent());
    MovePath->TargetCar = this;
    // `PathCore` is filled in `CarPath::OnCreate`, so that must have run by now.
    if (VehicleBot* bot = GetComponent<VehicleBot>()) bot->AIPath = MovePath->PathCore;
}

void NPCCar::OnDestroy() {
    // The path hangs under the bot's parent, not under the bot, so it has to be destroyed
    // separately.
    if (MovePath) Destroy(&MovePath->Object());
}

void NPCCar::HidePath() {
    if (MovePath) MovePath->Object().SetActive(false);
}

void NPCCar::ShowPath() {
    if (MovePath) MovePath->Object().SetActive(true);
}
