/*
 * Builds the basic meshes from two operations: Face adds a flat square, and Revolve turns a
 * profile about the y axis. Both append vertices and triangles to one Shape, so calls can be
 * chained before Build copies the lists into a mesh. SharedShape registers the result with
 * Resources under the shape's name. As the meshes are shared, code that wants to edit one should
 * clone it.
 */
#include "engine/render/Primitives.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Resources.h"

namespace {

constexpr int Sides = 20;
constexpr int QuarterSteps = 6;
constexpr float Radius = 0.5f;

/// A point of a profile that is turned about the y axis; x is the distance from the axis.
struct ProfilePoint {
    Vec2 Position, Normal;
};

class Shape {
public:
    Shape& Face(Vec3 center, Vec3 normal, Vec3 up, float size) {
        // The normal and up must be at right angles and of length 1, or the square is skewed or
        // collapses. For a normal of -z and up of +y, right is +x.
        const Vec3 right = Cross(normal, up);
        // This order runs clockwise as seen from the front, which makes the face a front face.
        for (Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
            AddVertex(center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * size, normal, uv);
        const int first = int(_positions.size()) - 4;
        AddQuad(first, first + 1, first + 2, first + 3);
        return *this;
    }

    /// The profile runs from the bottom up.
    Shape& Revolve(const std::vector<ProfilePoint>& profile) {
        const int rows = int(profile.size());
        // The first column is repeated at the end, giving 21 columns for 20 sides. The seam needs
        // vertices with u at both 0 and 1, or the last side would squeeze the whole texture in
        // backwards.
        for (int side = 0; side <= Sides; ++side) {
            const float turn = float(side) / Sides;
            const Vec3 out{std::cos(turn * 2.f * Math::Pi), 0.f, std::sin(turn * 2.f * Math::Pi)};
            for (int row = 0; row < rows; ++row) {
                const auto [position, normal] = profile[size_t(row)];
                const int here = int(_positions.size());
                AddVertex((out * position.x).WithY(position.y), (out * normal.x).WithY(normal.y),
                          {turn, float(row) / float(rows - 1)});
                // Joins this vertex to the row below and the column before. With two rows, the
                // first quad is made at vertex 3 and has corners 0, 1, 3, 2.
                if (side > 0 && row > 0) AddQuad(here - rows - 1, here - rows, here, here - 1);
            }
        }
        return *this;
    }

    std::shared_ptr<Mesh> Build(std::string name) const {
        auto mesh = std::make_shared<Mesh>();
        mesh->Name = std::move(name);
        mesh->SetVertices(_positions);
        mesh->SetNormals(_normals);
        mesh->SetUvs(_uvs);
        mesh->SetTriangles(_triangles);
        return mesh;
    }

private:
    void AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
        _positions.push_back(position);
        _normals.push_back(normal);
        _uvs.push_back(uv);
    }
    void AddQuad(int a, int b, int c, int d) { _triangles.insert(_triangles.end(), {a, b, c, a, c, d}); }

    std::vector<Vec3> _positions, _normals;
    std::vector<Vec2> _uvs;
    std::vector<int> _triangles;
};

/// Two quarter circles, `gap` apart.
std::vector<ProfilePoint> RoundProfile(float gap) {
    std::vector<ProfilePoint> profile;
    for (int half : {0, 1})
        for (int step = half == 1 && gap == 0.f ? 1 : 0; step <= QuarterSteps; ++step) {
            // The lower half runs from -90 to 0 degrees and the upper from 0 to 90, in steps of
            // 15.
            const float angle = (float(half - 1) + float(step) / QuarterSteps) * Math::Pi / 2.f;
            const Vec2 normal{std::cos(angle), std::sin(angle)};
            // A gap of 1 moves the halves to y = -0.5 and 0.5; with the radius of 0.5 at either
            // end the capsule is 2 high.
            profile.push_back({normal * Radius + Vec2{0.f, (float(half) - 0.5f) * gap}, normal});
        }
    return profile;
}

template <class Factory> std::shared_ptr<Mesh> SharedShape(const std::string& name, Factory factory) {
    return Resources::Shared("Engine/Meshes/" + name, [&] { return factory().Build(name); });
}

} // namespace

std::shared_ptr<Mesh> Primitives::Cube() {
    return SharedShape("Cube", [] {
        Shape shape;
        // Six faces with their own four vertices give 24, so the edges stay sharp. The top and
        // bottom use forward as their up, since up itself would be parallel to the normal.
        for (Vec3 normal : {Vec3::Right, Vec3::Left, Vec3::Up, Vec3::Down, Vec3::Forward, Vec3::Back})
            shape.Face(normal * 0.5f, normal, normal.y == 0.f ? Vec3::Up : Vec3::Forward, 1.f);
        return shape;
    });
}

std::shared_ptr<Mesh> Primitives::Sphere() {
    return SharedShape("Sphere", [] { return Shape().Revolve(RoundProfile(0.f)); });
}

std::shared_ptr<Mesh> Primitives::Cylinder() {
    return SharedShape("Cylinder", [] {
        // Turned in three parts, so that the rims have separate vertices for the flat ends and the
        // round side, each with its own normal.
        return Shape()
            .Revolve({{{0.f, -1.f}, -Vec2::Up}, {{Radius, -1.f}, -Vec2::Up}})
            .Revolve({{{Radius, -1.f}, Vec2::Right}, {{Radius, 1.f}, Vec2::Right}})
            .Revolve({{{Radius, 1.f}, Vec2::Up}, {{0.f, 1.f}, Vec2::Up}});
    });
}

std::shared_ptr<Mesh> Primitives::Capsule() {
    return SharedShape("Capsule", [] { return Shape().Revolve(RoundProfile(1.f)); });
}

std::shared_ptr<Mesh> Primitives::Quad() {
    return SharedShape("Quad", [] { return Shape().Face({}, Vec3::Back, Vec3::Up, 1.f); });
}

std::shared_ptr<Mesh> Primitives::Plane() {
    return SharedShape("Plane", [] { return Shape().Face({}, Vec3::Up, Vec3::Forward, 10.f); });
}
