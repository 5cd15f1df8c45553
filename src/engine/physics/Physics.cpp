/*
 * Answers ray, sweep and overlap queries against the physics world. A query checks its input,
 * brings the simulation up to date, lets it pick the actors near the ray or volume, and passes
 * their fixtures through a filter to an exact test. Unusable input gives an empty result. Sweeps
 * share SweepAll and overlaps share OverlapAll, while the two ray queries test the fixtures
 * directly.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/bullet/Fixture.h"
#include "engine/physics/bullet/PhysicsWorld.h"

namespace {

// Endless queries are cut to these lengths, in metres.
constexpr float LongestRay = 1e5f;
constexpr float LongestSweep = 5e3f;

// Decides which fixtures a query sees. OverFixtures wraps a visitor for fixtures into one for
// actors, and copies the filter into it, so that a temporary Filter may be used.
struct Filter {
    LayerMask Mask;
    ::Triggers Triggers;

    template <class Visit> auto OverFixtures(Visit visit) const {
        return [*this, visit](const Actor& actor) {
            if (actor.IsTrigger() && Triggers == Triggers::Ignore) return;
            // The layer is tested for each fixture, because the colliders of one body may sit on
            // objects with different layers.
            for (const Fixture* fixture : actor.Fixtures())
                if (Layers::Contains(Mask, fixture->Owner.Object().Layer())) visit(*fixture);
        };
    }
};

Simulation& UpToDateSimulation() {
    PhysicsWorld& world = Subsystem::Get<PhysicsWorld>();
    // Without this, a query would miss colliders that were spawned or moved since the last step.
    world.ApplyChanges();
    return world.GetSimulation();
}

bool IsUsable(const Ray& ray, float maxDistance) {
    // A NaN distance fails the comparison and is refused; infinity passes and is cut to a finite
    // length by the callers.
    return IsFinite(ray.Origin + ray.Direction) && ray.Direction != Vec3::Zero && maxDistance >= 0.f;
}

std::vector<RaycastHit> NearestFirst(std::vector<RaycastHit> hits) {
    // The stable sort keeps hits at equal distances in the order in which they were visited.
    std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
    return hits;
}

/// `shape` lies around the ray's origin.
std::vector<RaycastHit> SweepAll(const std::unique_ptr<Shape>& shape, const Ray& ray, float maxDistance,
                                 Filter filter) {
    if (!shape || !IsUsable(ray, maxDistance)) return {};
    const PlacedShape start{shape->Geometry(), ToBullet(ray.Origin, Quat{}) * shape->Offset};
    const float length = Math::Min(maxDistance, LongestSweep);
    const btVector3 travel = ToBullet(ray.Direction * length);
    std::vector<RaycastHit> hits;
    // The swept bounds cover the whole path and only narrow down the actors; ShapeTests::Sweep
    // then decides. Its fraction is scaled by the cut length, not by maxDistance: an endless sweep
    // is 5000 m long, so a fraction of 0.01 is a distance of 50.
    UpToDateSimulation().ForEachActorIn(start.Bounds().Swept(travel), filter.OverFixtures([&](const Fixture& fixture) {
        if (const auto hit = ShapeTests::Sweep(start, travel, fixture.Placed()))
            hits.push_back({&fixture.Owner, FromBullet(hit->Point), FromBullet(hit->Normal), hit->Fraction * length});
    }));
    return NearestFirst(std::move(hits));
}

std::vector<Collider*> OverlapAll(const std::unique_ptr<Shape>& shape, Vec3 center, Quat rotation, Filter filter) {
    if (!shape || !IsFinite(center) || !IsFinite(rotation)) return {};
    const PlacedShape volume{shape->Geometry(), ToBullet(center, rotation)};
    std::vector<Collider*> colliders;
    // Overlapping bounds are not enough for a result, so the shapes themselves are tested as well.
    UpToDateSimulation().ForEachActorIn(volume.Bounds(), filter.OverFixtures([&](const Fixture& fixture) {
        if (ShapeTests::Overlap(volume, fixture.Placed())) colliders.push_back(&fixture.Owner);
    }));
    return colliders;
}

} // namespace

namespace Physics {

void Prepare() { Subsystem::Get<PhysicsWorld>(); }

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    if (!IsUsable(ray, maxDistance)) return {};
    const float length = Math::Min(maxDistance, LongestRay);
    std::optional<RaycastHit> nearest;
    UpToDateSimulation().ForEachActorAlong(
        ray, length, Filter{mask, triggers}.OverFixtures([&](const Fixture& fixture) {
            // Passing the nearest distance so far as the limit means that a later hit can only be
            // as near or nearer, so it may replace the old one without a comparison.
            if (const auto hit = fixture.Raycast(ray, nearest ? nearest->Distance : length)) nearest = hit;
        }));
    return nearest;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    if (!IsUsable(ray, maxDistance)) return {};
    const float length = Math::Min(maxDistance, LongestRay);
    std::vector<RaycastHit> hits;
    UpToDateSimulation().ForEachActorAlong(ray, length,
                                           Filter{mask, triggers}.OverFixtures([&](const Fixture& fixture) {
                                               // Uses the full length for each fixture, unlike
                                               // Raycast, because farther hits are wanted too.
                                               if (const auto hit = fixture.Raycast(ray, length)) hits.push_back(*hit);
                                           }));
    return NearestFirst(std::move(hits));
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                     Triggers triggers) {
    // Gathers all hits and keeps the first, which is the nearest after sorting.
    const std::vector<RaycastHit> hits = SweepAll(Shape::Sphere({}, radius), ray, maxDistance, {mask, triggers});
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> CapsuleCastAll(Vec3 capA, Vec3 capB, float radius, Vec3 direction, float maxDistance,
                                       LayerMask mask, Triggers triggers) {
    // The capsule is built around its middle and swept from there. Caps centred at heights 0.5 and
    // 1.5 give a half length of 0.5 and a start at height 1.
    const auto capsule = Shape::Capsule({}, (capB - capA).Normalized(), radius, 0.5f * Distance(capA, capB));
    return SweepAll(capsule, {(capA + capB) * 0.5f, direction}, maxDistance, {mask, triggers});
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask, Triggers triggers) {
    return OverlapAll(Shape::Box({}, halfExtents), center, rotation, {mask, triggers});
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    return OverlapAll(Shape::Sphere({}, radius), center, {}, {mask, triggers});
}

} // namespace Physics
