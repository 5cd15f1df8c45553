/*
 * Casts a ray through the middle of the screen at the ground and building layers, turns the hit
 * into a resting place for the chosen footprint, and asks the physics engine whether a box of that
 * size is free there. Initialize supplies the camera and layer mask, SetCollider the footprint.
 * Without a footprint the query gives up before it touches the camera, but with one it needs both
 * to have been set.
 */
#include "content/placement/SpawnSurfaceDetector.h"

#include <algorithm>

#include "content/placement/ScreenCenter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "shell/config/LayersData.h"

namespace Code::Logic::Inventory {

namespace {

// Given out when the ray hits nothing, so that a preview put there lies 200 below the origin.
constexpr Vec3 OutOfSight{0.f, -200.f, 0.f};
constexpr float WallClearance = 0.1f; ///< Metres.
/// Keeps a footprint from touching the surface that it stands on.
constexpr float FootprintLift = 0.08f;

} // namespace

void SpawnSurfaceDetector::Initialize(Camera& camera) {
    using ::Logic::StaticData::LayerType;
    _camera = &camera;
    _surfaceObjectsLayers = LayersData::LayerByTypes({LayerType::Ground, LayerType::Building});
}

void SpawnSurfaceDetector::SetCollider(BoxCollider& footprint) {
    _objectCollider = &footprint;
    _colliderMinSize = Math::Min(footprint.Size().x, footprint.Size().z);
}

bool SpawnSurfaceDetector::HasAvailableSpaceAtPosition(Vec3& position, bool canIntersectGround) const {
    position = Vec3::Zero;
    if (!_objectCollider) return false;
    const auto hit = Physics::Raycast(ScreenCenterRay(*_camera), AimingRange, _surfaceObjectsLayers);
    if (!hit) {
        position = OutOfSight;
        return false;
    }

    // The exact comparison makes a level roof count as floor. A slope on the ground layer also
    // takes the simple branch below.
    const bool isWallOrSlope = hit->Collider->Object().Layer() == LayersData::Building && hit->Normal.y != 1.f;
    if (isWallOrSlope) {
        // Steps out along the normal: a 2 by 4 footprint gives 2 / 2 + 0.1 = 1.1 from the wall.
        // The second ray then finds the floor under that point.
        const Vec3 beside = hit->Point + hit->Normal * (_colliderMinSize / 2.f + WallClearance);
        const auto below = Physics::Raycast({beside, Vec3::Down}, Math::Infinity, _surfaceObjectsLayers);
        if (!below) return false;
        position = beside.WithY(below->Point.y);
    } else {
        position = hit->Point;
    }
    return HasEmptySpace(*_objectCollider, position, canIntersectGround);
}

bool SpawnSurfaceDetector::HasEmptySpace(const BoxCollider& box, Vec3 position, bool canIntersectGround) const {
    const Vec3 halfSize = box.Size() / 2.f;
    // The position is the footprint's base, the overlap test wants its centre. A box 2 high is
    // centred 1.08 up, which leaves its underside 0.08 above the surface.
    const Vec3 center = position + Vec3::Up * (halfSize.y + FootprintLift);
    // Solid colliders block whatever the flag says. The flag matters just for triggers on the
    // ground layer; other triggers are ignored.
    const auto blocks = [&](const Collider* collider) {
        return !collider->IsTrigger() || (collider->Object().Layer() == LayersData::Ground && !canIntersectGround);
    };
    return std::ranges::none_of(Physics::OverlapBox(center, halfSize, box.GetTransform().Rotation()), blocks);
}

float SpawnSurfaceDetector::OffsetFromObject(const Collider&, float dotProduct) const {
    // A product of 0.3 picks the z side, while 0 and 0.8 pick the x side. The footprint must be
    // set by then.
    const bool facesLengthwise = dotProduct != 0.f && std::abs(dotProduct) < 0.5f;
    return (facesLengthwise ? _objectCollider->Size().z : _objectCollider->Size().x) / 2.f;
}

} // namespace Code::Logic::Inventory
