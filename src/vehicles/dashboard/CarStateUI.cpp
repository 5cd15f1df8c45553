/*
 * Shows a car's state on a dashboard: binding a vehicle builds a plan of its wheels and subscribes
 * to the health of its parts, and each frame then copies speed, gear, revs, turbo, boost and
 * warnings into texts, needles and fills. Health comes by event, while the rest is polled. The
 * gear and the rev band are remembered, so their text and colour change only when they do.
 * Uninitialize undoes the binding by dropping the subscriptions and the copied icons.
 */
#include "vehicles/dashboard/CarStateUI.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "vehicles/car/CarController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {
namespace {

constexpr float NeedleSpeed = 15.f;                          ///< Per second.
constexpr float IconFadeSpeed = 10.f;                        ///< Alpha per second.
constexpr float HighBandRpm = 300.f, MediumBandRpm = 1500.f; ///< Below the cut-off.

// Gives 0 when the whole is zero or less, so a missing maximum leaves a gauge at its zero mark
// instead of dividing by zero.
float ShareOf(float value, float whole) { return whole > 0.f ? value / whole : 0.f; }

void TurnNeedle(Transform& pivot, float zeroAngle, float fullAngle, float share) {
    pivot.SetLocalRotation(Quat::AngleAxis(Math::Lerp(zeroAngle, fullAngle, share), Vec3::Forward));
}

// A lamp lights at once but takes 0.1 s to fade from full alpha, so a brief pulse can still be
// seen.
void UpdateWarning(Image* icon, bool on) {
    if (icon) icon->SetAlpha(on ? 1.f : Math::MoveTowards(icon->Alpha(), 0.f, IconFadeSpeed * Time::Delta()));
}

} // namespace

DEFINE_TYPE(CarStateUI) {
    FIELDS(UpdateSpeedTime, CurrentSpeedText, CurrentGearText, MeasurementUnits, GearCircleImage, ArrowImage,
           ArrowRotateTransform, ZeroRpmArrowAngle, MaxRpmArrowAnle, FillTachometrImage, ZeroRpmFill, MaxRpmFill,
           LowRpmColor, MediumRpmColor, HighRpmColor, ChangeColorSpeed);
    FIELDS(TurboStateGO, TurboArrowTransform, ZeroTurboAngle, MaxTurboAngle, BoostStateGO, BoostFillImage,
           ZeroBoostFillAmount, MaxBoostFillAmount, ABSIcon, TCSIcon, HandbrakeIcon);
    FIELDS(WheelImageRef, EngineImage, FullHPPartColor, HightHPPartColor, LowHPPartColor, DeadPartColor,
           MaxLocalDistanceBetweenWheels);
    FIELDS(AnchorMinP1, AnchorMaxP1, AnchorPosP1, AnchorMinP2, AnchorMaxP2, AnchorPosP2,
           SplitScreenLocalScaleMultiplier);
}

void CarStateUI::OnCreate() {
    MeasurementUnits->Content = B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM ? "kmh" : "mph";
}

// Deactivation may have cut a fade off.
void CarStateUI::OnEnable() { PaintGear(BandColor()); }

bool CarStateUI::Initialize(VehicleController* vehicle) {
    InitializePlayer::Initialize(vehicle);
    TurboStateGO->SetActive(Car && Car->Engine.EnableTurbo);
    BoostStateGO->SetActive(Car && Car->Engine.EnableBoost);
    if (IsInitialized) AddWheelIcons();
    DamageableObject* engine = Car ? Car->EngineDamageableObject.Get() : nullptr;
    EngineImage->Object().SetActive(engine != nullptr);
    if (engine) WatchHealth(*engine, *EngineImage);
    for (Image* icon : {HandbrakeIcon.Get(), ABSIcon.Get(), TCSIcon.Get()})
        if (icon) icon->SetAlpha(0.f);
    return IsInitialized;
}

// Scales the wheels' layout to the plan: if the farthest wheel is 2 m out and the radius is 20,
// the scale is 10, and a wheel at x 0.8, z 1.5 goes to 8, 15.
void CarStateUI::AddWheelIcons() {
    float reach = 0.f;
    for (const Ref<Wheel>& wheel : Vehicle->Wheels)
        if (wheel) reach = Math::Max(reach, wheel->LocalPositionOnAwake.Length());

    WheelImageRef->Object().SetActive(true);
    for (const Ref<Wheel>& wheel : Vehicle->Wheels) {
        if (!wheel) continue;
        Image& icon = Instantiate(*WheelImageRef, WheelImageRef->GetTransform().Parent());
        icon.Object().Name = fmt::format("{}_{}", WheelImageRef->Object().Name, WheelImages.size());
        icon.GetTransform().SetLocalPosition(
            Vec3(wheel->LocalPositionOnAwake.XZ() * ShareOf(MaxLocalDistanceBetweenWheels, reach)));
        WheelImages.push_back(&icon);
        WatchHealth(*wheel, icon);
    }
    WheelImageRef->Object().SetActive(false);
}

// Paints once by hand, because the event tells only of later changes. The part is remembered so
// that Uninitialize can unsubscribe from it.
void CarStateUI::WatchHealth(DamageableObject& part, Image& image) {
    OnChangeHealthPart(part, image);
    part.OnChangeHealthAction.Subscribe(this, [this, &part, image = Ref(&image)] {
        if (image) OnChangeHealthPart(part, *image);
    });
    _watchedParts.push_back(&part);
}

