/*
 * Keeps a vehicle's body, measurements and motion readings for derived classes and listeners.
 * `Initialize` measures the model and builds the detection trigger from the result; until
 * `Activate` runs, physics steps and contacts are ignored. Each step then derives speed, drift
 * angle and ground contact from the body and the wheels. A lift stores its starting place in
 * `_liftedFrom`, which holds the ground speed at zero until `WatchSetDown` clears it.
 */
#include "vehicles/base/VehicleController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "shell/logging/LoggerHelper.h"
#include "vehicles/damage/VehicleDamageController.h"
#include "vehicles/settings/Settings.h"
#include "vehicles/sound/VehicleSFX.h"
#include "vehicles/wheels/Wheel.h"

namespace Zelvan {
namespace {

constexpr float VisibilityPollSeconds = 0.5f;
constexpr float MinSpeedForDirection = 1.f;
constexpr float MinSquaredSpeedForAngle = 0.01f;
constexpr float ResetLift = 2.f;
/// A body that falls more slowly than this share of what gravity adds in a step has come down on something.
constexpr float ShareOfFreeFall = 0.5f;

} // namespace

DEFINE_TYPE(VehicleController) { FIELDS(ShowBoundsGizmo, VehicleName, Wheels, COM, BaseViews, FirstPersonCameraPos); }

VehicleSFX* VehicleController::VehicleSFX() {
    // The search is repeated on each call for as long as nothing has been found.
    if (!_vehicleSFX) _vehicleSFX = GetComponentInChildren<Zelvan::VehicleSFX>();
    return _vehicleSFX;
}

bool VehicleController::VehicleIsVisible() {
    if (Time::Now() - _lastCheckVisibleTime > VisibilityPollSeconds) {
        _vehicleIsVisible =
            std::ranges::any_of(BaseViews, [](MeshRenderer* view) { return view && view->IsVisible(); });
        _lastCheckVisibleTime = Time::Now();
    }
    return _vehicleIsVisible;
}

int VehicleController::VehicleDirection() const {
    if (CurrentSpeed < MinSpeedForDirection) return 0;
    return std::abs(VelocityAngle) < 90.f ? 1 : -1;
}

float VehicleController::SpeedInHour() const {
    return GroundSpeed * (B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM ? C::KPHMult : C::MPHMult);
}

void VehicleController::OnCreate() { TakeBody(); }

void VehicleController::OnEnable() {
    Code::Helpers::LoggerHelper::Log(fmt::format("{} {} enabled", Object().Name, DynamicType().Name));
}

void VehicleController::TakeBody() {
    // Called from several entry points, so whichever of them runs first finds the body; later
    // calls change nothing.
    if (!RB) RB = GetComponent<RigidBody>();
}

void VehicleController::Initialize() {
    TakeBody();
    if (COM) RB->SetCenterOfMass(COM->LocalPosition());

    const Quat rotation = GetTransform().Rotation();
    // Renderer bounds are boxes along the world axes. Measured on a turned vehicle they would come
    // out too large, so the rotation is cleared for the measuring and put back afterwards.
    GetTransform().SetRotation(Quat::Identity);
    MeasureModel();
    AddAiDetectionTrigger();
    GetTransform().SetRotation(rotation);

    if (auto* damage = GetComponent<VehicleDamageController>()) damage->Disable();
}

void VehicleController::MeasureModel() {
    const std::vector<MeshRenderer*> renderers = GetComponentsInChildren<MeshRenderer>();
    if (renderers.empty()) return;

    ::Bounds whole = renderers.front()->Bounds();
    for (const MeshRenderer* renderer : renderers) whole.Encapsulate(renderer->Bounds());
    Bounds = {GetTransform().InverseTransformPoint(whole.Center), whole.Extents};
    // Extents are half sizes: 1, 0.75 and 2.25 give a size of 4.5.
    Size = 2.f * std::max({whole.Extents.x, whole.Extents.y, whole.Extents.z});

    // Compares the diagonals of the boxes; squaring keeps the order and saves the root.
    const auto squaredSize = [](const MeshRenderer* renderer) { return renderer->Bounds().Size().SquaredLength(); };
    if (BaseViews.empty()) BaseViews = {*std::ranges::max_element(renderers, {}, squaredSize)};
}

void VehicleController::AddAiDetectionTrigger() {
    // Set up asleep, so that it is never a solid part of the body.
    SceneObject& detector = Object().CreateChild("Collider for AI detection");
    detector.SetActive(false);
    detector.SetLayer(B::GameSettings().LayerForAiDetection);
    auto& box = detector.AddComponent<BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize(Bounds.Size());
    box.SetCenter(Bounds.Center);
    detector.SetActive(true);
}

void VehicleController::Activate() {
    _active = true;
    TakeBody();
    RB->SetIsKinematic(false);
    RB->SetUseGravity(true);
}

void VehicleController::OnPhysicsStep() {
    if (!_active) return;
    const Vec3 velocity = RB->Velocity();
    CurrentSpeed = velocity.Length();

    PrevVelocityAngle = VelocityAngle;
    // Motion along the vehicle's own up axis is dropped, so bouncing does not count as drift.
    const Vec3 level = GetTransform().InverseTransformDirection(velocity).WithY(0.f);
    // Below 0.1 m/s, the root of the limit, the direction of travel means little and the angle is
    // held at 0.
    VelocityAngle = level.SquaredLength() > MinSquaredSpeedForAngle ? SignedAngle(Vec3::Forward, level, Vec3::Up) : 0.f;

    Vec3 groundNormal;
    VehicleIsGrounded = false;
    for (Wheel* wheel : Wheels) {
        if (!wheel || !wheel->IsGrounded()) continue;
        VehicleIsGrounded = true;
        // The sum is normalized further down, which gives the average direction of the ground
        // under the wheels that touch it.
        groundNormal += wheel->GetHit().Normal;
    }
    // Runs before the ground speed is set, so the step that notices the landing already counts as
    // driving.
    if (_liftedFrom) WatchSetDown(velocity);
    // In the air, the ground is taken to be level. Being carried by a repair, or falling back from a lift, is not
    // driving.
    GroundSpeed =
        _liftedFrom ? 0.f : ProjectOnPlane(velocity, VehicleIsGrounded ? groundNormal.Normalized() : Vec3::Up).Length();
}

// Judged by the fall alone, which is what the lift gave, since the wheels' and the contacts' last reports may be from
// before the body was taken up.
void VehicleController::WatchSetDown(Vec3 velocity) {
    // A held body does not fall. Dropping the sample keeps the first step after its release from
    // being taken for a landing.
    if (RB->IsKinematic()) {
        _lastFall.reset();
        return;
    }
    const float fall = -velocity.y;
    // With gravity at -9.81 and a step of 0.02 s, free fall adds about 0.196 m/s a step and the
    // limit is half of that, 0.098. Going from 1.0 to 1.05 m/s means caught; going to 1.196 does
    // not.
    const bool caught = _lastFall && fall < *_lastFall - Physics::Gravity.y * Time::Step * ShareOfFreeFall;
    // Ends the lift even without a landing, once the body is more than 2 m below the place it was
    // taken from.
    const bool fellPast = RB->Position().y < _liftedFrom->y - ResetLift;
    _lastFall = fall;
    if (caught || fellPast) _liftedFrom.reset();
}

void VehicleController::OnContactStart(const Collision& collision) {
    if (_active) CollisionAction.Raise(*this, collision);
}

void VehicleController::OnContactStay(const Collision& collision) {
    if (_active) CollisionStayAction.Raise(*this, collision);
}

void VehicleController::ForceResetSpeed() {
    // `ResetVehicle` raises the same events around its call to this method, which is why its
    // listeners hear each of them twice.
    BeforeResetVehicleAction.Raise();
    RB->SetVelocity(Vec3::Zero);
    RB->SetAngularVelocity(Vec3::Zero);
    CurrentSpeed = GroundSpeed = 0.f;
    AfterResetVehicleAction.Raise();
}

Vec3 VehicleController::LiftFromRest(float height, Vec3 shift) {
    TakeBody();
    // Only the first lift records the place. Taken up at a height of 1, the body goes to 3; a
    // second reset while it is falling at 2.5 sends it to 3 again, not to 4.5.
    if (!_liftedFrom) _liftedFrom = RB->Position();
    *_liftedFrom += shift;
    _lastFall.reset();
    GroundSpeed = 0.f;
    return *_liftedFrom + Vec3::Up * height;
}

void VehicleController::ResetVehicle() {
    BeforeResetVehicleAction.Raise();
    ForceResetSpeed();
    Transform& pose = GetTransform();
    // Only the heading is kept; pitch and roll go, so an overturned vehicle comes down upright.
    pose.SetPose(LiftFromRest(ResetLift), Quat::AngleAxis(pose.EulerAngles().y, Vec3::Up));
    AfterResetVehicleAction.Raise();
}

void VehicleController::RestoreVehicle(bool smoothRestore) {
    if (auto* damage = GetComponent<VehicleDamageController>()) damage->RestoreCar(smoothRestore);
    else Log::Error("VehicleDamageController component not found");
}

void VehicleController::Remove() { Destroy(&Object()); }

void VehicleController::Show() { Object().SetActive(true); }

} // namespace Zelvan
