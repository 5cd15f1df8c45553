/*
 * Picks the vertex or box corner that lies nearest to the pointer in screen space, both to take
 * hold of the targets and to find where to drop them. Gather has to run first: it fills one list
 * with the targets' boxes and one with the objects that may be snapped onto, and the const
 * searches read these lists. VertexToGrab is static and works straight from the targets that it is
 * given. A search makes its own NearestPoint, offers it world points, and returns an empty
 * optional when none was accepted.
 */
#include "editor/handles/move/SnapSearch.h"

#include <algorithm>

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/reflection/EngineHelpers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Quorvex::Gripworks {

using Vircom::ExposeToEditor;

namespace {

/// Keeps, of all the points that it is offered, the first that lies nearest to the pointer on the screen.
class NearestPoint {
public:
    NearestPoint(const Camera& camera, Vec2 pointer) : _camera(camera), _pointer(pointer) {}

    const std::optional<Vec3>& Point() const { return _point; }

    /// True when one of the corners is the nearest so far.
    bool OfferCorners(const Bounds& box, const Transform& space) {
        bool improved = false;
        // The |= does not short-circuit, so the other corners are still offered after one has
        // improved the result.
        for (Vec3 corner : box.Corners()) improved |= Offer(space.TransformPoint(corner));
        return improved;
    }

    bool OfferCorners(const ExposeToEditor& object) {
        return OfferCorners(object.Bounds(), object.BoundsObject().GetTransform());
    }

    /// Of the first mesh on or below the object.
    void OfferVertices(const SceneObject& object) {
        // A holder without a mesh is passed over for the next kind: filter, then skin, then
        // collider. Only one mesh is used, so an object built of several parts offers the vertices
        // of just one of them.
        if (const auto* filter = object.GetComponentInChildren<MeshFilter>(); filter && filter->SharedMesh)
            OfferVertices(*filter->SharedMesh, *filter);
        else if (const auto* skin = object.GetComponentInChildren<SkinnedMeshRenderer>(); skin && skin->SharedMesh)
            OfferVertices(*skin->SharedMesh, *skin);
        else if (const auto* collider = object.GetComponentInChildren<MeshCollider>();
                 collider && collider->SharedMesh())
            OfferVertices(*collider->SharedMesh(), *collider);
    }

private:
    void OfferVertices(const Mesh& mesh, const Component& holder) {
        for (Vec3 vertex : mesh.Vertices()) Offer(holder.GetTransform().TransformPoint(vertex));
    }

    bool Offer(Vec3 point) {
        const Vec3 onScreen = _camera.WorldToScreenPoint(point);
        const float distance = Distance(onScreen.XY(), _pointer);
        // A depth of 0 or less is at or behind the camera, where the projected position means
        // nothing. The negated comparison turns away equal distances, which keeps the first point,
        // and NaN too.
        if (onScreen.z <= 0.f || !(distance < _distance)) return false;
        _distance = distance;
        _point = point;
        return true;
    }

    const Camera& _camera;
    Vec2 _pointer;
    float _distance = Math::Infinity;
    std::optional<Vec3> _point;
};

Bounds OwnMeshBounds(const Transform& transform) {
    if (const auto* filter = transform.GetComponent<MeshFilter>(); filter && filter->SharedMesh)
        return filter->SharedMesh->Bounds();
    if (const auto* skin = transform.GetComponent<SkinnedMeshRenderer>(); skin && skin->SharedMesh)
        return skin->SharedMesh->Bounds();
    // A target without a mesh still gets its entry in Gather, because IsSource must recognise it
    // and its children.
    return {};
}

} // namespace

void SnapSearch::Gather(const std::vector<Ref<Transform>>& targets, const Camera& camera) {
    *this = {};
    // The targets are noted before the candidates, since IsSource reads m_snapTargets in the loop
    // below.
    for (Transform* target : targets) {
        if (!target) continue;
        if (const auto* exposed = target->GetComponent<ExposeToEditor>())
            m_snapTargets.push_back({target, &exposed->BoundsObject().GetTransform(), exposed->Bounds()});
        else m_snapTargets.push_back({target, target, OwnMeshBounds(*target)});
    }
    const Frustum view = camera.ViewFrustum();
    for (ExposeToEditor* object : Vircom::EngineObjectExt::FindObjectsByType<ExposeToEditor>()) {
        const Transform& transform = object->GetTransform();
        // With no extents the box is just the centre, so an object that is partly in view is left
        // out when its centre is not.
        const Bounds center{transform.TransformPoint(object->Bounds().Center), Vec3::Zero};
        if (object->CanSnap && view.Intersects(center) && !IsSource(transform))
            m_allExposedToEditor.emplace_back(object);
    }
}

// What lies below a target moves with it, and snapping onto that would chase the pointer for ever.
bool SnapSearch::IsSource(const Transform& transform) const {
    return std::ranges::any_of(m_snapTargets, [&](const Source& source) {
        return source.Space == &transform || (source.Target && transform.IsChildOf(*source.Target));
    });
}

std::optional<Vec3> SnapSearch::VertexToGrab(const std::vector<Ref<Transform>>& targets, const Camera& camera,
                                             Vec2 pointer) {
    // One search spans all the targets, so the vertices of different targets compete with each
    // other.
    NearestPoint nearest(camera, pointer);
    for (const Transform* target : targets)
        if (target) nearest.OfferVertices(target->Object());
    return nearest.Point();
}

std::optional<Vec3> SnapSearch::CornerToGrab(const Camera& camera, Vec2 pointer) const {
    NearestPoint nearest(camera, pointer);
    for (const Source& source : m_snapTargets)
        if (source.Space) nearest.OfferCorners(source.Box, *source.Space);
    return nearest.Point();
}

std::optional<Vec3> SnapSearch::CornerToDropOn(const Camera& camera, Vec2 pointer) const {
    NearestPoint nearest(camera, pointer);
    for (const ExposeToEditor* object : m_allExposedToEditor)
        if (object) nearest.OfferCorners(*object);
    return nearest.Point();
}

std::optional<Vec3> SnapSearch::VertexToDropOn(const Camera& camera, Vec2 pointer, LayerMask mask) const {
    // The ray decides first, and its hit need not be among the gathered candidates. Water is
    // masked out so that its surface does not catch the ray.
    const SceneObject* object = ObjectUnderRay(camera.ScreenPointToRay(pointer), mask & ~Layers::Bit(Layers::Water));
    // With nothing under the pointer, box corners choose the object and its vertices then give the
    // point. The corner itself is not returned.
    if (!object) object = CandidateWithNearestCorner(camera, pointer);
    NearestPoint nearest(camera, pointer);
    if (object) nearest.OfferVertices(*object);
    return nearest.Point();
}

const SceneObject* SnapSearch::ObjectUnderRay(const Ray& ray, LayerMask mask) const {
    // A single raycast could stop at the dragged target itself, which often lies under the
    // pointer, so the hits are walked until one is not a source.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, Math::Infinity, mask))
        if (!IsSource(hit.Collider->GetTransform())) return &hit.Collider->Object();
    return nullptr;
}

const SceneObject* SnapSearch::CandidateWithNearestCorner(const Camera& camera, Vec2 pointer) const {
    NearestPoint nearest(camera, pointer);
    const SceneObject* winner = nullptr;
    // OfferCorners is true only when it beats the objects before it, so the last one to do so owns
    // the nearest corner.
    for (const ExposeToEditor* object : m_allExposedToEditor)
        if (object && nearest.OfferCorners(*object)) winner = &object->Object();
    return winner;
}

} // namespace Quorvex::Gripworks
