/*
 * Keeps the lists of vehicles in the scene, decides which car the player drives, and controls the
 * time scale and scene restarts. DefaultInit gathers the vehicles, picks or creates a car and
 * hands it to a player; SetNextCar and OnSpawnedNewVehicle later change the car and end in the
 * same UpdateSelectedCars. PlayerCar1 is the shared state: code that changes it must first take
 * the sound listener off the old car and afterwards update the player. A newly spawned vehicle is
 * tried at the old car's place, then behind it, then above it.
 */
#include "vehicles/player/GameController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "shell/logging/LoggerHelper.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/InputHelper.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/sound/VehicleSFX.h"
#include "vehicles/trailer/TrailerController.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {
namespace {

constexpr float MinTimeScale = 0.1f, MaxTimeScale = 2.f;

constexpr float FitStep = 0.1f; ///< Metres between the places tried for a picked vehicle.
constexpr float FitGap = 0.05f; ///< Metres kept clear in front of it and to its sides.

bool IsGone(const Ref<CarController>& car) { return !car; }

/// What must be clear for a vehicle to stand: everything drawn of it, with a trailer that it brings, in its own space.
/// It starts at the hubs, since the wheels stand on the ground and may stand on a kerb.
Bounds FittingBox(const VehicleController& vehicle) {
    const Mat4 toVehicle = vehicle.GetTransform().WorldToLocal();
    std::optional<Bounds> box;
    for (const MeshRenderer* part : vehicle.GetComponentsInChildren<MeshRenderer>()) {
        // Each part goes from its own space through the world into the vehicle's, so the box stays
        // aligned with the vehicle whichever way it is heading.
        const Bounds drawn = part->LocalBounds().Transformed(toVehicle * part->GetTransform().LocalToWorld());
        if (box) box->Encapsulate(drawn);
        else box = drawn;
    }
    // With nothing drawn there is nothing to measure.
    if (!box) return {};
    Vec3 min = box->Min(), max = box->Max();
    // The highest hub sets the bottom of the box: hubs at 0.30 and 0.35 give 0.35.
    for (const Wheel* wheel : vehicle.Wheels)
        if (wheel)
            min.y = Math::Max(min.y, vehicle.GetTransform().InverseTransformPoint(wheel->GetTransform().Position()).y);
    // Hubs above everything drawn would otherwise turn the box upside down.
    min.y = Math::Min(min.y, max.y);
    return Bounds::FromMinMax(min - Vec3{FitGap, 0.f, FitGap}, max + Vec3{FitGap, 0.f, FitGap});
}

bool IsPartOf(const Collider& collider, const Component* vehicle) {
    // The null check lets the caller pass the trailer of a car that has none.
    return vehicle && collider.GetTransform().IsChildOf(vehicle->GetTransform());
}

// The old car's place, unless the new vehicle is longer or taller and would stand in what the old one touched: it
// would be thrown out of it, dented. Then it goes back along the heading, or else up, until it is clear.
void PlaceWhereItFits(VehicleController& vehicle, const CarController& old) {
    const Vec3 place = old.GetTransform().Position();
    const Quat rotation = old.GetTransform().Rotation();
    const Bounds box = FittingBox(vehicle);
    const auto isClear = [&](Vec3 position) {
        // The box centre is an offset in the vehicle's space, so it is rotated before being added
        // to the position.
        for (const Collider* collider : Physics::OverlapBox(position + rotation * box.Center, box.Extents, rotation,
                                                            Layers::All, Triggers::Ignore))
            if (!IsPartOf(*collider, &vehicle) && !IsPartOf(*collider, &old) && !IsPartOf(*collider, old.OwnTrailer()))
                return false;
        return true;
    };
    const struct {
        Vec3 Direction;
        // Each way reaches as far as the box is long or high. A box 4.5 m long is tried about
        // every 0.1 m up to 4.5 m back, starting with the old place itself at distance 0.
        float Reach;
    } ways[] = {{rotation * Vec3::Back, 2.f * box.Extents.z}, {Vec3::Up, 2.f * box.Extents.y}};
    for (const auto& way : ways)
        for (float distance = 0.f; distance <= way.Reach; distance += FitStep)
            if (isClear(place + way.Direction * distance))
                return vehicle.GetTransform().SetPose(place + way.Direction * distance, rotation);
    // Nothing was clear within reach, so the old place is used after all.
    vehicle.GetTransform().SetPose(place, rotation);
}

} // namespace

DEFINE_TYPE(GameController) { FIELDS(TimeScaleText, StartPositions, AllCars, m_SplitScreen); }

bool GameController::SplitScreen() {
    // Needs a controller in the scene, its own setting and an input that supports it.
    return Instance() && Instance()->m_SplitScreen && InputHelper::InputSupportSplitScreen();
}

