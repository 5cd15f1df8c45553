/*
 * Turns outlines and sections into flat-shaded triangles and gathers them in vertex and index
 * lists for a mesh. Lofts break down into quads and polygons, which end in AddFace, where the
 * current placement, tint and slot are applied; Append writes to the same lists directly. Tint,
 * Slot and Place therefore have to come before the shapes they are meant for. The order of corners
 * decides which side is seen, so signed areas and volumes are used to find it.
 */
#include "world/kit/MeshBuilder.h"

#include <algorithm>
#include <numeric>

namespace {

/// Twice the area, along the side from which the corners run clockwise.
Vec3 AreaVector(const MeshBuilder::Ring& corners) {
    // Adds up a fan of triangles from the first corner. Parts of the fan outside a concave outline
    // get the opposite sign and cancel; fewer than three corners leave the sum at zero.
    Vec3 sum;
    for (size_t i = 1; i + 1 < corners.size(); ++i) sum += Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    return sum;
}

Vec2 ProjectedUv(Vec3 position, Vec3 normal) {
    const Vec3 size = Abs(normal);
    if (size.y >= size.x && size.y >= size.z) return position.XZ();
    return {size.x > size.z ? position.z : position.x, position.y};
}

/// Clips ears, so the outline need not be convex.
std::vector<int> Triangulate(const MeshBuilder::Ring& corners) {
    const Vec3 normal = AreaVector(corners);
    const auto turn = [&](int a, int b, int c) {
        return Dot(Cross(corners[size_t(b)] - corners[size_t(a)], corners[size_t(c)] - corners[size_t(a)]), normal);
    };
    std::vector<int> left(corners.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // `misses` counts the corners passed over since the last cut. Once it reaches the number of
    // corners left, the one at hand is cut regardless, so the loop ends, with n - 2 triangles for
    // n corners.
    for (size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const int a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        // A point on an edge counts as inside. A square is cut into 3, 0, 1 and then 3, 1, 2.
        const auto isInside = [&](int p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0.f && turn(b, c, p) >= 0.f && turn(c, a, p) >= 0.f;
        };
        const bool isEar = turn(a, b, c) > 0.f && std::ranges::none_of(left, isInside);
        // An outline that crosses itself has no ear left, and is closed anyhow.
        if (!isEar && misses++ < left.size()) {
            ++at;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + long(at));
        misses = 0;
    }
    return triangles;
}

Vec3 Middle(const MeshBuilder::Ring& ring) {
    return std::accumulate(ring.begin(), ring.end(), Vec3{}) / float(ring.size());
}

/// Whether the skin of the sections, as `Loft` winds it, faces outwards: then it encloses a positive volume.
bool FacesOutwards(const std::vector<MeshBuilder::Ring>& sections) {
    // With the origin in the middle of the first section, a flat first end adds nothing and can be
    // left out. The sum is six times the volume: a unit box gets 2 from the far end and 1 from
    // each of its four sides. Both ends count as closed, even for an open loft.
    const Vec3 origin = Middle(sections.front());
    float volume = Dot(AreaVector(sections.back()), Middle(sections.back()) - origin);
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        const MeshBuilder::Ring &from = sections[i], &to = sections[i + 1];
        for (size_t j = 0; j < from.size(); ++j) {
            const size_t next = (j + 1) % from.size();
            const MeshBuilder::Ring quad{from[j], from[next], to.at(next), to.at(j)};
            volume += Dot(AreaVector(quad), Middle(quad) - origin);
        }
    }
    return volume >= 0.f;
}

MeshBuilder::Ring Reversed(MeshBuilder::Ring ring) {
    std::ranges::reverse(ring);
    return ring;
}

} // namespace

MeshBuilder& MeshBuilder::Tint(Color color) {
    _tint = color;
    return *this;
}

MeshBuilder& MeshBuilder::Slot(int subMesh) {
    _slot = subMesh;
    // The lists only grow, so going back to a lower slot keeps the faces of the higher ones.
    _triangles.resize(std::max(_triangles.size(), size_t(subMesh) + 1));
    return *this;
}

MeshBuilder& MeshBuilder::Place(const Mat4& matrix) {
    _placement = matrix;
    _mirrored = matrix.Determinant() < 0.f;
    return *this;
}

