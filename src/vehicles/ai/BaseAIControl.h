#pragma once

#include <optional>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "vehicles/ai/AIConfig.h"
#include "vehicles/base/ICarControl.h"

namespace Zelvan {

class AITrigger;
class CarController;

/// What all AI drivers share: pedals and steering towards a point, getting unstuck, and boost zones.
/// It sits on the car's own object.
class BaseAIControl : public Component, public ICarControl {
    DECLARE_TYPE(BaseAIControl, Component)

public:
    std::shared_ptr<BaseAIConfigAsset> AIConfigAsset;

    Zelvan::BaseAIConfig BaseAIConfig;
    Ref<CarController> Car;
    LayerMask AiDetectionMask = 0;
    bool Reverse = false; ///< Backing out of a place where it was stuck.

    float Acceleration() const override { return _acceleration; }
    float BrakeReverse() const override { return _brakeReverse; }
    float Horizontal() const override { return _horizontal; }
    float Pitch() const override { return 0.f; }
    bool HandBrake() const override { return _handBrake; }
    bool Boost() const override { return _boost; }
    /// How far a pedal is down, whichever it is.
    float Vertical() const { return _acceleration + _brakeReverse; }
    /// Positive for the throttle, negative for the brake.
    void SetVertical(float value);

    float MaxSpeed() const { return BaseAIConfig.MaxSpeed; }
    float MinSpeed() const { return BaseAIConfig.MinSpeed; }
    float ReverseWaitTime() const { return BaseAIConfig.ReverseWaitTime; }
    float ReverseTime() const { return BaseAIConfig.ReverseTime; }
    float BetweenReverseTimeForReset() const { return BaseAIConfig.BetweenReverseTimeForReset; }
    float OffsetToTargetPoint() const { return BaseAIConfig.OffsetToTargetPoint; }
    float SpeedFactorToTargetPoint() const { return BaseAIConfig.SpeedFactorToTargetPoint; }
    float OffsetTurnPrediction() const { return BaseAIConfig.OffsetTurnPrediction; }
    float SpeedFactorToTurnPrediction() const { return BaseAIConfig.SpeedFactorToTurnPrediction; }
    float LookAngleSppedFactor() const { return BaseAIConfig.LookAngleSppedFactor; }
    float SetSteerAngleMultiplayer() const { return BaseAIConfig.SetSteerAngleMultiplayer; }

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    /// Lets go of pedals and wheel, and pulls the hand brake.
    void Park();
    /// Degrees from the car's nose to the point, seen from above; positive to the right.
    float AngleTo(Vec3 point) const;
    /// From the lowest speed in a bend of `LookAngleSppedFactor` degrees, up to `topSpeed` straight ahead.
    float SpeedForBend(float angle, float topSpeed) const;
    void DriveAt(float targetSpeed);
    void SteerTowards(Vec3 point);
    /// Starts a reverse move with this much pedal, or resets the car, once it has been stuck for long enough.
    void RecoverWhenStuck(float reversePedal);
    void ReverseMove();
    /// Looks for the boxes by which vehicles are seen.
    std::optional<RaycastHit> DetectVehicle(Vec3 origin, Vec3 direction, float length) const;
    /// True, and restarts the timer, when `interval` has passed since `last`.
    static bool IsDue(float& last, float interval);
    float HalfCarSize() const;

    /// The part of the settings asset that a kind of driver adds, or its defaults.
    template <class AssetType, class Config> Config ConfigFrom(Config AssetType::*part) const {
        const auto* asset = dynamic_cast<const AssetType*>(AIConfigAsset.get());
        return asset ? asset->*part : Config{};
    }

private:
    void SetActiveTrigger(AITrigger* trigger);

    float _acceleration = 0.f, _brakeReverse = 0.f, _horizontal = 0.f;
    bool _handBrake = false, _boost = false;
    Ref<AITrigger> ActiveTrigger;
    float ReverseTimer = 0.f;
    float LastReverseTime = 0.f;
};

} // namespace Zelvan
