#pragma once

#include <memory>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"

class Camera;
class CommandBuffer;
class Material;
class Mesh;
class PropertyBlock;

namespace Quorvex::Vircom {

class IVireCommandBuffer;

/// The small meshes that overlays draw, and the rule that keeps them at one size on screen. Angles are in radians.
namespace GraphicsUtility {

inline constexpr float FullTurn = 2.f * Math::Pi;

/// The world length that 90 pixels of screen height cover at `position`.
float GetScreenScale(Vec3 position, const Camera& camera);

/// Length, width and height lie along x, y and z.
std::shared_ptr<Mesh> CreateCube(Color color, Vec3 center, float scale, float cubeLength = 1.f, float cubeWidth = 1.f,
                                 float cubeHeight = 1.f);
std::shared_ptr<Mesh> CreateQuad(float quadWidth = 1.f, float quadHeight = 1.f);
std::shared_ptr<Mesh> CreateWireQuad(float width = 1.f, float height = 1.f);
/// From -1 to 1.
std::shared_ptr<Mesh> CreateWireCubeMesh();
/// Circles and arcs lie in the XY plane.
std::shared_ptr<Mesh> CreateCircle(float radius, int pointsCount);
std::shared_ptr<Mesh> CreateArc(Vec3 offset, float radius, int pointsCount, float fromAngle, float toAngle);
std::shared_ptr<Mesh> CreateWireCircle(float radius, int pointsCount);
std::shared_ptr<Mesh> CreateWireArc(Vec3 offset, float radius, int pointsCount, float fromAngle, float toAngle);
std::shared_ptr<Mesh> CreateWireCylinder(float radius, float length, int pointsCount, float fromAngle, float toAngle);
/// Points along +y, with its tip just above the origin.
std::shared_ptr<Mesh> CreateCone(Color color, float scale);

/// One quad per index, whose corners differ only in the offsets that a billboard shader expands. `colors` may be empty.
void CreatePointBillboardMesh(std::span<const Vec3> positions, std::span<const int> indexes,
                              std::span<const Color> colors, Mesh& target);
void UpdatePointBillboardMeshVertices(std::span<const Vec3> positions, Mesh& target);

/// The first submesh with the first pass.
void DrawMesh(IVireCommandBuffer& commandBuffer, const std::shared_ptr<Mesh>& mesh, const Mat4& transform,
              const std::shared_ptr<Material>& material, const PropertyBlock* propertyBlock);
void DrawMesh(const std::shared_ptr<CommandBuffer>& commandBuffer, const std::shared_ptr<Mesh>& mesh,
              const Mat4& transform, const std::shared_ptr<Material>& material, const PropertyBlock* propertyBlock);

} // namespace GraphicsUtility
} // namespace Quorvex::Vircom
