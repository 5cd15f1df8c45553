#pragma once

#include <memory>

class Mesh;

/// Shared, centred meshes with normals and texture coordinates.
namespace Primitives {

/// One metre across.
std::shared_ptr<Mesh> Cube();
std::shared_ptr<Mesh> Sphere();
/// One metre across and two high.
std::shared_ptr<Mesh> Cylinder();
std::shared_ptr<Mesh> Capsule();
/// One metre square in the xy plane, facing -z.
std::shared_ptr<Mesh> Quad();
/// Ten metres square, facing up.
std::shared_ptr<Mesh> Plane();

} // namespace Primitives
