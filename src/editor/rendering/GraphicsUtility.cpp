/*
 * Builds small meshes in code, computes the factor that keeps things at one size on screen, and
 * wraps mesh drawing for two kinds of command buffer. Each `Create` function that returns a mesh
 * makes a new one on every call, so callers should keep the result rather than ask again each
 * frame. The round shapes all take their points from `UnitArc` and differ in how they join them.
 * The billboard functions instead write into a mesh that the caller owns: one fills it completely,
 * the other replaces just its vertices.
 */
#include "editor/rendering/GraphicsUtility.h"

#include <numeric>

#include "editor/rendering/VireCommandBuffer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom::GraphicsUtility {
namespace {

constexpr float ScreenScalePixels = 90.f;
// Compared with `>=`, so 16383 points (65532 vertices) keep short indices and 16384 points (65536
// vertices) switch to long ones.
constexpr int ShortIndexLimit = 65536;
// Listed in a zigzag, not around the edge, which is why the quads are indexed 0, 1, 3, 2.
constexpr Vec2 BillboardCorners[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

std::shared_ptr<Mesh> CreateLines(std::vector<Vec3> vertices, std::vector<int> indices) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices), MeshTopology::Lines);
    return mesh;
}

std::shared_ptr<Mesh> CreateSolid(std::string name, std::vector<Vec3> vertices, std::vector<int> triangles) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = std::move(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Takes the number of colours from the mesh, so the vertices must be set before this is called.
void Paint(Mesh& mesh, Color color) { mesh.SetColors(std::vector<Color32>(size_t(mesh.VertexCount()), color)); }

/// Points on the unit circle from one angle to the other, both included. Without steps, the first alone.
std::vector<Vec3> UnitArc(int steps, float fromAngle, float toAngle) {
    // A count of n gives n + 1 points. Four steps over a full turn end at the starting point
    // again, apart from rounding, so callers that close a circle have to allow for the repeat.
    const float step = steps > 0 ? (toAngle - fromAngle) / float(steps) : 0.f;
    std::vector<Vec3> points;
    for (int i = 0; i <= Math::Max(steps, 0); ++i) {
        const float angle = fromAngle + float(i) * step;
        points.emplace_back(std::cos(angle), std::sin(angle), 0.f);
    }
    return points;
}

} // namespace

float GetScreenScale(Vec3 position, const Camera& camera) {
    const Transform& eye = camera.GetTransform();
    const Vec3 offset = position - eye.Position();
    // Depth along the view direction gives all points of a plane facing the camera one scale. In
    // stereo the straight distance is used, which does not change when the head merely turns.
    const float distance = camera.StereoEnabled ? offset.Length() : Dot(offset, eye.Forward());
    const float halfHeight =
        camera.Orthographic ? camera.OrthographicSize : distance * std::tan(camera.FieldOfView * 0.5f * Math::DegToRad);
    // At distance 10 with a 60 degree field of view, half the height is about 5.77; on 1000 pixels
    // the result is about 1.04. An orthographic camera ignores the distance.
    return 2.f * halfHeight / float(camera.PixelHeight()) * ScreenScalePixels;
}

std::shared_ptr<Mesh> CreateCube(Color color, Vec3 center, float scale, float cubeLength, float cubeWidth,
                                 float cubeHeight) {
    // Every face has its own four corners, 24 in all, so that `RecalculateNormals` gives flat
    // faces instead of blending normals across the edges.
    static constexpr Vec3 Faces[6][4] = {
        {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}}, {{-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1}},
        {{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}},     {{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}},
        {{1, 1, 1}, {1, 1, -1}, {1, -1, -1}, {1, -1, 1}},     {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}};
    // Corners run from -1 to 1, so half the size is needed: length 3 at scale 2 reaches 3 to
    // either side of the centre.
    const Vec3 extents = Vec3(cubeLength, cubeWidth, cubeHeight) * (scale * 0.5f);
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    for (const auto& face : Faces) {
        const int first = int(vertices.size());
        for (Vec3 corner : face) vertices.push_back(center + Scale(corner, extents));
        for (int corner : {3, 1, 0, 3, 2, 1}) triangles.push_back(first + corner);
    }
    auto mesh = CreateSolid("cube", std::move(vertices), std::move(triangles));
    Paint(*mesh, color);
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> CreateQuad(float quadWidth, float quadHeight) {
    const float x = quadWidth * 0.5f, y = quadHeight * 0.5f;
    auto mesh = CreateSolid("quad", {{-x, y, 0}, {x, y, 0}, {x, -y, 0}, {-x, -y, 0}}, {3, 1, 0, 3, 2, 1});
    // Both texture axes run against the quad's own: u falls as x grows, and v falls as y grows.
    mesh->SetUvs({{1, 0}, {0, 0}, {0, 1}, {1, 1}});
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> CreateWireQuad(float width, float height) {
    const float x = width * 0.5f, y = height * 0.5f;
    return CreateLines({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}}, {0, 1, 1, 2, 2, 3, 3, 0});
}