// A part not yet set up counts as whole. The two ends have colours of their own, so the blend
// covers only what lies between: 0.5 is halfway from LowHPPartColor to HightHPPartColor.
void CarStateUI::OnChangeHealthPart(const DamageableObject& part, Image& image) const {
    const float health = part.IsInited ? part.HealthPercent : 1.f;
    image.Color = health >= 1.f   ? FullHPPartColor
                  : health <= 0.f ? DeadPartColor
                                  : Lerp(LowHPPartColor, HightHPPartColor, health);
}

// Listeners go before the icons they paint. Each list is emptied as it is taken, so a second call
// finds nothing to undo here.
void CarStateUI::Uninitialize() {
    for (const Ref<DamageableObject>& part : std::exchange(_watchedParts, {}))
        if (part) part->OnChangeHealthAction.Unsubscribe(this);
    for (const Ref<Image>& icon : std::exchange(WheelImages, {}))
        if (icon) Destroy(&icon->Object());
    InitializePlayer::Uninitialize();
}

void CarStateUI::OnFrame() {
    if (!Car) return;
    UpdateSpeed();
    UpdateGear();
    UpdateTachometr();
    UpdateColors();
    UpdateTurbo();
    UpdateBoost();
    UpdateDashboard();
}

void CarStateUI::UpdateSpeed() {
    if (UpdateSpeedTimer > 0.f) {
        UpdateSpeedTimer -= Time::Delta();
        return;
    }
    CurrentSpeedText->Content = std::to_string(Math::RoundToInt(Vehicle->SpeedInHour()));
    UpdateSpeedTimer = UpdateSpeedTime;
}

void CarStateUI::UpdateGear() {
    const int gear = Car->InChangeGear() ? CarController::NeutralGear : Car->CurrentGear();
    if (std::exchange(CurrentGear, gear) != gear)
        CurrentGearText->Content = gear < 0 ? "R" : gear == 0 ? "N" : std::to_string(gear);
}

void CarStateUI::UpdateTachometr() {
    // Closes a part of the gap each frame: at 0.02 s a frame that part is 0.3, so from 0 towards
    // 0.8 the first step reaches 0.24.
    RPMPercent = Math::Lerp(RPMPercent, ShareOf(Car->EngineRPM, Car->Engine.MaxRPM), NeedleSpeed * Time::Delta());
    TurnNeedle(*ArrowRotateTransform, ZeroRpmArrowAngle, MaxRpmArrowAnle, RPMPercent);
    FillTachometrImage->FillAmount = Math::Lerp(ZeroRpmFill, MaxRpmFill, RPMPercent);
}

void CarStateUI::UpdateColors() {
    // Measured down from the cut-off: if that is 7000 rpm, more than 6700 is High, more than 5500
    // and up to 6700 is Medium, and the rest is Low.
    const float headroom = Car->Engine.CutOffRPM - Car->EngineRPM;
    const RpmState band = headroom < HighBandRpm     ? RpmState::High
                          : headroom < MediumBandRpm ? RpmState::Medium
                                                     : RpmState::Low;
    if (std::exchange(CurrentRpmState, band) == band) return;
    // Two fades running together would both write the same colours, so the old one stops first.
    SetColorRoutine.Stop();
    SetColorRoutine = StartRoutine(DoSetColor(BandColor()));
}

Color CarStateUI::BandColor() const {
    return CurrentRpmState == RpmState::High     ? HighRpmColor
           : CurrentRpmState == RpmState::Medium ? MediumRpmColor
                                                 : LowRpmColor;
}

void CarStateUI::PaintGear(Color color) { CurrentGearText->Color = GearCircleImage->Color = color; }

// Starts from the colour now shown, so a fade that replaces another does not jump. The last step
// may overshoot 1, hence the exact paint at the end.
Routine CarStateUI::DoSetColor(Color target) {
    const Color start = CurrentGearText->Color;
    for (float progress = 0.f; progress < 1.f;) {
        progress += Time::Delta() * ChangeColorSpeed;
        PaintGear(Lerp(start, target, progress));
        co_await NextFrame{};
    }
    PaintGear(target);
}

void CarStateUI::UpdateTurbo() {
    // CurrentTurbo is taken as a share already, unlike the revs and the boost.
    if (Car->Engine.EnableTurbo) TurnNeedle(*TurboArrowTransform, ZeroTurboAngle, MaxTurboAngle, Car->CurrentTurbo);
}

void CarStateUI::UpdateBoost() {
    if (!Car->Engine.EnableBoost) return;
    BoostFillImage->FillAmount =
        Math::Lerp(ZeroBoostFillAmount, MaxBoostFillAmount, ShareOf(Car->BoostAmount, Car->Engine.BoostAmount));
}

void CarStateUI::UpdateDashboard() {
    UpdateWarning(HandbrakeIcon, Car->InHandBrake());
    UpdateWarning(ABSIcon, Car->ABSIsActive);
    UpdateWarning(TCSIcon, Car->Steer.TCS > 0.f && Car->TCSMultiplayer < 1.f);
}

} // namespace Zelvan
