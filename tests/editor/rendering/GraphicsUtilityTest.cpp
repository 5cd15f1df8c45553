/*
 * Checks the meshes, the screen scale and the command buffer wrapper that overlays are drawn with.
 * The mesh tests compare vertex and index counts and look for values that are not finite. The
 * wrapper test follows one buffer from recording to disposal.
 */
#include "editor/rendering/GraphicsUtility.h"

#include "editor/rendering/VireCommandBuffer.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Quorvex::Vircom {
namespace {

using OverlayMeshes = EngineTest;

TEST_F(OverlayMeshes, TheScreenScaleIsTheLengthOfNinetyPixels) {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    for (bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vec3 point{1, 2, 10};
        // Stepping up by the returned length must move the projected point by 90 pixels in both
        // projections.
        const Vec3 above = point + Vec3::Up * GraphicsUtility::GetScreenScale(point, camera);
        EXPECT_NEAR(camera.WorldToScreenPoint(above).y - camera.WorldToScreenPoint(point).y, 90.f, 0.01f);
    }
}

TEST_F(OverlayMeshes, EachHasItsVerticesAndIndicesAndNoPointCountGivesNaN) {
    using namespace GraphicsUtility;
    // A cube has 4 vertices for each of its 6 faces, so that each face has its own normals. A
    // filled circle of n points has n + 2 vertices and 3n indices, a wire circle n + 1 and 2n. A
    // count of 0 or -1 leaves no indices, and dividing by it must not put NaN into a vertex.
    const std::tuple<std::shared_ptr<Mesh>, int, size_t> cases[] = {
        {CreateCube(Color::Red, {}, 1), 24, 36},
        {CreateCone(Color::Red, 1), 37, 72},
        {CreateQuad(), 4, 6},
        {CreateWireCubeMesh(), 8, 24},
        {CreateCircle(1, 4), 6, 12},
        {CreateCircle(1, 0), 2, 0},
        {CreateWireCircle(1, 4), 5, 8},
        {CreateWireCircle(1, -1), 1, 0},
        {CreateWireCylinder(1, 2, 4, 0, FullTurn), 8, 8},
        {CreateWireCylinder(1, 2, 0, 0, FullTurn), 0, 0},
    };
    for (const auto& [mesh, vertices, indices] : cases) {
        EXPECT_EQ(mesh->VertexCount(), vertices);
        EXPECT_EQ(mesh->Indices().size(), indices);
        for (Vec3 vertex : mesh->Vertices()) EXPECT_TRUE(IsFinite(vertex));
    }
    const auto cube = CreateCube(Color::Red, {}, 1);
    // The cube is centred on the origin, so a positive dot product means that the normal points
    // outwards.
    for (int i = 0; i < cube->VertexCount(); ++i) EXPECT_GT(Dot(cube->Normals()[i], cube->Vertices()[i]), 0.f);
}

TEST_F(OverlayMeshes, ABillboardMeshHasAQuadForEachIndexedPoint) {
    const std::vector<Vec3> points{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    Mesh mesh;
    // Each listed point gets four vertices at its own position, in the order of the list: vertices
    // 0 to 3 are points[2] and 4 to 7 are points[0].
    GraphicsUtility::CreatePointBillboardMesh(points, std::vector{2, 0}, {}, mesh);
    EXPECT_THAT(mesh.Indices(), testing::ElementsAre(0, 1, 3, 2, 4, 5, 7, 6));
    EXPECT_EQ(mesh.Vertices()[3], points[2]);
    EXPECT_EQ(mesh.Vertices()[4], points[0]);
    // 16384 points with four vertices each make 65536, where the mesh has to be using 32-bit
    // indices.
    GraphicsUtility::CreatePointBillboardMesh(points, std::vector<int>(16384), {}, mesh);
    EXPECT_EQ(mesh.IndexFormat, IndexFormat::UInt32);
}

TEST_F(OverlayMeshes, AWrapperPassesDrawsOnUntilItIsDisposed) {
    VireCommandBuffer wrapper;
    // Holding the buffer keeps it alive, so it can still be inspected after the wrapper is
    // disposed.
    const std::shared_ptr<CommandBuffer> buffer = wrapper.WrappedCommandBuffer();
    EXPECT_EQ(wrapper.Name(), "VireCommandBuffer");
    wrapper.ClearRenderTarget(true, true, Color::Black, 1.f, 0);
    wrapper.SetWireframe(true);
    wrapper.DrawMesh(GraphicsUtility::CreateQuad(), {}, Material::Default());
    // The draw is the one entry here; clearing and the wireframe switch add none.
    EXPECT_EQ(buffer->Commands().size(), 1u);
    wrapper.Dispose();
    // Disposing twice must do no harm, and a draw after that is dropped.
    wrapper.Dispose();
    wrapper.DrawMesh(GraphicsUtility::CreateQuad(), {}, Material::Default());
    EXPECT_TRUE(buffer->Commands().empty());
}

} // namespace
} // namespace Quorvex::Vircom