void GameController::DefaultInit() {
    // A restart keeps the time scale, so the label may have something to say from the start.
    ShowTimeScale();
    if (StartPositions.empty())
        for (SceneObject* marker : Scenes::FindAllWithTag("Respawn")) StartPositions.push_back(&marker->GetTransform());
    // Has to come before the choice of a car, since it fills AllCars.
    CollectVehicles();
    if (!PlayerCar1 && !AllCars.empty()) PlayerCar1 = AllCars.front();
    if (!PlayerCar1) CreateCar();
    // Without a car there is nothing to show and no player is made.
    if (!PlayerCar1) return Log::Error("There is no car in the scene, and none in the settings");
    PlayerCar1->Show();
    UpdateSelectedCars();
    Screen::SetKeepAwake(true);
}

void GameController::CollectVehicles() {
    std::erase_if(AllCars, IsGone);
    // AllVehicles is rebuilt from the scene, while AllCars keeps its order and only gains the cars
    // it lacks, so a list set up by hand still decides the order of SetNextCar.
    AllVehicles.clear();
    for (VehicleController* vehicle : Scenes::FindAll<VehicleController>()) {
        AllVehicles.push_back(vehicle);
        auto* car = dynamic_cast<CarController*>(vehicle);
        if (car && std::find(AllCars.begin(), AllCars.end(), car) == AllCars.end()) AllCars.push_back(car);
    }
}

void GameController::CreateCar() {
    for (const Ref<VehicleController>& vehicle : B::GameSettings().AvailableVehicles) {
        const auto* original = vehicle.As<CarController>();
        // The first entry that is a car is used; other kinds of vehicle are passed over. If there
        // is none, PlayerCar1 stays empty and DefaultInit reports it.
        if (!original) continue;
        PlayerCar1 = &Instantiate(*original);
        if (!StartPositions.empty() && StartPositions.front())
            PlayerCar1->GetTransform().SetPose(StartPositions.front()->Position(), StartPositions.front()->Rotation());
        // CollectVehicles has already run, so the new car is added to both lists here.
        AllVehicles.push_back(PlayerCar1);
        AllCars.push_back(PlayerCar1);
        return;
    }
}

void GameController::UpdateSelectedCars() { Player1 = UpdateSelectedCar(Player1, PlayerCar1); }

InitializePlayer* GameController::UpdateSelectedCar(InitializePlayer* player, CarController* car) {
    // The player is made on first use and then kept, moving from car to car; the caller stores
    // what is returned.
    if (!player) player = &PlayerController::Create();
    if (player->Initialize(car)) {
        player->Object().Name = fmt::format("PlayerController_{}", car->Object().Name);
        Log::Info("Player for {} is initialized", car->Object().Name);
    }
    return player;
}

void GameController::TakeListenerOffCar() {
    if (PlayerCar1 && PlayerCar1->VehicleSFX()) PlayerCar1->VehicleSFX()->RemoveStudioListiner();
}

void GameController::OnSpawnedNewVehicle(VehicleController* vehicle) {
    // The spawned vehicle replaces the whole selection, so SetNextCar no longer reaches the
    // earlier cars.
    AllCars.clear();
    AllVehicles = {vehicle};
    if (PlayerCar1) {
        // The old car is still needed for its place and its listener, so it is removed last.
        PlaceWhereItFits(*vehicle, *PlayerCar1);
        TakeListenerOffCar();
        PlayerCar1->Remove();
    }
    if (auto* car = dynamic_cast<CarController*>(vehicle)) {
        PlayerCar1 = car;
        AllCars.push_back(car);
    }
    vehicle->Show();
    UpdateSelectedCars();
}

void GameController::SetNextCar() {
    std::erase_if(AllCars, IsGone);
    if (AllCars.empty()) return;
    // Works on PlayerCar1, so it must run before the next car is assigned.
    TakeListenerOffCar();
    // Used when there is no current car. A current car that is not in the list leads to the first
    // one instead.
    size_t next = 1;
    if (PlayerCar1) {
        const auto current = std::find(AllCars.begin(), AllCars.end(), PlayerCar1);
        next = current == AllCars.end() ? 0 : size_t(current - AllCars.begin()) + 1;
    }
    // With three cars and the last one current, next is 3, and 3 % 3 gives the first. A single car
    // selects itself.
    PlayerCar1 = AllCars[next % AllCars.size()];
    Code::Helpers::LoggerHelper::Log("set next car  PlayerCar1 " + PlayerCar1->Object().Name);
    UpdateSelectedCars();
}

void GameController::ChangeTimeScale(float delta) {
    // At the upper limit of 2, a further step of 0.1 leaves the scale at 2.
    Time::SetScale(Math::Clamp(Time::Scale() + delta, MinTimeScale, MaxTimeScale));
    ShowTimeScale();
}

void GameController::ShowTimeScale() {
    if (!TimeScaleText) return;
    // The label shows only when time does not run at normal speed. The comparison is approximate
    // because repeated steps of 0.1 may not land exactly on 1.
    TimeScaleText->Object().SetActive(!Math::Approximately(Time::Scale(), 1.f));
    TimeScaleText->Content = fmt::format("Time scale: {:.5g}", Time::Scale());
}

void GameController::RestartScene() { Scenes::Load(Scenes::ActiveBuildIndex()); }

} // namespace Zelvan
