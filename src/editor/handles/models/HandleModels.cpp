/*
 * Builds the handle models in code, with their objects, meshes, bones and materials, and registers
 * them as resource templates when first asked for. The position and scale models are rigged: a
 * Skeleton hands out joints while the mesh is put together, and Rig then turns the recorded rest
 * positions into bones and bind poses, so every joint must be set before Rig is called. The
 * rotation model consists of unrigged rings and discs. The labels of the rect tool are made here
 * as well.
 */
#include "editor/handles/models/HandleModels.h"

#include "editor/handles/models/BillboardFacingCamera.h"
#include "editor/handles/models/RigMeshBuilder.h"
#include "editor/handles/move/PositionHandleModel.h"
#include "editor/handles/rect/RectTool.h"
#include "editor/handles/rotate/RotationHandleModel.h"
#include "editor/handles/scale/ScaleHandleModel.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/WorldText.h"

namespace Quorvex::Gripworks::HandleModels {
namespace {

using Joint = RigMeshBuilder::Joint;
using Materials = std::vector<std::shared_ptr<Material>>;

// The rigs rest at their default sizes, and are posed to these slimmer ones.
constexpr float ShaftRadius = 0.018f;
constexpr float ArrowRadius = 0.085f, ArrowLength = 0.25f, QuadLength = 0.28f;
constexpr float CubeRadius = 0.075f;
constexpr float TubeRadius = 0.016f;
constexpr float OutlineShare = 0.6f; ///< Of a shaft's thickness.
constexpr Color LabelColor = Color::Hex(0x161d29);
constexpr int DrawnSegments = 64, PickedSegments = 24;

enum class Facing { Fixed, Camera };

// Creates a separate material for each slot, so that a property set on one does not show on the
// others.
Materials CreateMaterials(int count, Facing facing = Facing::Fixed) {
    Materials materials;
    for (int i = 0; i < count; ++i) {
        materials.push_back(Material::Create("Quorvex/Gripworks/Shape"));
        materials.back()->SetKeyword("FACES_CAMERA", facing == Facing::Camera);
    }
    return materials;
}

/// The rest positions of an armature's bones, by their index among its children.
class Skeleton {
public:
    explicit Skeleton(int boneCount) : _positions(size_t(boneCount)) {}

    // Records the position and returns the joint that ties vertices to this bone. Repeated calls
    // for one bone must agree, since the last position wins; an index outside the skeleton throws.
    Joint Rest(int bone, Vec3 position) { return {_positions.at(size_t(bone)) = position, bone}; }

