/*
 * Builds a figure as one skinned mesh over a hierarchy of bone objects, both derived from the
 * Joints table. BuildBody makes skin and bones; BuildFigure then adds an animator with the shared
 * gaits, while BuildRider sets a fixed pose by hand. Bone names and nesting must stay in step with
 * PathOf, since the clips find their bones by those paths.
 */
#include "world/figures/Figure.h"

#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "world/figures/Skeleton.h"
#include "world/kit/ModelKit.h"

using namespace Skeleton;

namespace {

constexpr Color Gear = Color::Hex(0x2E3138); ///< Gloves, boots and belt.

/// Around the bone's joint.
void AddShapes(MeshBuilder& mesh, Bone bone, const FigureLook& look) {
    // The builder keeps its tint between calls, so without this a bone would start in the last
    // colour of the one before.
    mesh.Tint(look.Suit);
    switch (bone) {
    case Hips:
        mesh.BevelBox({0, -0.01f, 0}, {0.38f, 0.2f, 0.25f}, 0.05f);
        mesh.Tint(Gear).BevelBox({0, 0.09f, 0}, {0.39f, 0.06f, 0.26f}, 0.02f);
        break;
    case Chest:
        mesh.BevelBox({0, 0.22f, 0}, {0.44f, 0.44f, 0.28f}, 0.07f);
        mesh.Tint(Palette::White).Box({-0.08f, 0.22f, 0}, {0.06f, 0.3f, 0.286f});
        break;
    case Head:
        mesh.Tint(Gear).Cylinder({0, -0.02f, 0}, {0, 0.06f, 0}, 0.09f, 8);
        mesh.Tint(look.Helmet).Sphere({0, 0.19f, 0}, 0.19f);
        mesh.Tint(Palette::Glass).Ellipsoid({0, 0.19f, 0.08f}, {0.15f, 0.085f, 0.13f}, 8);
        break;
    case LeftArm:
    case RightArm: mesh.Sphere({}, 0.09f, 6).Cone({}, {0, -0.27f, 0}, 0.075f, 0.065f, 6); break;
    case LeftForearm:
    case RightForearm:
        mesh.Sphere({}, 0.068f, 6).Cone({}, {0, -0.22f, 0}, 0.065f, 0.055f, 6);
        mesh.Tint(Gear).Sphere({0, -0.27f, 0}, 0.072f, 6);
        break;
    case LeftThigh:
    case RightThigh: mesh.Cone({}, {0, -0.38f, 0}, 0.105f, 0.085f, 6); break;
    // The shins. The boot's sole is at -0.39 - 0.07 = -0.46, which is the height of the shin's
    // joint, so it rests exactly on the ground.
    default:
        mesh.Sphere({}, 0.088f, 6).Cone({}, {0, -0.34f, 0}, 0.085f, 0.07f, 6);
        mesh.Tint(Gear).BevelBox({0, -0.39f, 0.04f}, {0.15f, 0.14f, 0.28f}, 0.035f);
    }
}

std::shared_ptr<Mesh> BuildSkin(const FigureLook& look) {
    MeshBuilder builder;
    std::vector<BoneWeight> weights;
    std::shared_ptr<Mesh> mesh;
    for (int bone = 0; bone < BoneCount; ++bone) {
        AddShapes(builder.Place(Joints[size_t(bone)].Position), Bone(bone), look);
        mesh = builder.Build("Figure");
        // The builder accumulates, so each mesh holds the shapes of all bones so far, and resize
        // gives just the new vertices the current bone. If the hips end at 100 vertices and the
        // chest at 180, entries 100 to 179 get bone 1. The last mesh is the complete one.
        weights.resize(size_t(mesh->VertexCount()), BoneWeight{.Bones = {bone}});
    }
    mesh->BoneWeights = std::move(weights);
    // Joints have no rotation at rest, so the inverse of a rest pose is a plain shift back.
    for (const Skeleton::Joint& joint : Joints) mesh->BindPoses.push_back(Mat4::Translate(-joint.Position));
    return mesh;
}

std::vector<Ref<Transform>> BuildBones(SceneObject& root) {
    std::vector<Ref<Transform>> bones;
    for (const Skeleton::Joint& joint : Joints) {
        const bool isFirst = bones.empty();
        // Needs parents to precede their children in Joints. The hips, being their own parent,
        // hang from root instead.
        Transform& bone = (isFirst ? root : bones[joint.Parent]->Object()).CreateChild(joint.Name).GetTransform();
        bone.SetLocalPosition(joint.Position - (isFirst ? Vec3::Zero : Joints[joint.Parent].Position));
        bones.push_back(&bone);
    }
    return bones;
}

SkinnedMeshRenderer& BuildBody(SceneObject& root, const FigureLook& look) {
    SkinnedMeshRenderer& skin = root.CreateChild("Skin").AddComponent<SkinnedMeshRenderer>();
    skin.SharedMesh = BuildSkin(look);
    skin.SetSharedMaterial(Materials::Matte());
    skin.Bones = BuildBones(root);
    skin.RootBone = skin.Bones[Hips];
    return skin;
}

} // namespace

Animator& BuildFigure(SceneObject& root, const FigureLook& look) {
    BuildBody(root, look);
    Animator& animator = root.AddComponent<Animator>();
    animator.Controller = Gaits();
    return animator;
}

void BuildRider(SceneObject& root, const FigureLook& look) {
    // In the order of Bone. Angles add up along the chain: the head ends at 12 + 32 - 36 = 8
    // degrees and looks ahead, the shins at 12 - 74 + 108 = 46 before the thighs' sideways turn.
    constexpr Vec3 Angles[BoneCount] = {{12, 0, 0},  {32, 0, 0},    {-36, 0, 0}, {-72, 0, -6}, {-38, 0, 0}, {-72, 0, 6},
                                        {-38, 0, 0}, {-74, -20, 0}, {108, 0, 0}, {-74, 20, 0}, {108, 0, 0}};
    const std::vector<Ref<Transform>>& bones = BuildBody(root, look).Bones;
    for (size_t bone = 0; bone < bones.size(); ++bone) bones[bone]->SetLocalEulerAngles(Angles[bone]);
    // Replaces the rest height of 0.88 that BuildBones has set.
    bones[Hips]->SetLocalPosition({});
}
