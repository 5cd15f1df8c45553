/*
 * Builds collision shapes from meshes and terrain heights, pairing Bullet geometry for contacts
 * with ray tests on triangles. The factories at the end drop unusable input and return null when
 * nothing is left to collide with. Each Raycast fills a fresh TriangleRay with candidate triangles
 * and returns its Nearest, so the shapes differ only in how they find candidates: a hull tries
 * them all, a mesh asks its tree, and terrain walks along the ray.
 */
#include <algorithm>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/Terrain.h"
#include "engine/physics/bullet/Shape.h"
#include "engine/render/Mesh.h"

namespace {

/// Keeps the nearest of the triangles that face a ray.
class TriangleRay final : public btTriangleCallback {
public:
    std::optional<ShapeHit> Nearest;

    TriangleRay(Vec3 origin, Vec3 direction, float maxDistance)
        : _origin(origin), _direction(direction), _reach(maxDistance) {}

    void processTriangle(btVector3* corners, int, int) override {
        Test(FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
    }

    // Meets the triangle's plane first, then checks the weights u of b and v of c. For a=(0,0,0),
    // b=(0,0,1), c=(1,0,0), the normal is (0,1,0); a ray from (0.25,2,0.25) straight down gives
    // facing 1, distance 2 and u = v = 0.25, a hit.
    void Test(Vec3 a, Vec3 b, Vec3 c) {
        // A ray along the edge between two triangles must not slip through.
        constexpr float Overlap = 1e-4f;
        const Vec3 ab = b - a, ac = c - a, normal = Cross(ab, ac);
        const float facing = -Dot(_direction, normal);
        // Written as a negation so that NaN is rejected along with back faces and triangles
        // without area; the divisions below need a positive value.
        if (!(facing > 0.f)) return;
        const Vec3 fromA = _origin - a;
        const float distance = Dot(fromA, normal) / facing;
        if (distance < 0.f || distance > _reach) return;
        const Vec3 across = Cross(fromA, _direction);
        const float u = Dot(ac, across) / facing, v = -Dot(ab, across) / facing;
        if (u < -Overlap || v < -Overlap || u + v > 1.f + Overlap) return;
        // From here on, a farther triangle fails the distance check, whatever order they come in.
        _reach = distance;
        Nearest = ShapeHit{distance, normal / normal.Length()};
    }

private:
    Vec3 _origin, _direction;
    float _reach;
};

class HullShape final : public Shape {
public:
    explicit HullShape(const btConvexHullComputer& hull) : _hull(&hull.vertices[0].x(), hull.vertices.size()) {
        _hull.setMargin(ShapeMargin);
        // The cached bounds include the margin, so they must be computed again after it changes.
        _hull.recalcLocalAabb();
        for (int face = 0; face < hull.faces.size(); ++face) AddFace(hull, hull.edges[hull.faces[face]]);
    }

    btCollisionShape& Geometry() override { return _hull; }

    std::optional<ShapeHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const override {
        TriangleRay ray(origin, direction, maxDistance);
        for (const auto& [a, b, c] : _triangles) ray.Test(a, b, c);
        return ray.Nearest;
    }

private:
    void AddFace(const btConvexHullComputer& hull, const btConvexHullComputer::Edge& first) {
        const auto corner = [&](int index) { return FromBullet(hull.vertices[index]); };
        const int hub = first.getSourceVertex();
        // Fans the face out from its first corner and keeps its winding, which TriangleRay needs
        // to tell the front. A face 0-1-2-3 gives (0,1,2) and (0,2,3); the edge that returns to
        // the hub ends the loop.
        for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != hub; edge = edge->getNextEdgeOfFace())
            _triangles.push_back({corner(hub), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
    }

    btConvexHullShape _hull;
    std::vector<std::array<Vec3, 3>> _triangles;
};

class TriangleShape final : public Shape {
public:
    explicit TriangleShape(std::unique_ptr<btTriangleMesh> triangles)
        : _triangles(std::move(triangles)), _tree(_triangles.get(), false) {}

    btCollisionShape& Geometry() override { return _tree; }