    /// Gives the object its bones and the mesh that they bend, and returns the armature.
    Transform& Rig(SceneObject& object, const RigMeshBuilder& mesh, Materials materials) const {
        // Turns a bone's z axis to the armature's y axis. The same rotation must go into the pose
        // and the bind pose below.
        const Quat zUp = Quat::AngleAxis(-90.f, Vec3::Right);
        SceneObject& armature = object.CreateChild("Armature");
        auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
        std::vector<Mat4> bindPoses;
        for (Vec3 position : _positions) {
            Transform& bone = armature.CreateChild("Bone " + std::to_string(bindPoses.size())).GetTransform();
            bone.SetLocalPose(position, zUp);
            renderer.Bones.emplace_back(&bone);
            // The inverse of the rest pose, so that the two cancel out and an unmoved bone leaves
            // the mesh as it was built. Bones and bind poses are filled in step, because they are
            // matched by index.
            bindPoses.push_back(Mat4::TRS(position, zUp).Inverse());
        }
        renderer.SharedMesh = mesh.Build(std::move(bindPoses));
        renderer.SharedMaterials = std::move(materials);
        renderer.CastShadows = false;
        return armature.GetTransform();
    }

private:
    std::vector<Vec3> _positions;
};

// Adds a shaft from the centre to the arrow's base and a cone from there to the tip. Called once
// per axis, it sets the shared centre bone each time to the same position.
void AddArrow(RigMeshBuilder& mesh, Skeleton& bones, int axis, PositionHandleModel::AxisSlots slots) {
    using Model = PositionHandleModel;
    const Joint center = bones.Rest(Model::CenterBone, Vec3::Zero);
    const Joint tip = bones.Rest(Model::TipBones + axis, UnitVector(axis) * Model::DefaultLength);
    const Joint base =
        bones.Rest(Model::ArrowBaseBones + axis, tip.Position - UnitVector(axis) * Model::DefaultArrowLength);
    mesh.Tube(slots.Shaft, center, base, Model::DefaultRadius, Model::DefaultRadius);
    // The wide end lies at the base but is bound to the tip's bone, so the whole head follows the
    // tip without stretching. The end radius of 0 makes it a cone.
    mesh.Tube(slots.Arrow, {base.Position, tip.Bone}, tip, Model::DefaultArrowRadius, 0.f);
}

// Adds the quad perpendicular to the given axis, on the side chosen by the signs. Neighbouring
// quads share an edge bone, and must therefore be given the same signs.
void AddPlaneQuad(RigMeshBuilder& mesh, Skeleton& bones, int normal, Vec3 signs, PositionHandleModel::AxisSlots slots) {
    using Model = PositionHandleModel;
    const auto edge = [&](int axis) {
        return bones.Rest(Model::QuadEdgeBones + axis, UnitVector(axis) * (signs[axis] * Model::DefaultQuadLength));
    };
    // For normal 2 the edges lie on axes 0 and 1. With signs (1, -1, 1) and a quad length q they
    // are (q, 0, 0) and (0, -q, 0), and the corner is (q, -q, 0).
    const Joint first = edge((normal + 1) % AxisCount), second = edge((normal + 2) % AxisCount);
    const Joint corner = bones.Rest(Model::QuadCornerBones + normal, first.Position + second.Position);
    const float radius = Model::DefaultRadius * OutlineShare;
    // Only the two outer sides get an outline; the other two run along the axes.
    mesh.Tube(slots.Outline, first, corner, radius, radius).Tube(slots.Outline, second, corner, radius, radius);
    // The points go round the quad in order, starting at the centre; swapping two neighbours would
    // make its sides cross.
    mesh.Polygon(slots.Fill, {{Vec3::Zero, Model::CenterBone}, first, corner, second});
}

void AddSnapSquare(PositionHandleModel& model) {
    // Bone 0 comes before the corner bones, hence the 1 added to the count and to each index.
    Skeleton bones(1 + int(std::size(PositionHandleModel::SquareCorners)));
    const auto corner = [&](int index) {
        return bones.Rest(1 + index,
                          PositionHandleModel::SquareCorners[index] * (PositionHandleModel::DefaultQuadLength / 2));
    };
    const float radius = PositionHandleModel::DefaultRadius * OutlineShare;
    RigMeshBuilder mesh;
    // Corners 0 and 1 lie opposite, so each is joined to both of the others.
    for (int from : {0, 1})
        for (int to : {2, 3}) mesh.Tube(0, corner(from), corner(to), radius, radius);
    // The square hangs under the snapping arrows, so that object must exist before this function
    // runs.
    model.m_screenSpaceQuad = &model.m_vertexSnappingModeArrows->CreateChild("Snap square");
    model.m_ssQuadArmature = &bones.Rig(*model.m_screenSpaceQuad, mesh, CreateMaterials(1, Facing::Camera));
}

// Builds one arrow model for each set of signs, because the side on which the quads lie is part of
// the mesh.
void BuildPosition(SceneObject& root) {
    auto& model = root.AddComponent<PositionHandleModel>();
    model.Radius = ShaftRadius;
    model.ArrowRadius = ArrowRadius;
    model.ArrowLength = ArrowLength;
    model.QuadLength = QuadLength;
    model.m_normalModeArrows = &root.CreateChild("Arrows");
    model.m_vertexSnappingModeArrows = &root.CreateChild("Snapping arrows");

    // Takes the last axis's fill as the highest slot in use. The list holds shared pointers, so
    // all the arrow models draw with the same materials.
    const Materials materials = CreateMaterials(model.m_matIndices.back().Fill + 1);
    for (const auto& slots : model.m_matIndices) materials[slots.Fill]->SetFloat("_ZWrite", 0.f);
    for (const Vec3& signs : PositionHandleModel::m_defaultSigns) {
        // True for the last set of signs only. With nine sets, say, it is the pass that starts
        // with eight models finished. That model goes under the snapping arrows and has no plane
        // quads.
        const bool forSnapping = model.m_models.size() + 1 == std::size(PositionHandleModel::m_defaultSigns);
        Skeleton bones(PositionHandleModel::BoneCount);
        RigMeshBuilder mesh;
        for (int axis = 0; axis < AxisCount; ++axis) {
            AddArrow(mesh, bones, axis, model.m_matIndices[axis]);
            if (!forSnapping) AddPlaneQuad(mesh, bones, axis, signs, model.m_matIndices[axis]);
        }
        SceneObject& parent = *(forSnapping ? model.m_vertexSnappingModeArrows : model.m_normalModeArrows);
        SceneObject& arrows = parent.CreateChild("Model " + std::to_string(model.m_models.size()));
        // Armatures and models are added in the same pass, so an index refers to the same arrows
        // in both lists. Slots gets the full material count because the snapping mesh has nothing
        // in the outline and fill slots.
        model.m_armatures.emplace_back(&bones.Rig(arrows, mesh.Slots(int(materials.size())), materials));
        model.m_models.emplace_back(&arrows);
    }
    AddSnapSquare(model);
}

// Adds a child with a plain mesh and returns its filter. The material list needs one entry for
// each slot that the mesh uses.
MeshFilter* AddPart(SceneObject& root, const char* name, const RigMeshBuilder& mesh, Materials materials) {
    auto& renderer = MeshRenderer::AddTo(root.CreateChild(name), mesh.Build(), nullptr);
    renderer.SharedMaterials = std::move(materials);
    renderer.CastShadows = false;
    return renderer.GetComponent<MeshFilter>();
}

// The inner circle comes first, since its clear disc hides the far halves of the rings by depth.
void BuildRotation(SceneObject& root) {
    auto& model = root.AddComponent<RotationHandleModel>();
    model.m_minorRadius = TubeRadius;
    const RigMeshBuilder circle = RigMeshBuilder().Ring(0, Vec3::Forward, DrawnSegments);
    // Built from a copy, so that the outer circles keep the bare ring. The disc goes into slot 1,
    // which is why the inner circles take two materials.
    const RigMeshBuilder filled = RigMeshBuilder(circle).Disc(1, DrawnSegments);
    model.m_innerCircle = AddPart(root, "Inner circle", filled, CreateMaterials(2, Facing::Camera));
    model.m_outerCircle = AddPart(root, "Outer circle", circle, CreateMaterials(1, Facing::Camera));
    model.m_innerCircleVR = AddPart(root, "Inner circle VR", filled, CreateMaterials(2));
    model.m_outerCircleVR = AddPart(root, "Outer circle VR", circle, CreateMaterials(1));
    // The VR circles use materials without the camera-facing keyword, so this component has to
    // turn the objects themselves.
    model.m_innerCircleVR->Object().AddComponent<BillboardFacingCamera>();
    model.m_outerCircleVR->Object().AddComponent<BillboardFacingCamera>();

    RigMeshBuilder rings;
    // One slot per axis, so that each ring has its own material within a single mesh.
    for (int axis = 0; axis < AxisCount; ++axis) rings.Ring(axis, UnitVector(axis), DrawnSegments);
    model.m_xyz = AddPart(root, "Rings", rings, CreateMaterials(AxisCount));
    // These two meshes are kept without a renderer and have 24 segments in place of the 64 that
    // are drawn.
    model.m_axisColliderMesh = RigMeshBuilder().Ring(0, Vec3::Forward, PickedSegments).Build();
    model.m_ssMesh = RigMeshBuilder().Disc(1, PickedSegments).Build();
}

// Builds a single rig with a cube in the centre and, for each axis, a shaft and a cube at its tip.
void BuildScale(SceneObject& root) {
    using Model = ScaleHandleModel;
    auto& model = root.AddComponent<Model>();
    model.m_radius = ShaftRadius;
    model.m_arrowRadius = CubeRadius;

    Skeleton bones(Model::BoneCount);
    RigMeshBuilder mesh;
    mesh.Cube(model.m_xyzMatIndex, bones.Rest(Model::CenterBone, Vec3::Zero), Model::DefaultArrowRadius);
    for (int axis = 0; axis < AxisCount; ++axis) {
        // The inset shortens the shaft by a cube radius at both ends, so that it runs between the
        // cubes and not into them. With a length of 1 and a radius of 0.1 it would reach from 0.1
        // to 0.9.
        const Vec3 tip = UnitVector(axis) * Model::DefaultLength, inset = UnitVector(axis) * Model::DefaultArrowRadius;
        mesh.Tube(model.m_matIndices[axis].Shaft, bones.Rest(Model::ShaftStartBones + axis, inset),
                  bones.Rest(Model::ShaftEndBones + axis, tip - inset), Model::DefaultRadius, Model::DefaultRadius);
        mesh.Cube(model.m_matIndices[axis].Cube, bones.Rest(Model::CubeBones + axis, tip), Model::DefaultArrowRadius);
    }
    model.m_model = &root.CreateChild("Model").GetTransform();
    // Relies on the centre cube's slot being the highest, as the material count is derived from
    // it.
    model.m_armature = &bones.Rig(model.m_model->Object(), mesh, CreateMaterials(model.m_xyzMatIndex + 1));
}

// Registers the builder only if the path has no template yet, so later calls reuse the first one.
// Each path must therefore stay tied to one builder.
BaseHandleModel* Load(const char* path, void (*build)(SceneObject&)) {
    if (!Resources::LoadTemplate(path)) Resources::RegisterTemplate(path, build);
    return Resources::LoadTemplate<BaseHandleModel>(path);
}

} // namespace

BaseHandleModel* Position() { return Load("Gripworks/PositionHandleModel", BuildPosition); }

BaseHandleModel* Rotation() { return Load("Gripworks/RotationHandleModel", BuildRotation); }

BaseHandleModel* Scale() { return Load("Gripworks/ScaleHandleModel", BuildScale); }

// Meant to run once per tool: a second call would add two more children and redirect the tool's
// pointers to them, leaving the first pair in the scene.
void AddLabels(RectTool& tool) {
    const auto addLabel = [&](const char* name) {
        auto& label = tool.Object().CreateChild(name).AddComponent<WorldText>();
        label.Bold = true;
        label.Color = LabelColor;
        label.AlwaysOnTop = true;
        label.Alignment = Alignment::LowerCenter;
        return &label;
    };
    tool.m_txtSize1 = addLabel("Size 1");
    tool.m_txtSize2 = addLabel("Size 2");
}

} // namespace Quorvex::Gripworks::HandleModels
