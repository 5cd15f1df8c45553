/*
 * Turns zoom, orbit, pan, flight and focus requests into camera poses. Zoom and orbit place the
 * camera relative to the pivot at `m_orbitDistance`, pan shifts camera and pivots together, and
 * flight moves the camera and brings the pivots after it. A move that sets the camera directly
 * also updates `m_targetPosition`, because `FreeMove` draws the camera towards that point whenever
 * it runs. `BeginPan` has to come before `Pan`, which drags along the plane set up there.
 */
#include "editor/core/animation/Run.h"
#include "editor/core/geometry/MathHelper.h"
#include "editor/core/geometry/TransformUtility.h"
#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/objects/IRuntimeObjects.h"
#include "editor/core/root/IVire.h"
#include "editor/core/windows/Pointer.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/scene/navigation/RuntimeSceneComponent.h"
#include "editor/scene/selection/PointerHits.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

constexpr float ZoomMetres = 10.f; ///< For each unit of zoom, near the pivot.
constexpr float WheelFlightMetres = 50.f;
constexpr float GroundGrabReach = 100.f, EmptyGrabDistance = 10.f; ///< Metres.
constexpr float FocusSeconds = 0.1f;
constexpr float FarClipMargin = 1.1f;

} // namespace

bool RuntimeSceneComponent::ClampPosition(Vec3 origin, Vec3& position) const {
    if (position.Length() <= BoundingSphereRadius) return false;
    const Vec3 inwards = (origin - position).Normalized();
    const float crossing = inwards == Vec3::Zero
                               ? -1.f
                               : MathHelper::RaySphereIntertsect(origin, inwards, Vec3::Zero, BoundingSphereRadius);
    // A crossing of -1 stands for none, or for two points that coincide. The position then slides
    // straight towards the world's origin: at the default radius, from (20000, 0, 0) to (10000, 0,
    // 0).
    position = crossing == -1.f ? position.Normalized() * BoundingSphereRadius : origin + inwards * crossing;
    return true;
}

void RuntimeSceneComponent::Zoom(float deltaZ, Quat rotation, float epsilonSq) {
    if (m_lockInput) return;
    // No return here, since `Orbit` relies on the rest to place the camera even when zooming is
    // not allowed.
    if (!CanZoom) deltaZ = 0.f;
    if (IsOrthographic()) {
        SetOrthographicSize(Math::Clamp(OrthographicSize() * (1.f - deltaZ), MinOrthoSize, MaxOrthoSize));
        // An orbit still has to place the camera.
        if (ChangeOrthographicSizeOnly && epsilonSq > 0.f) return;
        if (ChangeOrthographicSizeOnly) deltaZ = 0.f;
    }
    const float baseSpeed = ZoomSensitivity * ZoomMetres;
    // The step grows with the distance: at a sensitivity of 1, a `deltaZ` of 0.1 is 1 m up to 10 m
    // from the pivot and 4 m at 40 m.
    const Vec3 step = rotation * Vec3::Forward * deltaZ *
                      (ConstantZoomSpeed ? baseSpeed : Math::Max(baseSpeed, std::abs(m_orbitDistance)));
    // May go below zero: a step of 5 from a distance of 3 leaves -2, which puts the camera 2 m
    // beyond the pivot, still looking the same way.
    m_orbitDistance -= step.z;
    m_targetPosition = m_pivot->Position() + Eye().TransformVector(step.WithZ(0.f)) - Eye().Forward() * m_orbitDistance;
    if (ClampPosition(Pivot(), m_targetPosition)) RecalculateOrbitDistance(m_targetPosition);
    if ((m_targetPosition - Eye().Position()).SquaredLength() > epsilonSq) Eye().SetPosition(m_targetPosition);
}

// Turns only the target; `Orbit` applies it at once, `FreeMove` smoothly. Yaw is multiplied from
// the left, about the world's vertical, and pitch from the right, about the camera's own axis, so
// turning adds no roll. With the default settings a `y` of 5 degrees becomes a pitch of -5.
void RuntimeSceneComponent::TurnTarget(Vec2 degrees) {
    const float yaw = degrees.x * RotationSensitivity * (RotationInvertX ? -1.f : 1.f);
    const float pitch = degrees.y * RotationSensitivity * (RotationInvertY ? 1.f : -1.f);
    if (degrees != Vec2::Zero)
        m_targetRotation = (Quat::Euler(0.f, yaw, 0.f) * m_targetRotation * Quat::Euler(pitch, 0.f, 0.f)).Normalized();
}

void RuntimeSceneComponent::Orbit(float deltaX, float deltaY, float deltaZ) {
    if (m_lockInput || !CanRotate || Vec3(deltaX, deltaY, deltaZ) == Vec3::Zero) return;
    TurnTarget({deltaX, deltaY});
    // Must precede `Zoom`, which places the camera along its forward direction. The epsilon of 0
    // there lets even the smallest change through.
    Eye().SetRotation(m_targetRotation);
    Zoom(RotationSensitivity * deltaZ, Quat::Identity, 0.f);
}

