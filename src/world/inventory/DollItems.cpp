/*
 * Builds a crash doll that is two things in one: a standing body with a single solid box, and
 * below it a figure whose bones are bodies joined into a ragdoll, with its physics switched off at
 * first. BuildFigure has to come first, as it makes the bones. The Limbs table then gives its
 * bones a mass, a capsule and, except for the hips, a joint. SwitchPhysics comes last, when the
 * ragdoll's lists are full.
 */
#include "content/activators/Doll.h"
#include "content/activators/Ragdoll.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "world/figures/Figure.h"
#include "world/figures/Skeleton.h"
#include "world/inventory/Inventory.h"
#include "world/inventory/ItemKit.h"
#include "world/kit/Palette.h"

using namespace ItemKit;
using Code::Logic::Ragdoll;

namespace {

/// A bone as a body. Its capsule hangs along the bone's y axis; bends are about x, and positive ones swing a hanging
/// limb backwards.
struct Limb {
    Skeleton::Bone Bone;
    float Kilograms;
    // Middle is measured from the bone's origin along y: the thigh's -0.2 with a length of 0.38
    // spans -0.01 to -0.39.
    float Middle, Length, Radius;           ///< Metres.
    float LowBend, HighBend, Twist, Spread; ///< Degrees.
};

/// In the order that the ragdoll expects.
constexpr Limb Limbs[Ragdoll::LimbCount] = {
    {Skeleton::Hips, 14.f, 0.f, 0.3f, 0.15f},
    {Skeleton::LeftThigh, 8.f, -0.2f, 0.38f, 0.09f, -80.f, 25.f, 20.f, 35.f},
    {Skeleton::LeftShin, 5.f, -0.22f, 0.44f, 0.08f, 0.f, 110.f, 0.f, 0.f},
    {Skeleton::RightThigh, 8.f, -0.2f, 0.38f, 0.09f, -80.f, 25.f, 20.f, 35.f},
    {Skeleton::RightShin, 5.f, -0.22f, 0.44f, 0.08f, 0.f, 110.f, 0.f, 0.f},
    {Skeleton::Chest, 18.f, 0.22f, 0.44f, 0.16f, -20.f, 40.f, 25.f, 20.f},
    {Skeleton::LeftArm, 3.f, -0.13f, 0.3f, 0.07f, -120.f, 50.f, 30.f, 70.f},
    {Skeleton::LeftForearm, 2.5f, -0.17f, 0.34f, 0.06f, -120.f, 0.f, 0.f, 0.f},
    {Skeleton::Head, 5.f, 0.19f, 0.36f, 0.18f, -30.f, 40.f, 45.f, 25.f},
    {Skeleton::RightArm, 3.f, -0.13f, 0.3f, 0.07f, -120.f, 50.f, 30.f, 70.f},
    {Skeleton::RightForearm, 2.5f, -0.17f, 0.34f, 0.06f, -120.f, 0.f, 0.f, 0.f},
};

SceneObject& BoneOf(const Ragdoll& ragdoll, Skeleton::Bone bone) {
    return ragdoll.GetTransform().Find(Skeleton::PathOf(bone))->Object();
}

void AddJoint(const Ragdoll& ragdoll, const Limb& limb) {
    constexpr float frictionPerKilogram = 0.25f; ///< N·m.
    auto& joint = BoneOf(ragdoll, limb.Bone).AddComponent<RagdollJoint>();
    // The parent's body must exist by now, so in Limbs a parent stands before its children.
    joint.SetConnectedBody(BoneOf(ragdoll, Skeleton::Joints[limb.Bone].Parent).GetComponent<RigidBody>());
    // The limb bends about the joint's twist axis. The twist limits therefore take the bend, and
    // the limb's own twist goes to the first swing. A shin's 0 to 110 lets a knee fold backwards
    // only.
    joint.LowTwistLimit = limb.LowBend;
    joint.HighTwistLimit = limb.HighBend;
    joint.Swing1Limit = limb.Twist;
    joint.Swing2Limit = limb.Spread;
    joint.Friction = frictionPerKilogram * limb.Kilograms;
}

void AddLimb(Ragdoll& ragdoll, const Limb& limb) {
    // More than such thin limbs really have. At 50 steps a second that keeps the joints closed, and keeps a figure that
    // leans on its joints' limits from creeping over the ground.
    constexpr float inertiaPerKilogram = 0.08f, angularDrag = 3.f;
    SceneObject& bone = BoneOf(ragdoll, limb.Bone);
    auto& body = bone.AddComponent<RigidBody>();
    body.SetMass(limb.Kilograms);
    body.SetInertiaTensor(Vec3::One * (inertiaPerKilogram * limb.Kilograms));
    body.SetAngularDrag(angularDrag);

    auto& capsule = bone.AddComponent<CapsuleCollider>();
    capsule.SetCenter(Vec3::Up * limb.Middle);
    capsule.SetHeight(limb.Length);
    capsule.SetRadius(limb.Radius);

    // The three lists grow together, so one index means the same limb in each.
    ragdoll._rigidbodies.push_back(&body);
    ragdoll._colliders.push_back(&capsule);
    ragdoll._constantForces.push_back(&bone.AddComponent<ConstantForce>());
    // The hips are the root of the chain. They get no joint, which is why their row leaves the
    // limits at zero.
    if (limb.Bone != Skeleton::Hips) AddJoint(ragdoll, limb);
}

std::shared_ptr<AnimatorController> StandingStill() {
    auto controller = std::make_shared<AnimatorController>();
    // Takes only the first of the gaits, in a controller of its own, so the one from Gaits keeps
    // its states.
    controller->States = {Skeleton::Gaits()->States.front()};
    return controller;
}

Ragdoll& BuildRagdoll(SceneObject& figure) {
    auto& ragdoll = figure.AddComponent<Ragdoll>();
    ragdoll._animator = &BuildFigure(figure, {.Suit = Palette::HazardYellow, .Helmet = Palette::Orange});
    ragdoll._animator->Controller = StandingStill();
    ragdoll._animator->Speed = 0.f;
    ragdoll._hips = &BoneOf(ragdoll, Skeleton::Hips).GetTransform();
    for (const Limb& limb : Limbs) AddLimb(ragdoll, limb);
    ragdoll.SwitchPhysics(false);
    return ragdoll;
}

void BuildDoll(SceneObject& root) {
    constexpr Vec3 size{0.8f, FigureHeight, 0.5f}, middle = Vec3::Up * (FigureHeight / 2.f);
    // The limbs' masses add up to the same 74, so the doll weighs as much standing as fallen.
    constexpr float kilograms = 74.f;
    auto& doll = MakePlaceable<Doll>(root, size);
    MakeSelectable<InteractableInventoryObject>(root);

    doll._rigidbody = &root.AddComponent<RigidBody>();
    doll._rigidbody->SetMass(kilograms);
    doll._rigidbody->SetConstraints(BodyConstraints::FreezeRotation);
    // Kinematic, it stays where it is put; the frozen rotation counts only once this is lifted,
    // and then keeps the doll upright.
    doll._rigidbody->SetIsKinematic(true);
    doll._collider = &AddBox(root, middle, size);
    // A fallen figure has left its doll. This stays around its hips, for remove mode to aim at.
    AddBox(root, middle, Vec3::One * 0.9f).SetIsTrigger(true);

    doll._ragdoll = &BuildRagdoll(root.CreateChild("Figure"));
    doll._ragdollBody = &doll._ragdoll->GetTransform();
    // Kept here because a figure that has left the doll can no longer tell where it belongs.
    doll._ragdollBodyParent = &root.GetTransform();
}

} // namespace

InventoryItems DollItems() { return {{"crash_doll", BuildDoll}}; }
