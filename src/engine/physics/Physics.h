#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Quat.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

enum class Triggers { Hit, Ignore };

/// Queries see spawned and moved colliders at once, and filter by the collider's own layer. A ray or a sweep ignores
/// the colliders that it starts in.
namespace Physics {

inline constexpr Vec3 Gravity{0.f, -9.81f, 0.f};

/// Sets up the physics world ahead of the first collider, since that takes milliseconds. The runtime calls this.
void Prepare();

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Math::Infinity,
                                  LayerMask mask = Layers::DefaultRaycast, Triggers triggers = Triggers::Hit);
/// One hit for each collider, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::Infinity,
                                   LayerMask mask = Layers::DefaultRaycast, Triggers triggers = Triggers::Hit);

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Math::Infinity,
                                     LayerMask mask = Layers::DefaultRaycast, Triggers triggers = Triggers::Hit);
/// The capsule runs between the centres of its two caps. One hit for each collider, the nearest first.
std::vector<RaycastHit> CapsuleCastAll(Vec3 capA, Vec3 capB, float radius, Vec3 direction, float maxDistance,
                                       LayerMask mask = Layers::DefaultRaycast, Triggers triggers = Triggers::Hit);

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {}, LayerMask mask = Layers::All,
                                  Triggers triggers = Triggers::Hit);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = Layers::All,
                                     Triggers triggers = Triggers::Hit);

} // namespace Physics