void RuntimeSceneComponent::BeginPan(Vec2 mousePosition) {
    if (m_lockInput || !CanPan) return;
    LastMousePosition = mousePosition;
    const Ray ray = Window()->Pointer().Ray();
    const float toPivot = Distance(Pivot(), Eye().Position());
    const std::optional<float> toGround = Plane(Vec3::Up, 0.f).Raycast(ray);

    // The fallback when the ray meets neither a drawn surface nor ground that is near enough. With
    // the pivot 20 m away, ground at 80 m is taken but ground at 150 m is not, and the plane lies
    // 20 m ahead; with the pivot at 4 m it would lie 10 m ahead.
    Vec3 grabbed = Eye().Position() + Eye().Forward() * Math::Max(toPivot, EmptyGrabDistance);
    // What is grabbed is what the pointer is seen over, as a click would take it, not the face of an invisible volume.
    if (const auto hit = RaycastDrawn(ray, Layers::DefaultRaycast, WindowCamera())) grabbed = hit->Point;
    else if (toGround && *toGround < Math::Max(toPivot, GroundGrabReach)) grabbed = ray.PointAt(*toGround);
    DragPlane = Plane(-Eye().Forward(), grabbed);
}

std::optional<Vec3> RuntimeSceneComponent::PointOnDragPlane(Vec2 screenPoint) const {
    const Ray ray = WindowCamera().ScreenPointToRay(screenPoint);
    const std::optional<float> distance = DragPlane.Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

void RuntimeSceneComponent::Pan(Vec2 mousePosition) {
    if (m_lockInput || !CanPan) return;
    // Both rays start from the camera as it stands now, so their difference is the pointer's
    // movement alone. If that is 2 m to the right, camera and pivots go 2 m to the left.
    const std::optional<Vec3> now = PointOnDragPlane(mousePosition), before = PointOnDragPlane(LastMousePosition);
    if (!now || !before) return;
    LastMousePosition = mousePosition;
    for (Transform* moved : {&Eye(), m_pivot.Get(), m_secondaryPivot.Get()}) {
        Vec3 position = moved->Position() - (*now - *before);
        ClampPosition(moved->Position(), position);
        moved->SetPosition(position);
    }
    m_targetPosition = Eye().Position();
    // Camera and pivots are clamped one by one, so at the boundary the distance between them can
    // change.
    RecalculateOrbitDistance(m_targetPosition);
}

void RuntimeSceneComponent::FreeMove(Vec2 rotate, Vec3 move, float forward) {
    if (m_lockInput || !CanFreeMove) return;
    // The share of the remaining way to cover in this frame: a speed of 10 and a frame of 0.02 s
    // give 0.2. The cap at 1 keeps a long frame from overshooting.
    const auto shareFor = [](float speed) { return speed > 0.f ? Math::Clamp01(speed * Time::UnscaledDelta()) : 1.f; };
    TurnTarget(rotate);
    // A camera that has arrived stands still to the bit, or a second click would not count as the same spot.
    const bool turning = Angle(Eye().Rotation(), m_targetRotation) > 0.01f;
    Eye().SetRotation(turning ? Slerp(Eye().Rotation(), m_targetRotation, shareFor(FreeRotationSmoothSpeed))
                              : m_targetRotation);

    // Taken after the rotation, because the step runs along the camera's own axes.
    const Vec3 step = FlightStep(move * MoveSensitivity, forward);
    m_targetPosition += step;
    if (ClampPosition(Pivot(), m_targetPosition)) RecalculateOrbitDistance(m_targetPosition);
    if (FreeMovementSmoothSpeed <= 0.f || (m_targetPosition - Eye().Position()).SquaredLength() > 0.0001f)
        Eye().SetPosition(Lerp(Eye().Position(), m_targetPosition, shareFor(FreeMovementSmoothSpeed)));
    RecentrePivots();
}

Vec3 RuntimeSceneComponent::FlightStep(Vec3 move, float forward) {
    // `forward` counts only when `move.y` is about zero. At a sensitivity of 1, a `forward` of 0.1
    // is a flight of 5 m in perspective and a zoom by 0.1 without it; a `move.y` of 0.5 is then a
    // zoom by 0.05.
    const bool byWheel = Math::Approximately(move.y, 0.f);
    const Vec3 sideways = Eye().Right() * move.x + Eye().Up() * move.z;
    if (!IsOrthographic())
        return sideways + Eye().Forward() * (byWheel ? ZoomSensitivity * forward * WheelFlightMetres : move.y);

    // Without perspective, flying ahead shows only as a zoom, which sets the target position itself.
    const float zoom = byWheel ? ZoomSensitivity * forward : move.y / ZoomMetres;
    if (Math::Approximately(zoom, 0.f)) return sideways;
    const Vec3 start = Eye().Position();
    Zoom(zoom, Quat::Identity);
    const Vec3 offset = Eye().Position() - start;
    Eye().SetPosition(start);
    return sideways + offset;
}

void RuntimeSceneComponent::RecentrePivots() {
    Vec3 ahead = Eye().Position() + Eye().Forward() * m_orbitDistance;
    const bool clamped = ClampPosition(Eye().Position(), ahead);
    // Comes before the pivot moves, since it shifts by the pivot's own change. The pivot is then
    // set directly, because `SetPivot` would take the camera's present rotation as the target and
    // cut a smoothed turn short.
    SetSecondaryPivot(SecondaryPivot() + ahead - Pivot());
    m_pivot->SetPosition(ahead);
    if (clamped) RecalculateOrbitDistance(Eye().Position());
}

std::vector<Transform*> RuntimeSceneComponent::FocusTargets(FocusMode mode) {
    std::vector<Transform*> targets;
    if (mode == FocusMode::AllActive) {
        if (!Editor()->Object()) return targets;
        for (const ExposeToEditor* root : Editor()->Object()->Get(true, true))
            for (Transform* transform : root->GetComponentsInChildren<Transform>())
                if (transform->Object().ActiveInHierarchy()) targets.push_back(transform);
        return targets;
    }
    Transform* active = Selection().activeTransform();
    if (!active || HasAny(active->Object().HideFlags, ::HideFlags::DontSave) || active->Object().IsTemplate())
        return targets;
    // From here on `FollowFocusedObject` has something to follow; focusing on all active objects
    // leaves it without.
    m_autoFocusTransform = active;
    return Selection().GetTransforms();
}

void RuntimeSceneComponent::Focus(FocusMode mode) {
    if (m_lockInput) return;
    // Even a focus that finds nothing ends the following of the earlier object.
    m_autoFocusTransform = nullptr;
    const std::vector<Transform*> targets = FocusTargets(mode);
    if (targets.empty()) return;
    // Only what is drawn: hidden parts, such as a game's own screen, would frame empty space.
    const Bounds bounds = TransformUtility::CalculateBounds(targets, Layers::All, false);
    // Targets without any extent are framed as if 1 m wide, or the camera would land on the pivot
    // itself.
    const Vec3 size = Nearly(bounds.Extents, Vec3::Zero) ? Vec3::One : bounds.Size();
    Focus(bounds.Center, std::max({size.x, size.y, size.z}));
    // Has to come after the call above, which puts the secondary pivot at the centre.
    SetSecondaryPivot(m_autoFocusTransform ? m_autoFocusTransform->Position() : bounds.Center);
}

void RuntimeSceneComponent::Focus(Vec3 objPosition, float objSize) {
    m_pivot->SetPosition(objPosition);
    SetSecondaryPivot(objPosition);
    AnimateFocus(ChangeOrthographicSizeOnly && IsOrthographic() ? m_orbitDistance : std::abs(objSize / HalfFovSine()),
                 objSize);
}

void RuntimeSceneComponent::AnimateFocus(float distance, float objSize) {
    if (!Run::Instance()) Object().CreateChild("Run").AddComponent<Run>();
    const Ref<Camera> camera = &WindowCamera();
    const auto animate = [this](float from, float to, auto apply) {
        const auto step = [apply](Tracked*, float value, float, bool) { apply(value); };
        Run::Instance()->Animation(
            std::make_shared<FloatAnimationInfo>(from, to, FocusSeconds, AnimationEasing::EaseOutCubic, step, this));
    };
    // The target goes along with the camera, or an idle `FreeMove` would pull it back midway. The
    // camera is checked at each step because it may be gone before the animation ends.
    const auto moveCamera = [this, camera](Tracked*, Vec3 position, float, bool) {
        if (camera) camera->GetTransform().SetPosition(position);
        m_targetPosition = position;
    };
    // Something larger than the view is deep would end up beyond the far clip, and nothing would show.
    camera->FarClip = std::max(camera->FarClip, (distance + objSize) * FarClipMargin);
    m_focusAnimation =
        std::make_shared<Vector3AnimationInfo>(Eye().Position(), m_pivot->Position() - Eye().Forward() * distance,
                                               FocusSeconds, AnimationEasing::EaseOutCubic, moveCamera, this);
    Run::Instance()->Animation(m_focusAnimation);
    animate(m_orbitDistance, distance, [this](float value) { m_orbitDistance = value; });
    animate(camera->OrthographicSize, objSize, [camera](float value) {
        if (camera) camera->OrthographicSize = value;
    });
}

} // namespace Quorvex::Gripworks
