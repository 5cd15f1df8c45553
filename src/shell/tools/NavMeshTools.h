#pragma once

#include <string_view>

#include "engine/math/Vector.h"

namespace Quillon::Tools::NavMesh::NavMeshTools {

/// A point of the named area near a random one within `radius`; `point` itself when none is found.
Vec3 RandomPoint(Vec3 point, float radius, std::string_view areaName);

} // namespace Quillon::Tools::NavMesh::NavMeshTools
