/*
 * Builds the meshes and materials that all handles share, and keeps track of the one component
 * that holds them. Initialize notes the settings it builds with, then makes the materials and the
 * meshes. What passes through Own or OwnMaterial is recorded in m_built, and Cleanup destroys
 * exactly that. ApplySettings runs the two in turn, and OnFrame calls it when a setting that is
 * baked into the shapes has changed.
 */
#include "editor/handles/appearance/RuntimeHandlesComponent.h"

#include <numeric>

#include <fmt/core.h>

#include "editor/core/reflection/EngineHelpers.h"
#include "editor/core/root/IVire.h"
#include "editor/core/services/IOC.h"
#include "editor/handles/appearance/AxisLabels.h"
#include "editor/rendering/GraphicsUtility.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

namespace {

// In handle units.
constexpr float AxisLineLength = 0.95f;
constexpr float SnapSquareSize = 0.2f;
constexpr float CubeSize = 0.1f;
constexpr float ScreenCircleRadius = 1.1f;
constexpr float GizmoConeGap = 0.1f;

constexpr int CirclePoints = 64;

struct PlacedMesh {
    std::shared_ptr<Mesh> Source;
    Vec3 Position;
    Quat Rotation;
};

// Merges the placed parts into one new mesh and leaves the sources as they are. The sources should
// carry one colour per vertex, since colours are simply appended alongside the vertices.
std::shared_ptr<Mesh> Combine(const std::vector<PlacedMesh>& parts) {
    std::vector<Vec3> vertices;
    std::vector<Color32> colors;
    std::vector<int> triangles;
    for (const PlacedMesh& part : parts) {
        // Must come before the part's vertices are appended, because the count so far is the
        // offset. After a first part of 10 vertices, index 3 of the second becomes 13.
        for (int index : part.Source->Triangles()) triangles.push_back(int(vertices.size()) + index);
        for (Vec3 vertex : part.Source->Vertices()) vertices.push_back(part.Position + part.Rotation * vertex);
        colors.insert(colors.end(), part.Source->Colors().begin(), part.Source->Colors().end());
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

/// A cone of the orientation gizmo, on the side that `rotation` turns +y to, with its tip towards the centre.
PlacedMesh GizmoCone(Color32 color, Quat rotation) {
    return {GraphicsUtility::CreateCone(color.ToColor(), 1.f), rotation * Vec3::Up * GizmoConeGap,
            rotation * Quat::AngleAxis(180.f, Vec3::Right)};
}

std::shared_ptr<Mesh> CreateSceneGizmoHalfAxis(Color32 color, Quat rotation) {
    return Combine({GizmoCone(color, rotation)});
}

// The half turn about X sends +y to -y, so the second cone sits at -0.1 on the axis when the first
// sits at 0.1.
std::shared_ptr<Mesh> CreateSceneGizmoAxis(Color32 axisColor, Color32 altColor, Quat rotation) {
    return Combine(
        {GizmoCone(axisColor, rotation), GizmoCone(altColor, rotation * Quat::AngleAxis(180.f, Vec3::Right))});
}

/// The unit squares of the XY, XZ and YZ planes, as three submeshes.
std::shared_ptr<Mesh> CreatePlanes(MeshTopology topology) {
    // Each row walks around its square, so that neighbours in the row share an edge. The first
    // visits (0, 0, 0), (0, 1, 0), (1, 1, 0) and (1, 0, 0).
    static constexpr int Corners[AxisCount][4] = {{0, 2, 4, 1}, {0, 1, 5, 3}, {0, 3, 6, 2}};
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}});
    for (int plane = 0; plane < AxisCount; ++plane) {
        const auto [a, b, c, d] = Corners[plane];
        const bool filled = topology == MeshTopology::Quads;
        // An outline needs each edge as a pair, so four corners become eight indices, with the
        // last pair closing the loop.
        mesh->SetIndices(filled ? std::vector{a, b, c, d} : std::vector{a, b, b, c, c, d, d, a}, topology, plane);
    }
    return mesh;
}

} // namespace

DEFINE_TYPE(RuntimeHandlesComponent) {
    // One step ahead of the hit tester's -89, so a changed scale is rebuilt before that frame's
    // hit test.
    type.Order(-90);
    FIELDS(m_colors, m_handleScale, m_selectionMargin, m_selectionMarginPixels, m_invertZAxis,
           m_positionHandleArrowOnly, m_sceneGizmoScale);
}

void RuntimeHandlesComponent::InitializeIfRequired(Ref<RuntimeHandlesComponent>& appearance) {
    if (appearance) return;
    // Searching before creating lets a component that is already in the scene, with its own
    // settings, become the shared one.
    if (!s_instance) s_instance = EngineObjectExt::FindAnyObjectByType<RuntimeHandlesComponent>();
    if (!s_instance) {
        const Ref<IVire> editor = IOC::Resolve<IVire>();
        SceneObject& object = SceneObject::Create("RuntimeHandlesComponent", &editor->Root());
        s_instance = &object.AddComponent<RuntimeHandlesComponent>();
    }
    appearance = s_instance;
}

