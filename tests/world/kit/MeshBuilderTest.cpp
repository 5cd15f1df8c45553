/*
 * Checks the builder's solids by comparing the signed volume of each mesh with the value geometry
 * predicts.
 */
#include "world/kit/MeshBuilder.h"

#include <gtest/gtest.h>

namespace {

/// Positive only when the faces close the solid and face outwards.
float Volume(const MeshBuilder& builder) {
    const auto mesh = builder.Build();
    const std::vector<int> triangles = mesh->Triangles();
    // Shifting the corners leaves a closed solid's volume unchanged, but keeps the origin off the
    // faces of shapes built there. Otherwise a missing face through the origin would add nothing
    // and go unnoticed.
    const auto corner = [&](size_t i) { return mesh->Vertices()[triangles[i]] + Vec3{1.f, 2.f, 3.f}; };
    float volume = 0.f;
    for (size_t i = 0; i < triangles.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6.f;
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsHoweverTheyAreGiven) {
    const MeshBuilder::Ring ell{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    EXPECT_NEAR(Volume(MeshBuilder().Box({}, {1, 2, 3})), 6.f, 1e-3f);
    // Half of the 6 a full box holds; the mirroring x scale would turn the sign negative if the
    // winding were not corrected.
    EXPECT_NEAR(Volume(MeshBuilder().Place({}, {10, 20, 30}, {-1, 1, 1}).Wedge({}, {1, 2, 3})), 3.f, 1e-3f);
    // Edges total 4 * (1 + 2 + 3) = 24, and each loses a 0.05 * 0.05 / 2 section, about 0.03 in
    // all.
    EXPECT_NEAR(Volume(MeshBuilder().BevelBox({}, {1, 2, 3}, 0.05f)), 5.97f, 0.01f);
    EXPECT_NEAR(Volume(MeshBuilder().Extrude(ell, Vec3::Forward)), 3.f, 1e-3f);
    EXPECT_NEAR(Volume(MeshBuilder().Extrude(ell, Vec3::Back)), 3.f, 1e-3f);
    EXPECT_NEAR(Volume(MeshBuilder().Cone({}, {0, -3, 0}, 1.f, 0.f, 48)), Math::Pi, 0.02f);
    EXPECT_NEAR(Volume(MeshBuilder().Sphere({}, 1.f, 48)), 4.f / 3.f * Math::Pi, 0.05f);
    EXPECT_GT(Volume(MeshBuilder().Torus({}, Vec3::Right, 1.f, 0.4f)), 0.5f);
}

} // namespace