std::shared_ptr<Mesh> CreateWireCubeMesh() {
    // The corners count up in binary, with x as 4, y as 2 and z as 1. Each edge joins two numbers
    // that differ in one bit: the first four pairs run along z, the next four along y, the last
    // four along x.
    return CreateLines(
        {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, -1}, {-1, 1, 1}, {1, -1, -1}, {1, -1, 1}, {1, 1, -1}, {1, 1, 1}},
        {0, 1, 2, 3, 4, 5, 6, 7, 0, 2, 1, 3, 4, 6, 5, 7, 0, 4, 1, 5, 2, 6, 3, 7});
}

std::shared_ptr<Mesh> CreateCircle(float radius, int pointsCount) {
    return CreateArc(Vec3::Zero, radius, pointsCount, 0.f, FullTurn);
}

std::shared_ptr<Mesh> CreateArc(Vec3 offset, float radius, int pointsCount, float fromAngle, float toAngle) {
    // Vertex 0 is the hub of a fan and the rim starts at 1, so the last triangle {0, n, n + 1}
    // uses the final rim point.
    std::vector<Vec3> vertices{offset};
    std::vector<Vec2> uvs{{0.5f, 0.5f}};
    for (Vec3 point : UnitArc(pointsCount, fromAngle, toAngle)) {
        vertices.push_back(offset + point * radius);
        // Taken from the unit point, so offset and radius do not affect the texture. Angle 0 maps
        // to (1, 0.5) and a quarter turn to (0.5, 0).
        uvs.push_back({(point.x + 1.f) * 0.5f, 1.f - (point.y + 1.f) * 0.5f});
    }
    std::vector<int> triangles;
    for (int i = 1; i <= pointsCount; ++i) triangles.insert(triangles.end(), {0, i, i + 1});
    auto mesh = CreateSolid({}, std::move(vertices), std::move(triangles));
    mesh->SetUvs(std::move(uvs));
    return mesh;
}

std::shared_ptr<Mesh> CreateWireCircle(float radius, int pointsCount) {
    return CreateWireArc(Vec3::Zero, radius, pointsCount, 0.f, FullTurn);
}

std::shared_ptr<Mesh> CreateWireArc(Vec3 offset, float radius, int pointsCount, float fromAngle, float toAngle) {
    // One vertex and no lines, so the caller still gets a valid mesh to hold.
    if (pointsCount < 1) return CreateLines({Vec3::Zero}, {});
    std::vector<Vec3> vertices = UnitArc(pointsCount, fromAngle, toAngle);
    for (Vec3& vertex : vertices) vertex = offset + vertex * radius;
    std::vector<int> lines;
    for (int i = 0; i < pointsCount; ++i) lines.insert(lines.end(), {i, i + 1});
    return CreateLines(std::move(vertices), std::move(lines));
}

std::shared_ptr<Mesh> CreateWireCylinder(float radius, float length, int pointsCount, float fromAngle, float toAngle) {
    std::vector<Vec3> arc = UnitArc(pointsCount, fromAngle, toAngle);
    arc.pop_back(); // A full circle would repeat its first line.
    std::vector<Vec3> vertices;
    // Only the lines along z are made, without end rings. Each start is followed by its end, so
    // counting up from 0 already pairs the indices.
    for (Vec3 point : arc) vertices.insert(vertices.end(), {point * radius, (point * radius).WithZ(length)});
    std::vector<int> lines(vertices.size());
    std::iota(lines.begin(), lines.end(), 0);
    return CreateLines(std::move(vertices), std::move(lines));
}