float RuntimeHandlesComponent::GetScreenScale(Vec3 position, const Camera& camera) {
    return GraphicsUtility::GetScreenScale(position, camera);
}

void RuntimeHandlesComponent::OnCreate() { Initialize(); }

void RuntimeHandlesComponent::OnFrame() {
    // Both values are baked into what was built. Initialize copies them to the old fields, so one
    // change leads to one rebuild.
    if (m_handleScale != m_oldHandleScale || m_invertZAxis != m_oldInvertZAxis) ApplySettings();
}

void RuntimeHandlesComponent::OnDestroy() {
    // The destruction of some other instance must not clear the shared reference.
    if (s_instance == this) s_instance = nullptr;
    Cleanup();
}

// The order matters: Initialize adds to the same list that Cleanup empties, so building first
// would destroy the new assets too. Meshes and materials fetched before this call are destroyed
// even if somebody still holds their pointers.
void RuntimeHandlesComponent::ApplySettings() {
    Cleanup();
    Initialize();
}

void RuntimeHandlesComponent::Initialize() {
    m_oldHandleScale = m_handleScale;
    m_oldInvertZAxis = m_invertZAxis;
    BuildMaterials();
    BuildMoveMeshes();
    BuildRotateAndScaleMeshes();
    BuildSceneGizmoMeshes();
}

void RuntimeHandlesComponent::Cleanup() {
    // The mesh and material members still point to the destroyed assets until Initialize assigns
    // them again.
    for (const auto& asset : m_built) asset->Destroy();
    m_built.clear();
}

// Hands the same pointer back, so that a mesh can be recorded and assigned in one expression.
std::shared_ptr<Mesh> RuntimeHandlesComponent::Own(MeshPtr mesh) {
    m_built.push_back(mesh);
    return mesh;
}

std::shared_ptr<Material> RuntimeHandlesComponent::OwnMaterial(std::string_view shader) {
    MaterialPtr material = Material::Create(shader);
    m_built.push_back(material);
    return material;
}

// Cones are made along +y, and this turns them to the handle's axis, including a Z axis that
// points backwards.
Quat RuntimeHandlesComponent::UpToAxis(int axis) const { return Quat::FromTo(Vec3::Up, AxisDirection(axis)); }

void RuntimeHandlesComponent::BuildMaterials() {
    const auto lines = [this](std::string_view shader) {
        MaterialPtr material = OwnMaterial(shader);
        material->SetFloat("_Scale", m_handleScale);
        return material;
    };
    const auto shapes = [this](Color color) {
        MaterialPtr material = OwnMaterial("Quorvex/Gripworks/Shape");
        material->SetMainColor(color);
        material->SetInt("_ZTest", int(CompareFunction::LessEqual));
        material->SetInt("_ZWrite", 1);
        return material;
    };
    m_linesMaterial = lines("Quorvex/Vircom/LineBillboard");
    m_linesClipMaterial = lines("Quorvex/Gripworks/LineBillboardClip");
    m_linesClipUsingClipPlaneMaterial = OwnMaterial("Quorvex/Gripworks/VertexColorClipUsingClipPlane");
    m_linesBillboardMaterial = lines("Quorvex/Gripworks/LineBillboard");
    m_shapesMaterialZTest = shapes(Color::White);
    m_shapesMaterialZTestOffset = shapes(Color::White);
    m_shapesMaterialZTestOffset->SetFloat("_OFactors", -1.f);
    m_shapesMaterialZTestOffset->SetFloat("_OUnits", -1.f);
    for (int axis = 0; axis < AxisCount; ++axis) {
        // One material for each axis, so that a change to one leaves the other two alone.
        m_gizmoAxisMaterials[axis] = shapes(Color::White.WithAlpha(0.f));
        m_labelMaterials[axis] = OwnMaterial("Quorvex/Vircom/Billboard");
        // The texture comes from the shared resources and is not recorded in m_built, so a rebuild
        // leaves it alive.
        m_labelMaterials[axis]->SetMainTexture(AxisLabel(axis));
    }
    m_unlitColorMaterial = OwnMaterial("Hidden/Vircom/UnlitColor");
}