    std::optional<ShapeHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const override {
        TriangleRay ray(origin, direction, maxDistance);
        _tree.performRaycast(&ray, ToBullet(origin), ToBullet(origin + direction * maxDistance));
        return ray.Nearest;
    }

private:
    // Bullet's tree keeps a bare pointer to these triangles, so they must be declared first: built
    // before the tree and destroyed after it.
    std::unique_ptr<btTriangleMesh> _triangles;
    mutable btBvhTriangleMeshShape _tree;
};

class HeightFieldShape final : public Shape {
public:
    HeightFieldShape(const TerrainData& terrain, float lowest, float highest)
        : _heights(terrain.Heights),
          _field(terrain.HeightmapResolution, terrain.HeightmapResolution, _heights.data(), lowest, highest, 1, false) {
        // A row of n samples spans n - 1 cells. Heights are stored as fractions of the terrain's
        // height, hence the full size as the y scale.
        const Vec3 cell = terrain.Size / float(terrain.HeightmapResolution - 1);
        _field.setLocalScaling(ToBullet(cell.WithY(terrain.Size.y)));
        _stride = CellsPerStride * Math::Min(cell.x, cell.z);
        // Bullet centres the field on its bounds.
        Offset.setOrigin(ToBullet(Scale(terrain.Size, {1.f, lowest + highest, 1.f}) * 0.5f));
        _bounds = BoundsOf(_field, btTransform::getIdentity()).Grown(ShapeMargin).ToBounds();
    }

    btCollisionShape& Geometry() override { return _field; }

    std::optional<ShapeHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const override {
        const std::optional<float> entry = _bounds.Raycast({origin, direction});
        if (!entry) return {};
        // An origin within the bounds starts at 0. No path through the bounds is longer than their
        // diagonal, which also limits the walk when the maximum distance is huge.
        const float start = Math::Max(*entry, 0.f), length = Math::Min(maxDistance - start, _bounds.Size().Length());
        TriangleRay ray(origin, direction, maxDistance);
        // One box around a long slanted ray would take in much of the field, so the ray is walked
        // in short pieces, each with a small box.
        for (float done = 0.f; done <= length; done += _stride) {
            const float from = start + done, to = start + Math::Min(done + _stride, length);
            const Aabb near =
                Aabb::Around(ToBullet(origin + direction * from), ToBullet(origin + direction * to)).Grown(ShapeMargin);
            _field.processAllTriangles(&ray, near.Min, near.Max);
            // A box also yields triangles that the ray meets beyond its piece. With pieces ending
            // at 8 and 16, a hit at 9 found in the first must wait, since the second may hold one
            // at 8.5.
            if (ray.Nearest && ray.Nearest->Distance <= to) break;
        }
        return ray.Nearest;
    }

private:
    static constexpr float CellsPerStride = 4.f;

    // A copy that must outlive the field and precede it here, as Bullet reads the samples through
    // a pointer.
    std::vector<float> _heights;
    btHeightfieldTerrainShape _field;
    Bounds _bounds;
    float _stride;
};

} // namespace

std::unique_ptr<Shape> Shape::Hull(const Mesh& mesh, Vec3 scale) {
    std::vector<Vec3> points;
    points.reserve(mesh.Vertices().size());
    for (const Vec3 vertex : mesh.Vertices())
        if (IsFinite(vertex)) points.push_back(Scale(vertex, scale));
    if (points.empty()) return nullptr;

    btConvexHullComputer hull;
    hull.compute(&points[0].x, sizeof(Vec3), int(points.size()), 0.f, 0.f);
    // Fewer than three corners make a point or a segment, which has no face.
    return hull.vertices.size() < 3 ? nullptr : std::make_unique<HullShape>(hull);
}

std::unique_ptr<Shape> Shape::Triangles(const Mesh& mesh, Vec3 scale) {
    const std::vector<int> indices = mesh.Triangles();
    // An odd number of negative factors turns triangles inside out, so two corners are swapped to
    // keep the front outside. A scale of (-1,1,1) needs this, (-1,-1,1) does not.
    const bool mirrored = scale.x * scale.y * scale.z < 0.f;
    const auto isVertex = [&](int index) { return index >= 0 && index < mesh.VertexCount(); };
    const auto corner = [&](size_t at) { return Scale(mesh.Vertices()[size_t(indices[at])], scale); };

    auto triangles = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (!std::all_of(&indices[i], &indices[i] + 3, isVertex)) continue;
        const Vec3 a = corner(i), b = corner(mirrored ? i + 2 : i + 1), c = corner(mirrored ? i + 1 : i + 2);
        // One infinite or NaN corner spoils the sum, so a single check covers all three.
        if (!IsFinite(a + b + c) || Cross(b - a, c - a) == Vec3::Zero) continue;
        triangles->addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
    }
    return triangles->getNumTriangles() == 0 ? nullptr : std::make_unique<TriangleShape>(std::move(triangles));
}

std::unique_ptr<Shape> Shape::HeightField(const TerrainData& terrain) {
    // A single bad height rejects the whole terrain, because the extremes set the field's bounds.
    const bool finite = std::ranges::all_of(terrain.Heights, [](float height) { return std::isfinite(height); });
    if (!terrain.HasHeights() || !finite) return nullptr;
    const auto [lowest, highest] = std::ranges::minmax(terrain.Heights);
    return std::make_unique<HeightFieldShape>(terrain, lowest, highest);
}