MeshBuilder& MeshBuilder::Place(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    return Place(Mat4::TRS(position, Quat::Euler(eulerDegrees), scale));
}

void MeshBuilder::AddFace(Ring corners, const std::vector<int>& triangles) {
    constexpr float SmallestArea = 1e-9f;
    for (Vec3& corner : corners) corner = _placement.MultiplyPoint(corner);
    const Vec3 area = AreaVector(corners);
    // Faces that shrink to a line or a point end here, so Loft can cap the tip of a cone without a
    // check of its own.
    if (area.Length() < SmallestArea) return;
    // Mirrored corners give an area vector that points inwards, hence the negative length.
    const Vec3 normal = area / (_mirrored ? -area.Length() : area.Length());

    const int first = int(_positions.size());
    for (Vec3 corner : corners) {
        _positions.push_back(corner);
        _normals.push_back(normal);
        _colors.push_back(_tint);
        _uvs.push_back(ProjectedUv(corner, normal));
    }
    // Read backwards, 0 1 2 0 2 3 becomes 3 2 0 2 1 0: the same triangles, wound the other way.
    for (size_t i = 0; i < triangles.size(); ++i)
        _triangles[size_t(_slot)].push_back(first + triangles[_mirrored ? triangles.size() - 1 - i : i]);
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    AddFace({a, b, c}, {0, 1, 2});
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Here b repeats a neighbour and is left out; below, the same goes for d. The quads at a
    // sphere's poles become triangles this way.
    if (Nearly(a, b) || Nearly(b, c)) return Triangle(a, c, d);
    if (Nearly(c, d) || Nearly(d, a)) return Triangle(a, b, c);
    AddFace({a, b, c, d}, {0, 1, 2, 0, 2, 3});
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Ring& corners) {
    AddFace(corners, Triangulate(corners));
    return *this;
}

MeshBuilder& MeshBuilder::Patch(Vec3 center, Vec2 size) {
    const Vec3 x = Vec3::Right * (size.x * 0.5f), z = Vec3::Forward * (size.y * 0.5f);
    return Quad(center - x - z, center - x + z, center + x + z, center + x - z);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& sections, Ends ends) {
    if (sections.size() < 2 || sections.front().size() < 3) return *this;
    std::vector<Ring> rings = sections;
    // Reversing the order of the sections flips the winding of the sides and swaps the ends, while
    // the rings keep their own direction.
    if (!FacesOutwards(rings)) std::ranges::reverse(rings);

    for (size_t i = 0; i + 1 < rings.size(); ++i)
        for (size_t j = 0; j < rings[i].size(); ++j) {
            const size_t next = (j + 1) % rings[i].size();
            Quad(rings[i][j], rings[i][next], rings[i + 1].at(next), rings[i + 1].at(j));
        }
    // The rings now face along the run of the sections, so the first has to be turned round to
    // face out.
    if (ends == Ends::Capped) Polygon(Reversed(rings.front())).Polygon(rings.back());
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(const Ring& outline, Vec3 offset) {
    Ring moved = outline;
    for (Vec3& corner : moved) corner += offset;
    return Loft({outline, moved});
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    // The inverse transpose keeps normals at right angles to their faces under uneven scale. It
    // also carries them through a mirror, so they need no change of sign as in AddFace.
    const Mat4 normalMatrix = _placement.Inverse().Transposed();
    const int first = int(_positions.size());
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
        _positions.push_back(_placement.MultiplyPoint(mesh.Vertices()[i]));
        _normals.push_back(i < mesh.Normals().size() ? normalMatrix.MultiplyVector(mesh.Normals()[i]).Normalized()
                                                     : Vec3::Up);
        _colors.push_back(i < mesh.Colors().size() ? mesh.Colors()[i].ToColor() * _tint : _tint);
        _uvs.push_back(ProjectedUv(_positions.back(), _normals.back()));
    }
    std::vector<int> triangles = mesh.Triangles();
    if (_mirrored) std::ranges::reverse(triangles);
    for (int index : triangles) _triangles[size_t(_slot)].push_back(first + index);
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = std::move(name);
    mesh->SetVertices(_positions);
    mesh->SetNormals(_normals);
    mesh->SetColors(_colors);
    mesh->SetUvs(_uvs);
    for (size_t slot = 0; slot < _triangles.size(); ++slot) mesh->SetTriangles(_triangles[slot], int(slot));
    return mesh;
}