// The arrows and the snap square have the handle scale baked into their vertices, while the axis
// lines and the plane squares are built in plain units. Whoever draws them has to apply the scale
// to the latter only.
void RuntimeHandlesComponent::BuildMoveMeshes() {
    std::vector<Vec3> lineEnds;
    std::vector<PlacedMesh> plainArrows;
    Axes = Own(std::make_shared<Mesh>());
    for (int axis = 0; axis < AxisCount; ++axis) {
        const auto arrow = [&](Color32 color) {
            return PlacedMesh{GraphicsUtility::CreateCone(color.ToColor(), m_handleScale),
                              AxisDirection(axis) * m_handleScale, UpToAxis(axis)};
        };
        plainArrows.push_back(arrow(m_colors->AxisColor(axis)));
        // The order is that of ShapeLooks: plain, selected, disabled.
        AxisArrows[axis] = {Own(Combine({plainArrows.back()})), Own(Combine({arrow(m_colors->SelectionColor)})),
                            Own(Combine({arrow(m_colors->DisabledColor)}))};
        lineEnds.insert(lineEnds.end(), {Vec3::Zero, AxisDirection(axis) * AxisLineLength});
        // Each axis adds two line ends and has a submesh of its own, so the Z axis uses vertices 4
        // and 5 in submesh 2.
        Axes->SetIndices({2 * axis, 2 * axis + 1}, MeshTopology::Lines, axis);
    }
    Axes->SetVertices(std::move(lineEnds));
    Arrows = Own(Combine(plainArrows));
    Quad = Own(GraphicsUtility::CreateWireQuad(SnapSquareSize * m_handleScale, SnapSquareSize * m_handleScale));
    Quads = Own(CreatePlanes(MeshTopology::Quads));
    WireQuads = Own(CreatePlanes(MeshTopology::Lines));
}

void RuntimeHandlesComponent::BuildRotateAndScaleMeshes() {
    const auto cube = [this](Color32 color) {
        return Own(GraphicsUtility::CreateCube(color.ToColor(), {}, m_handleScale, CubeSize, CubeSize, CubeSize));
    };
    CubeUniform = {cube(m_colors->AltColor), cube(m_colors->SelectionColor), cube(m_colors->DisabledColor)};
    // The selected and disabled cubes look the same on every axis, so they are borrowed from
    // CubeUniform, which must be built first. They are recorded once and so destroyed once.
    for (int axis = 0; axis < AxisCount; ++axis)
        AxisCubes[axis] = {cube(m_colors->AxisColor(axis)), CubeUniform.Selected, CubeUniform.Disabled};
    WireCircle = Own(GraphicsUtility::CreateWireCircle(innerRadius, CirclePoints));
    WireCircle11 = Own(GraphicsUtility::CreateWireCircle(ScreenCircleRadius, CirclePoints));
}

void RuntimeHandlesComponent::BuildSceneGizmoMeshes() {
    SceneGizmoSelectedAxis =
        Own(CreateSceneGizmoHalfAxis(m_colors->SelectionColor, Quat::AngleAxis(90.f, Vec3::Right)));
    // The cone on the side of the axis direction carries the axis's colour, and the opposite one
    // the neutral colour.
    for (int axis = 0; axis < AxisCount; ++axis)
        SceneGizmoAxes[axis] = Own(CreateSceneGizmoAxis(m_colors->AxisColor(axis), m_colors->AltColor, UpToAxis(axis)));
    SceneGizmoCube = Own(GraphicsUtility::CreateCube(m_colors->AltColor.ToColor(), {}, 1.f));
    SceneGizmoSelectedCube = Own(GraphicsUtility::CreateCube(m_colors->SelectionColor.ToColor(), {}, 1.f));
    SceneGizmoQuad = Own(GraphicsUtility::CreateQuad());
}

// Lays the lines in the XZ plane around the origin, two for each step. With a spacing of 0.5 and a
// count of 4, half is 2, the reach is 1 and four steps give 16 vertices. An odd count is rounded
// down, and a count below 2 gives an empty mesh.
std::shared_ptr<Mesh> RuntimeHandlesComponent::CreateGridMesh(Color color, float spacing, int linesCount) {
    const int half = linesCount / 2;
    const float reach = spacing * float(half);
    std::vector<Vec3> vertices;
    for (int line = -half; line < half; ++line) {
        const float offset = spacing * float(line);
        vertices.insert(vertices.end(),
                        {{offset, 0, -reach}, {offset, 0, reach}, {-reach, 0, offset}, {reach, 0, offset}});
    }
    std::vector<int> indices(vertices.size());
    // No vertex is shared between lines, so index i is vertex i and each pair makes one line.
    std::iota(indices.begin(), indices.end(), 0);

    auto mesh = std::make_shared<Mesh>();
    mesh->Name = fmt::format("Grid {}", spacing);
    // Has to precede the next call, which moves the vertices away and with them the size needed
    // here.
    mesh->SetColors(std::vector<Color32>(vertices.size(), color));
    mesh->SetVertices(std::move(vertices));
    mesh->SetIndices(std::move(indices), MeshTopology::Lines);
    return mesh;
}

// A unit square around the origin, as two triangles that share the diagonal from corner 0 to
// corner 2. Each texture coordinate is the corner's position plus 0.5.
std::shared_ptr<Mesh> RuntimeHandlesComponent::CreateRawImageMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = "Quad";
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    return mesh;
}

} // namespace Quorvex::Gripworks
