#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class Mesh;

/// Marks the triangles of a mesh, in its object's space, as ground that can be walked on.
class NavMeshSurface : public Component {
    DECLARE_TYPE(NavMeshSurface, Component)

public:
    std::shared_ptr<Mesh> Walkable;
    int Area = 0;
};

namespace NavMesh {

inline constexpr uint32_t AllAreas = ~0u;

/// "Walkable" is 0, "Not Walkable" 1 and "Jump" 2; any other name is -1.
int AreaFromName(std::string_view name);
/// The nearest point of the scene's surfaces whose area has its bit in the mask; nothing when none is in reach.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance, uint32_t areaMask = AllAreas);

} // namespace NavMesh
