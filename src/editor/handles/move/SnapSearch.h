#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Transform.h"

class Camera;

namespace Quorvex::Vircom {
class ExposeToEditor;
}

namespace Quorvex::Gripworks {

/// Finds the vertices and box corners that the move handle grabs on its targets and drops onto other objects.
/// Each search gives the point that lies nearest to the pointer on the screen.
class SnapSearch {
public:
    /// Notes the targets' boxes and the objects in view that can be snapped onto. Later changes are not seen.
    void Gather(const std::vector<Ref<Transform>>& targets, const Camera& camera);

    static std::optional<Vec3> VertexToGrab(const std::vector<Ref<Transform>>& targets, const Camera& camera,
                                            Vec2 pointer);
    std::optional<Vec3> CornerToGrab(const Camera& camera, Vec2 pointer) const;
    /// Of the object under the pointer, else of the one with the nearest corner.
    std::optional<Vec3> VertexToDropOn(const Camera& camera, Vec2 pointer, LayerMask mask) const;
    std::optional<Vec3> CornerToDropOn(const Camera& camera, Vec2 pointer) const;

private:
    struct Source {
        Ref<Transform> Target;
        Ref<Transform> Space; ///< That of the box.
        Bounds Box;
    };

    const SceneObject* ObjectUnderRay(const Ray& ray, LayerMask mask) const;
    const SceneObject* CandidateWithNearestCorner(const Camera& camera, Vec2 pointer) const;
    bool IsSource(const Transform& transform) const;

    std::vector<Source> m_snapTargets;
    std::vector<Ref<Vircom::ExposeToEditor>> m_allExposedToEditor;
};

} // namespace Quorvex::Gripworks
