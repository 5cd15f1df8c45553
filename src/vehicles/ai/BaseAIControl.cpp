/*
 * Turns a wanted speed and a point to aim at into the pedal, wheel and brake values that the car
 * reads through ICarControl. Derived drivers call DriveAt and SteerTowards in each step, then
 * RecoverWhenStuck, which may overwrite both results. Once that sets Reverse, they must call
 * ReverseMove instead until it clears the flag. Boost is separate and follows the trigger zones.
 */
#include "vehicles/ai/BaseAIControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "vehicles/ai/AITrigger.h"
#include "vehicles/car/CarController.h"
#include "vehicles/settings/Settings.h"

namespace Zelvan {
namespace {

constexpr float CrawlSpeed = 1.f; ///< m/s. Below it a car counts as standing, and its brake pedal selects reverse.
constexpr float StuckPedal = 0.1f;

} // namespace

DEFINE_TYPE(BaseAIControl) { FIELDS(AIConfigAsset); }

void BaseAIControl::OnStart() {
    Car = GetComponent<CarController>();
    if (Car) Car->CarControl = this;
    AiDetectionMask = Layers::Bit(B::GameSettings().LayerForAiDetection);
    // The settings are copied, so later changes to the asset are not seen until OnStart runs
    // again.
    if (AIConfigAsset) BaseAIConfig = AIConfigAsset->AIConfig;
    else Log::Error("AIConfigAsset is Null");
}

// One pedal is always released when the other is pressed, which lets Vertical simply add them.
void BaseAIControl::SetVertical(float value) {
    _acceleration = Math::Max(value, 0.f);
    _brakeReverse = Math::Max(-value, 0.f);
}

void BaseAIControl::Park() {
    _acceleration = _brakeReverse = _horizontal = 0.f;
    _handBrake = true;
}

float BaseAIControl::AngleTo(Vec3 point) const {
    return SignedAngle(Vec3::Forward, GetTransform().InverseTransformPoint(point).WithY(0.f), Vec3::Up);
}

float BaseAIControl::SpeedForBend(float angle, float topSpeed) const {
    const float slowestAt = LookAngleSppedFactor();
    // With the slowest bend at 30 degrees, an angle of 15 gives 0.5, which is 43 m/s between 6 and
    // 80. A setting of zero turns slowing for bends off.
    const float factor = slowestAt > 0.f ? std::abs(1.f - std::abs(angle) / slowestAt) : 1.f;
    return Math::Clamp(Math::Lerp(MinSpeed(), topSpeed, factor), MinSpeed(), MaxSpeed());
}

void BaseAIControl::DriveAt(float targetSpeed) {
    const float speed = Car->CurrentSpeed;
    // Near standstill the brake pedal would select reverse, so the hand brake does the stopping.
    _handBrake = speed < CrawlSpeed && targetSpeed <= speed;
    if (_handBrake) SetVertical(0.f);
    // In reverse gear the pedals change places: only the throttle slows the car, and then takes it forwards.
    else if (Car->CurrentGear() < 0 || speed == 0.f) SetVertical(1.f);
    else SetVertical(Math::Clamp(targetSpeed / speed - 1.f, -1.f, 1.f));
}

void BaseAIControl::SteerTowards(Vec3 point) {
    const float fullLock = Car->Steer.MaxSteerAngle;
    // An angle of 10 degrees with a full lock of 40 and a multiplier of 2 turns the wheel halfway.
    _horizontal = fullLock > 0.f ? Math::Clamp(AngleTo(point) / fullLock * SetSteerAngleMultiplayer(), -1.f, 1.f) : 0.f;
}

void BaseAIControl::RecoverWhenStuck(float reversePedal) {
    // Stuck means that a pedal is down but the car hardly moves. A car held by DriveAt's hand
    // brake has both pedals up, so it does not count.
    if (Car->CurrentSpeed >= CrawlSpeed || Vertical() <= StuckPedal) {
        ReverseTimer = 0.f;
        return;
    }
    if (ReverseTimer < ReverseWaitTime()) {
        ReverseTimer += Time::Step;
        return;
    }
    // The timer is shared: up to here it measured the wait, and from here ReverseMove uses it for
    // the length of the move.
    ReverseTimer = 0.f;
    Reverse = Time::Now() - LastReverseTime > BetweenReverseTimeForReset();
    // The wheel is turned the other way, because backing up on the opposite lock swings the nose
    // towards where it was steering.
    _horizontal = Reverse ? -_horizontal : 0.f;
    SetVertical(Reverse ? -reversePedal : 0.f);
    if (!Reverse) Car->ResetVehicle();
}

// Leaves pedals and wheel as RecoverWhenStuck set them, and only counts time. The moment of the
// last reverse is taken at its end, so the time allowed before a reset starts there.
void BaseAIControl::ReverseMove() {
    if (ReverseTimer < ReverseTime()) {
        ReverseTimer += Time::Step;
        return;
    }
    LastReverseTime = Time::Now();
    ReverseTimer = 0.f;
    Reverse = false;
}

std::optional<RaycastHit> BaseAIControl::DetectVehicle(Vec3 origin, Vec3 direction, float length) const {
    return Physics::Raycast(Ray(origin, direction), length, AiDetectionMask, Triggers::Hit);
}

bool BaseAIControl::IsDue(float& last, float interval) {
    if (Time::Now() - last < interval) return false;
    last = Time::Now();
    return true;
}

float BaseAIControl::HalfCarSize() const { return Car ? Car->Size / 2.f : 0.f; }

void BaseAIControl::OnTriggerEnter(Collider& other) {
    auto* trigger = other.GetComponent<AITrigger>();
    if (trigger && ActiveTrigger != trigger) SetActiveTrigger(trigger);
}

void BaseAIControl::OnTriggerExit(Collider& other) {
    // With overlapping zones, leaving the older one must not cancel the newer one.
    if (ActiveTrigger && &ActiveTrigger->Object() == &other.Object()) SetActiveTrigger(nullptr);
}

void BaseAIControl::SetActiveTrigger(AITrigger* trigger) {
    ActiveTrigger = trigger;
    // The chance is drawn once on entry and holds until the zone changes. A probability of 1 skips
    // the draw.
    _boost = trigger && trigger->Boost() &&
             (trigger->BoostProbability >= 1.f || Random::Value() < trigger->BoostProbability);
}

} // namespace Zelvan