std::shared_ptr<Mesh> CreateCone(Color color, float scale) {
    constexpr int Sides = 12, Tips = Sides, BaseRim = 2 * Sides, BaseCenter = 3 * Sides;
    constexpr Vec3 Tip{0.f, 0.01f, 0.f};
    const float height = 0.2f * scale;
    const float radius = height / 2.6f;
    const std::vector<Vec3> circle = UnitArc(Sides, 0.f, FullTurn);
    // Side rim 0 to 11, tips 12 to 23, base rim 24 to 35, base centre 36. All start at the base
    // centre, and the loop overwrites all but the last. The separate rims keep side and base from
    // sharing vertices.
    std::vector<Vec3> vertices(BaseCenter + 1, Vec3(0.f, -height, 0.f));
    std::vector<int> triangles;
    for (int i = 0; i < Sides; ++i) {
        // The last side wraps to vertex 0, giving the triangles {11, 23, 0} and {36, 35, 24}, so
        // the circle's repeated thirteenth point goes unused.
        const int next = (i + 1) % Sides;
        vertices[i] = vertices[BaseRim + i] = {circle[i].x * radius, -height, circle[i].y * radius};
        vertices[Tips + i] = Tip;
        triangles.insert(triangles.end(), {i, Tips + i, next, BaseCenter, BaseRim + i, BaseRim + next});
    }
    auto mesh = CreateSolid("Cone", std::move(vertices), std::move(triangles));
    Paint(*mesh, color);
    return mesh;
}

void CreatePointBillboardMesh(std::span<const Vec3> positions, std::span<const int> indexes,
                              std::span<const Color> colors, Mesh& target) {
    std::vector<Vec3> vertices;
    std::vector<Vec2> corners;
    std::vector<Color32> vertexColors;
    std::vector<int> quads;
    for (int index : indexes) {
        // Must come before the vertices are added, as their present count is the quad's base: the
        // second point gets 4, 5, 7, 6.
        for (int corner : {0, 1, 3, 2}) quads.push_back(int(vertices.size()) + corner);
        vertices.insert(vertices.end(), std::size(BillboardCorners), positions[index]);
        corners.insert(corners.end(), std::begin(BillboardCorners), std::end(BillboardCorners));
        // Colours are looked up by the same index as positions, so a list that isn't empty must
        // cover every index used. Nothing here checks the range.
        if (!colors.empty()) vertexColors.insert(vertexColors.end(), std::size(BillboardCorners), colors[index]);
    }
    target.Clear();
    // The size is read before the vertices are moved into the mesh, after which it could no longer
    // be relied on.
    target.IndexFormat = vertices.size() >= ShortIndexLimit ? IndexFormat::UInt32 : IndexFormat::UInt16;
    target.SetVertices(std::move(vertices));
    target.SetUvs(std::move(corners));
    target.SetColors(std::move(vertexColors));
    target.SetIndices(std::move(quads), MeshTopology::Quads);
}

// Writes point i to vertices 4i to 4i + 3, by position and not through an index list. It therefore
// suits a mesh created with the indexes 0, 1, 2 and so on, whose corners, colours and quads stay
// in use.
void UpdatePointBillboardMeshVertices(std::span<const Vec3> positions, Mesh& target) {
    std::vector<Vec3> vertices;
    vertices.reserve(positions.size() * std::size(BillboardCorners));
    for (Vec3 position : positions) vertices.insert(vertices.end(), std::size(BillboardCorners), position);
    target.SetVertices(std::move(vertices));
}

void DrawMesh(IVireCommandBuffer& commandBuffer, const std::shared_ptr<Mesh>& mesh, const Mat4& transform,
              const std::shared_ptr<Material>& material, const PropertyBlock* propertyBlock) {
    // The pass is given explicitly because the interface's default of -1 would draw all passes.
    commandBuffer.DrawMesh(mesh, transform, material, 0, 0, propertyBlock);
}

void DrawMesh(const std::shared_ptr<CommandBuffer>& commandBuffer, const std::shared_ptr<Mesh>& mesh,
              const Mat4& transform, const std::shared_ptr<Material>& material, const PropertyBlock* propertyBlock) {
    VireCommandBuffer wrapper(commandBuffer);
    DrawMesh(wrapper, mesh, transform, material, propertyBlock);
}

} // namespace Quorvex::Vircom::GraphicsUtility
