/*
 * Turns the catalogue's cars into placeable bots that look like the real AI cars, and builds the
 * paths with their points and drivers. BuildBot loads the real car's template by path and copies
 * its meshes, so RegisterBots has to run before a bot is built. Both loops over the catalogue pick
 * the same cars and both names come from BotId, which keeps a bot and its real car paired.
 */
#include "content/bots/CarPath.h"
#include "content/bots/NPCCar.h"
#include "content/bots/VehicleBot.h"
#include "content/selection/LookAtCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/WorldText.h"
#include "shell/assets/AssetPath.h"
#include "vehicles/ai/AIPath.h"
#include "world/inventory/Inventory.h"
#include "world/inventory/ItemKit.h"
#include "world/kit/Materials.h"
#include "world/kit/MeshBuilder.h"
#include "world/kit/ModelKit.h"
#include "world/kit/Palette.h"
#include "world/vehicles/Vehicles.h"

using namespace ItemKit;
using PropertiesType = PropertiesPopup::PropertiesType;

namespace {

std::string BotId(const VehicleEntry& car) { return std::string(car.Id) + "_bot"; }

std::string RealCarPath(const VehicleEntry& car) {
    return Code::Infrastructure::AssetManagement::AssetPath::VehiclesAIPath + BotId(car);
}

/// Copies what is drawn of an object and all below it, and nothing of how it works.
void CopyLooks(const SceneObject& original, SceneObject& model, Bounds& bounds) {
    // An inactive object ends the descent, so active children below it are left out too.
    if (!original.ActiveSelf()) return;
    const auto* renderer = original.GetComponent<MeshRenderer>();
    const auto* filter = original.GetComponent<MeshFilter>();
    if (renderer && renderer->Enabled() && filter && filter->SharedMesh) {
        // World poses become local ones because the copy is flat: parts hang directly below the
        // model, without the parents between. This needs a template whose root stands at the
        // origin, or its offset would be copied as well.
        const Transform& pose = original.GetTransform();
        Transform& part =
            ModelKit::AddPart(model, original.Name, filter->SharedMesh, renderer->SharedMaterials).GetTransform();
        part.SetLocalPose(pose.Position(), pose.Rotation());
        // The lossy scale already holds the scales of the parents that the flat copy drops.
        part.SetLocalScale(pose.LossyScale());
        bounds.Encapsulate(filter->SharedMesh->Bounds().Transformed(pose.LocalToWorld()));
    }
    for (const Transform* child : original.GetTransform().Children()) CopyLooks(child->Object(), model, bounds);
}

void BuildBot(SceneObject& root, const VehicleEntry& car) {
    SceneObject& model = root.CreateChild("Model");
    Bounds bounds;
    CopyLooks(*Resources::LoadTemplate(RealCarPath(car)), model, bounds);
    // The bounds are complete only after the copy. One box around them replaces the colliders,
    // which CopyLooks leaves behind.
    AddBox(model, bounds.Center, bounds.Size());
    MakePlaceable<VehicleBot>(root, bounds.Size())._modelContainer = &model;
    MakeSelectable<NPCCar>(root, PropertiesType::NPCCar);
}

// Each call makes a new asset, so changing one path's driver leaves the others as they are.
std::shared_ptr<Zelvan::DriftAIConfigAsset> BotDriver() {
    auto driver = std::make_shared<Zelvan::DriftAIConfigAsset>();
    // A staged crash needs a driver who keeps close to the drawn line, and does not brake for the other car.
    driver->AIConfig.OffsetToTargetPoint = 3.f;
    driver->AIConfig.SpeedFactorToTargetPoint = 0.25f;
    driver->AIConfig.OffsetTurnPrediction = 6.f;
    driver->AIConfig.SpeedFactorToTurnPrediction = 0.55f;
    driver->AIConfig.SetSteerAngleMultiplayer = 1.f;
    driver->DriftAIConfig.ObstacleHitDistance = 1.f;
    return driver;
}

void BuildPath(SceneObject& root) {
    root.AddComponent<LineRenderer>().SetSharedMaterial(Material::Create("Unlit/Transparent"));
    root.AddComponent<CarPath>()._viewPointsRoot = &root.CreateChild("Points").GetTransform();
    auto& route = root.CreateChild("Route").AddComponent<Zelvan::AIPath>();
    route.LoopedPath = false;
    route.AIConfigAsset = BotDriver();
}

// The text hangs below the pivot that carries the facing component, so hiding the text leaves that
// component running and able to show it again.
WorldText& AddSpeedLabel(SceneObject& marker, float height) {
    constexpr float readableFrom = 120.f; ///< Metres.
    SceneObject& pivot = marker.CreateChild("Label");
    pivot.GetTransform().SetLocalPosition(Vec3::Up * height);
    auto& text = pivot.CreateChild("Speed").AddComponent<WorldText>();
    text.FontSize = 7.f;
    text.Bold = true;
    auto& facing = pivot.AddComponent<LookAtCamera>();
    facing._rootObject = &text.Object();
    facing._hideOnDistance = true;
    facing._hideDistance = readableFrom;
    return text;
}

void BuildPathPoint(SceneObject& root) {
    constexpr float headRadius = 0.42f;
    constexpr Vec3 head = Vec3::Up * 1.15f, tapSize{1.4f, 2.2f, 1.4f};
    auto& point = MakeSelectable<CarPathPoint>(root, PropertiesType::CarPathPoint);
    // A trigger lets cars drive through. It is 1.4 wide against the head's 0.84, which makes the
    // point easier to hit.
    AddBox(root, Vec3::Up * (tapSize.y / 2.f), tapSize).SetIsTrigger(true);

    MeshBuilder pin;
    // The cone ends at the centre of the sphere with a radius of 0.357, below the head's 0.42, so
    // its wide end is buried in the head.
    pin.Tint(Palette::Blue).Sphere(head, headRadius).Cone({}, head, 0.02f, 0.85f * headRadius, 10);
    SceneObject& marker = root.CreateChild("Marker");
    point._renderer = &ModelKit::Show(marker, pin.Build("Path point"), {Materials::Paint()});
    // 1.15 + 0.84 puts the label at 1.99, a head's radius above the pin's top at 1.57.
    point._targetSpeedTitle = &AddSpeedLabel(marker, head.y + 2.f * headRadius);

    const auto ring = MeshBuilder().Torus(Vec3::Up * 0.08f, Vec3::Up, 0.9f, 0.06f, 24).Build("Ring");
    point._interfaceRoot = &ModelKit::AddPart(root, "Ring", ring, {Materials::Unlit(Palette::HazardYellow)});
}

} // namespace

InventoryItems BotItems() {
    InventoryItems bots;
    // The entry is captured by value, since the builder outlives the loop.
    for (const VehicleEntry& car : VehicleCatalogue())
        if (car.IsCar) bots.push_back({BotId(car), [car](SceneObject& root) { BuildBot(root, car); }});
    return bots;
}

void RegisterBots() {
    Resources::RegisterTemplate(CarPath::TemplatePath, BuildPath);
    Resources::RegisterTemplate(CarPathPoint::TemplatePath, BuildPathPoint);
    for (const VehicleEntry& car : VehicleCatalogue())
        if (car.IsCar)
            Resources::RegisterTemplate(RealCarPath(car), [car](SceneObject& root) { BuildVehicle(root, car.Id); });
}
