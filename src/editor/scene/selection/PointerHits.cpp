/*
 * Gathers what a ray meets from two sources, the physics world for colliders and the graphics side
 * for drawn faces, and puts both into one kind of hit. One function merges them into a sorted list
 * with an entry for each object, the other settles on a single nearest hit. Both narrow the mask
 * by the camera's culling mask for drawn faces alone, so a collider on a layer that the camera
 * skips can still be met.
 */
#include "editor/scene/selection/PointerHits.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Quorvex::Gripworks {

std::vector<PointerHit> RaycastAllDrawn(const Ray& ray, LayerMask mask, const Camera& camera) {
    std::vector<PointerHit> hits;
    // Keeps one hit per object: with its collider at 5 and its face at 4, the face's hit takes
    // over the entry, while at equal distances the collider, added first, stays.
    const auto add = [&](PointerHit hit) {
        const auto same = std::ranges::find(hits, hit.Object, &PointerHit::Object);
        if (same == hits.end()) hits.push_back(std::move(hit));
        else if (hit.Distance < same->Distance) *same = std::move(hit);
    };
    for (const RaycastHit& hit : Physics::RaycastAll(ray, Math::Infinity, mask, Triggers::Ignore))
        add({&hit.Collider->Object(), hit.Collider, {}, hit.Point, hit.Distance});
    for (const RendererHit& hit : Graphics::RaycastAll(ray, Math::Infinity, mask & camera.CullingMask))
        add({&hit.Renderer->Object(), {}, hit.Renderer, hit.Point, hit.Distance});
    std::ranges::stable_sort(hits, {}, &PointerHit::Distance);
    return hits;
}

// It runs whenever the pointer moves, so the faces beyond the nearest collider are not looked at.
std::optional<PointerHit> RaycastDrawn(const Ray& ray, LayerMask mask, const Camera& camera) {
    std::optional<PointerHit> nearest;
    if (const auto hit = Physics::Raycast(ray, Math::Infinity, mask, Triggers::Ignore))
        nearest = {&hit->Collider->Object(), hit->Collider, {}, hit->Point, hit->Distance};
    const float reach = nearest ? nearest->Distance : Math::Infinity;
    if (const auto hit = Graphics::Raycast(ray, reach, mask & camera.CullingMask);
        hit && (!nearest || hit->Distance < reach))
        nearest = {&hit->Renderer->Object(), {}, hit->Renderer, hit->Point, hit->Distance};
    return nearest;
}

} // namespace Quorvex::Gripworks
