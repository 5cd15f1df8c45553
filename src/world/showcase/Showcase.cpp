/*
 * Assembles the showcase scene in code and registers it under its name. BuildShowcase lays the
 * ground first and then parks one vehicle per catalogue entry; parking hands back the vehicle that
 * the pursuer needs as its target, so the two steps can't be swapped. The racers share a single
 * AIPath, and both its waypoints and their starting places come from Circuit::PointAt, so they
 * stand on the line they will follow. Parked, racing and hunting vehicles all pass through
 * AddVehicle, which gives them the VehicleStarter that gets them running.
 */
#include "world/showcase/Showcase.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/WorldText.h"
#include "vehicles/ai/AIPath.h"
#include "vehicles/ai/PursuitAIControl.h"
#include "vehicles/ai/RaceAIControl.h"
#include "vehicles/car/CarController.h"
#include "vehicles/showcase/DisappearingText.h"
#include "world/kit/ModelKit.h"
#include "world/kit/UiKit.h"
#include "world/showcase/Circuit.h"
#include "world/showcase/ShowcaseScreen.h"
#include "world/showcase/VehicleStarter.h"
#include "world/showcase/Walker.h"
#include "world/vehicles/Vehicles.h"

using namespace Zelvan;

namespace {

constexpr float RaceSpeed = 30.f; ///< m/s.

// The yaw is in degrees about the vertical. Its default of 0 suits the bays, which face +z.
SceneObject& AddVehicle(std::string_view id, std::string name, Vec3 position, float yaw = 0.f) {
    SceneObject& vehicle =
        Instantiate(*Resources::LoadTemplate(VehicleTemplatePath(id)), position, Quat::Euler(0.f, yaw, 0.f));
    vehicle.Name = std::move(name);
    vehicle.AddComponent<VehicleStarter>();
    return vehicle;
}

/// It fades when somebody walks or drives under it.
void AddSign(std::string content, Vec3 position, float fontSize, Vec3 reach) {
    SceneObject& sign = SceneObject::Create("Sign");
    sign.SetLayer(Layers::IgnoreRaycast);
    sign.GetTransform().SetPosition(position);
    WorldText& text = sign.AddComponent<WorldText>();
    text.Content = std::move(content);
    text.FontSize = fontSize;
    text.Bold = true;
    text.Color = Palette::HazardBlack;
    BoxCollider& zone = sign.AddComponent<BoxCollider>();
    // A trigger notices what enters it without stopping it, so people and cars pass through.
    zone.SetIsTrigger(true);
    zone.SetSize(reach);
    sign.AddComponent<DisappearingText>().Text = &text;
}

/// Gives the one that the pursuer is after.
SceneObject& ParkVehicles() {
    // The catalogue has to hold an entry with StartVehicleId, because the return dereferences what
    // the loop found.
    SceneObject* hunted = nullptr;
    int bay = 0;
    for (const VehicleEntry& entry : VehicleCatalogue()) {
        SceneObject& vehicle = AddVehicle(entry.Id, std::string(entry.Name), Circuit::BayCenter(bay++));
        if (entry.Id == StartVehicleId) hunted = &vehicle;
    }
    return *hunted;
}

AIPath& AddRacingLine() {
    constexpr int Waypoints = 28;
    // Half the width less 2 m: 16 / 2 - 2 leaves 6 m for overtaking on either side of the centre
    // line.
    constexpr float OvertakeZone = Circuit::Width / 2 - 2.f;
    AIPath& path = SceneObject::Create("Racing line").AddComponent<AIPath>();
    path.ShowGizmo = false;
    path.AIConfigAsset = std::make_shared<RaceAIConfigAsset>();
    path.AIConfigAsset->AIConfig.MaxSpeed = RaceSpeed;
    path.AIConfigAsset->AIConfig.LookAngleSppedFactor = 45.f;
    for (int i = 0; i < Waypoints; ++i) {
        Transform& point = path.Object().CreateChild("Waypoint").GetTransform();
        // The last waypoint lies at 27/28 of a lap, not at 1, which would be the place of the
        // first one again.
        point.SetPosition(Circuit::PointAt(float(i) / Waypoints));
        path.Waypoints.push_back({&point, OvertakeZone, OvertakeZone, RaceSpeed});
    }
    return path;
}

// The fastest starts last, so that there is overtaking to see.
void AddRacers() {
    constexpr float GridGap = 0.03f; ///< Of a lap.
    AIPath& line = AddRacingLine();
    float lap = 1.f - GridGap;
    for (const char* id : {"pickup", "hatchback", "coupe"}) {
        // Subtracted before use, so the three stand at 0.94, 0.91 and 0.88 of a lap, all short of
        // the line at lap 0.
        lap -= GridGap;
        const float yaw = Quat::LookRotation(Circuit::DirectionAt(lap)).EulerAngles().y;
        AddVehicle(id, std::string("Racing ") + id, Circuit::PointAt(lap), yaw).AddComponent<RaceAIControl>().AIPath =
            &line;
    }
}

void AddPursuer(SceneObject& hunted) {
    const Vec3 lair = Circuit::Middle;
    auto config = std::make_shared<PursuitAIConfigAsset>();
    config->AIConfig.MaxSpeed = RaceSpeed;
    // A pursuer reads these as seconds that it aims ahead of its target.
    config->AIConfig.OffsetToTargetPoint = config->AIConfig.SpeedFactorToTargetPoint = 0.1f;
    config->AIConfig.OffsetTurnPrediction = 0.1f;
    config->PursuitAIConfig.VisibilityArea = 65.f;
    config->PursuitAIConfig.HitDellayTime = 1.f;
    // Turned by 180 degrees, the van faces -z, the side on which its sign hangs 8 m away.
    auto& driver = AddVehicle("van", "Pursuer", lair, 180.f).AddComponent<PursuitAIControl>();
    driver.AIConfigAsset = config;
    driver.TargetRB = hunted.GetComponent<RigidBody>();
    // The trigger is centred on the text: 7 m up and 14 m tall, it reaches down to the ground.
    AddSign("The van over here hunts the hatchback", lair + Vec3{0.f, 7.f, -8.f}, 26.f, {30.f, 14.f, 4.f});
}

void BuildShowcase() {
    ModelKit::AddDaylight();
    // As many bays as catalogue entries, since ParkVehicles takes one for each.
    Circuit::Build(int(VehicleCatalogue().size()));
    AddPursuer(ParkVehicles());
    AddRacers();
    const Vec3 firstBay = Circuit::BayCenter(0);
    // The walker starts 14 m to the -z side of the first bay. The sign hangs at 8 m, so the way to
    // the vehicles leads through its zone.
    AddWalker(firstBay + Vec3::Back * 14.f);
    // Behind the place of the chase view, which would look through it.
    AddSign("Walk up to a vehicle, look at it, and get in", firstBay + Vec3{0.f, 2.8f, -8.f}, 2.2f, {30.f, 6.f, 1.f});
    UiKit::AddEventSystem();
    AddShowcaseScreen();
}

} // namespace

void RegisterShowcase() { Scenes::Register(ShowcaseSceneName, BuildShowcase); }
