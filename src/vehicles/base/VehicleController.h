#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

class MeshRenderer;
class RigidBody;

namespace Zelvan {

class VehicleSFX;
class Wheel;

/// The base of every car, motorbike and trailer: its body, its measurements and its lifecycle. Callers place a
/// vehicle, `Initialize` it once and then `Activate` it.
class VehicleController : public Component {
    DECLARE_TYPE(VehicleController, Component)

public:
    bool ShowBoundsGizmo = false;
    std::string VehicleName;
    std::vector<Ref<Wheel>> Wheels;
    Ref<Transform> COM; ///< Optional: its local position becomes the centre of mass.
    /// These decide whether the vehicle is visible. Left empty, the largest renderer is taken.
    std::vector<Ref<MeshRenderer>> BaseViews;
    Ref<Transform> FirstPersonCameraPos;

    Event<VehicleController&, const Collision&> CollisionAction;
    Event<VehicleController&, const Collision&> CollisionStayAction;
    /// One `ResetVehicle` raises each of these twice.
    Event<> BeforeResetVehicleAction;
    Event<> AfterResetVehicleAction;

    Ref<RigidBody> RB;
    ::Bounds Bounds;  ///< Measured upright, with its centre in local space.
    float Size = 0.f; ///< The largest dimension of `Bounds`.
    bool IsPlayerVehicle = false;
    bool VehicleIsGrounded = false;
    float CurrentSpeed = 0.f; ///< m/s.
    /// Along the ground under the wheels, in m/s: what a speedometer shows. A lift or a drop does not count, nor
    /// anything while a reset or a repair puts the vehicle down.
    float GroundSpeed = 0.f;
    float VelocityAngle = 0.f; ///< The drift angle in degrees, positive when moving to the right.
    float PrevVelocityAngle = 0.f;

    /// Null when the vehicle has no sounds.
    Zelvan::VehicleSFX* VehicleSFX();
    /// Whether a camera sees it; polled twice a second.
    bool VehicleIsVisible();
    /// +1 forwards, -1 backwards, 0 below 1 m/s.
    int VehicleDirection() const;
    /// `GroundSpeed` in km/h or mph, as the settings say.
    float SpeedInHour() const;
    bool IsActive() const { return _active; }

    virtual void Initialize();
    virtual void Activate();
    virtual void Deactivate() {}
    /// Sets the vehicle back on its wheels.
    virtual void ResetVehicle();
    /// Repairs it.
    virtual void RestoreVehicle(bool smoothRestore);
    virtual void Remove();
    virtual void Show();
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    void ForceResetSpeed();
    /// Where a reset or a repair takes the body: `height` above the place where it was taken up. Until the body comes
    /// down on something, further lifts keep that place, so that quick presses never stack into a drop. `shift` moves
    /// the place, as a repair does that gives back the room its dents took.
    Vec3 LiftFromRest(float height, Vec3 shift = Vec3::Zero);
    /// From a reset's or a repair's lift until the vehicle is down on something again: it moves, but nobody drives it.
    bool IsLifted() const { return _liftedFrom.has_value(); }
    /// Forgets what a crash left behind in the controller. The damage controller calls it after a repair.
    virtual void OnRestored() {}

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnContactStart(const Collision& collision) override;
    void OnContactStay(const Collision& collision) override;

protected:
    bool _active = false;

private:
    void TakeBody();
    void MeasureModel();
    void AddAiDetectionTrigger();
    void WatchSetDown(Vec3 velocity);

    Ref<Zelvan::VehicleSFX> _vehicleSFX;
    float _lastCheckVisibleTime = 0.f;
    bool _vehicleIsVisible = false;
    /// Where a reset or a repair took the body up, until it has come down on something or fallen well past it.
    std::optional<Vec3> _liftedFrom;
    std::optional<float> _lastFall; ///< m/s down, at the last step; none while the body is held or was just let go.
};

} // namespace Zelvan
