#include "vehicles/player/GameController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "shell/logging/LoggerHelper.h"
#include "vehicles/car/CarController.h"
#include "vehicles/player/InputHelper.h"
#include "vehicles/player/PlayerController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/sound/VehicleSFX.h"

namespace Zelvan {
namespace {

constexpr float MinTimeScale = 0.1f, MaxTimeScale = 2.f;

bool IsGone(const Ref<CarController>& car) { return !car; }

} // namespace

DEFINE_TYPE(GameController) { FIELDS(TimeScaleText, StartPositions, AllCars, m_SplitScreen); }

bool GameController::SplitScreen() {
    return Instance() && Instance()->m_SplitScreen && InputHelper::InputSupportSplitScreen();
}

void GameController::DefaultInit() {
    // A restart keeps the time scale, so the label may have something to say from the start.
    ShowTimeScale();
    if (StartPositions.empty())
        for (SceneObject* marker : Scenes::FindAllWithTag("Respawn")) StartPositions.push_back(&marker->GetTransform());
    CollectVehicles();
    if (!PlayerCar1 && !AllCars.empty()) PlayerCar1 = AllCars.front();
    if (!PlayerCar1) CreateCar();
    if (!PlayerCar1) return Log::Error("There is no car in the scene, and none in the settings");
    PlayerCar1->Show();
    UpdateSelectedCars();
    Screen::SetKeepAwake(true);
}

void GameController::CollectVehicles() {
    std::erase_if(AllCars, IsGone);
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
        if (!original) continue;
        PlayerCar1 = &Instantiate(*original);
        if (!StartPositions.empty() && StartPositions.front())
            PlayerCar1->GetTransform().SetPose(StartPositions.front()->Position(), StartPositions.front()->Rotation());
        AllVehicles.push_back(PlayerCar1);
        AllCars.push_back(PlayerCar1);
        return;
    }
}

void GameController::UpdateSelectedCars() { Player1 = UpdateSelectedCar(Player1, PlayerCar1); }

InitializePlayer* GameController::UpdateSelectedCar(InitializePlayer* player, CarController* car) {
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
    AllCars.clear();
    AllVehicles = {vehicle};
    if (PlayerCar1) {
        vehicle->GetTransform().SetPose(PlayerCar1->GetTransform().Position(), PlayerCar1->GetTransform().Rotation());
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
    TakeListenerOffCar();
    size_t next = 1;
    if (PlayerCar1) {
        const auto current = std::find(AllCars.begin(), AllCars.end(), PlayerCar1);
        next = current == AllCars.end() ? 0 : size_t(current - AllCars.begin()) + 1;
    }
    PlayerCar1 = AllCars[next % AllCars.size()];
    Code::Helpers::LoggerHelper::Log("set next car  PlayerCar1 " + PlayerCar1->Object().Name);
    UpdateSelectedCars();
}

void GameController::ChangeTimeScale(float delta) {
    Time::SetScale(Math::Clamp(Time::Scale() + delta, MinTimeScale, MaxTimeScale));
    ShowTimeScale();
}

void GameController::ShowTimeScale() {
    if (!TimeScaleText) return;
    TimeScaleText->Object().SetActive(!Math::Approximately(Time::Scale(), 1.f));
    TimeScaleText->Content = fmt::format("Time scale: {:.5g}", Time::Scale());
}

void GameController::RestartScene() { Scenes::Load(Scenes::ActiveBuildIndex()); }

} // namespace Zelvan
