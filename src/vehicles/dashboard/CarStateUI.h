#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "vehicles/player/InitializePlayer.h"

class Image;
class Text;

namespace Zelvan {

class DamageableObject;

enum class RpmState { Low, Medium, High };

/// The player's dashboard: speed, gear, tachometer, turbo, boost, warning icons, and a plan of the car's health.
/// Angles are degrees, counter-clockwise on the screen.
class CarStateUI : public InitializePlayer {
    DECLARE_TYPE(CarStateUI, InitializePlayer)

public:
    float UpdateSpeedTime = 0.f; ///< Seconds between two refreshes of the number.
    Ref<Text> CurrentSpeedText, CurrentGearText, MeasurementUnits;

    Ref<Image> GearCircleImage;
    Ref<Image> ArrowImage;
    Ref<Transform> ArrowRotateTransform;
    float ZeroRpmArrowAngle = 0.f, MaxRpmArrowAnle = 0.f;
    Ref<Image> FillTachometrImage;
    float ZeroRpmFill = 0.f, MaxRpmFill = 0.f;
    Color LowRpmColor, MediumRpmColor, HighRpmColor;
    float ChangeColorSpeed = 10.f; ///< Fades per second.

    Ref<SceneObject> TurboStateGO;
    Ref<Transform> TurboArrowTransform;
    float ZeroTurboAngle = 0.f, MaxTurboAngle = -90.f;
    Ref<SceneObject> BoostStateGO;
    Ref<Image> BoostFillImage;
    float ZeroBoostFillAmount = 0.f, MaxBoostFillAmount = 1.f;

    Ref<Image> ABSIcon, TCSIcon, HandbrakeIcon; ///< Each is optional.

    Ref<Image> WheelImageRef; ///< Copied once for each wheel.
    Ref<Image> EngineImage;
    Color FullHPPartColor, HightHPPartColor, LowHPPartColor, DeadPartColor;
    float MaxLocalDistanceBetweenWheels = 20.f; ///< The plan's radius.

    // The layouts of a split screen.
    Vec2 AnchorMinP1{1.f, 0.5f}, AnchorMaxP1{1.f, 0.5f}, AnchorPosP1{-20.f, 20.f};
    Vec2 AnchorMinP2{1.f, 0.f}, AnchorMaxP2{1.f, 0.f}, AnchorPosP2{-20.f, 20.f};
    float SplitScreenLocalScaleMultiplier = 0.7f;

    std::vector<Ref<Image>> WheelImages;

    bool Initialize(VehicleController* vehicle) override;
    void Uninitialize() override;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void AddWheelIcons();
    void WatchHealth(DamageableObject& part, Image& image);
    void OnChangeHealthPart(const DamageableObject& part, Image& image) const;

    void UpdateSpeed();
    void UpdateGear();
    void UpdateTachometr();
    void UpdateColors();
    void UpdateTurbo();
    void UpdateBoost();
    void UpdateDashboard();
    Color BandColor() const;
    void PaintGear(Color color);
    Routine DoSetColor(Color target);

    int CurrentGear = 0;
    float UpdateSpeedTimer = 0.f;
    float RPMPercent = 0.f;
    RpmState CurrentRpmState = RpmState::Low;
    RoutineHandle SetColorRoutine;
    std::vector<Ref<DamageableObject>> _watchedParts;
};

} // namespace Zelvan
