/*
 * Builds the props of the rescue game: each public function fills a root object with one mesh or
 * several parts, colliders, behaviours and an editor exposure with bounds of its own. Origins lie
 * at ground level, so walkable tops are at y = 0 and props can be placed by the height of their
 * island. The ferry and its buttons move by small animator controllers made of Glide states, which
 * are driven by the parameters Forward and Push. Trigger boxes mark where a character counts as
 * aboard, on a button or in the goal.
 */
#include "world/rescue/RescueProps.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/demo/rescue/BlocklingCharacter.h"
#include "editor/demo/rescue/BlocklingUserControl.h"
#include "editor/demo/rescue/GameCharacter.h"
#include "editor/demo/rescue/GameFerry.h"
#include "editor/demo/rescue/GameFerryBehavior.h"
#include "editor/demo/rescue/GameFerryButton.h"
#include "editor/demo/rescue/GameGoal.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Easing.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "world/effects/Effects.h"
#include "world/figures/Figure.h"
#include "world/kit/ColliderKit.h"
#include "world/kit/ModelKit.h"

using namespace Quorvex::Blockling;
using namespace Quorvex::Vircom;

namespace RescueProps {

namespace {

constexpr float DeckSize = 4.f, DeckThickness = 0.5f; ///< Metres.
// The deck of a 13 metre line travels 8.9 metres, so it averages about 2.2 metres a second and is
// fastest halfway.
constexpr float CrossingSeconds = 4.f;
constexpr Color Gold = Color::Hex(0xFFD75E);

/// It is picked by the colliders that it has anyway.
void Expose(SceneObject& root, Bounds bounds) {
    auto& exposed = root.AddComponent<ExposeToEditor>();
    exposed.BoundsType = BoundsType::Custom;
    exposed.CustomBounds = bounds;
    exposed.AddColliders = false;
}

/// A state in which one transform glides between two local positions.
AnimatorState Glide(std::string name, std::string path, Vec3 from, Vec3 to, float seconds = 1.f) {
    // This counts the steps between keys, so there are 49 keys and both end positions are met
    // exactly. Over a crossing of 4 seconds that makes 12 steps a second.
    constexpr int Keys = 48;
    auto clip = std::make_shared<AnimationClip>();
    clip->Length = seconds;
    // A clip that doesn't loop holds its last position instead of jumping back to the first.
    clip->Loop = false;
    AnimationTrack& track = clip->Tracks.emplace_back(AnimationTrack{std::move(path)});
    for (int key = 0; key <= Keys; ++key)
        track.Positions.push_back(Lerp(from, to, Eased(Ease::InOutSine, float(key) / Keys)));
    return {std::move(name), {{clip}}};
}

// Four states form a ring. Forward is looked at only while the ferry waits at a bank: if it
// changes in mid-crossing, the ferry still completes the trip and then turns round.
std::shared_ptr<AnimatorController> FerryRoute(Vec3 near, Vec3 far) {
    constexpr float Arrived = 1.f;
    auto route = std::make_shared<AnimatorController>();
    route->States = {Glide("IdleBackward", "", near, near), Glide("MoveForward", "", near, far, CrossingSeconds),
                     Glide("IdleForward", "", far, far), Glide("MoveBackward", "", far, near, CrossingSeconds)};
    route->Transitions = {{"IdleBackward", "MoveForward", {{"Forward", true}}},
                          {"MoveForward", "IdleForward", {}, 0.f, Arrived},
                          {"IdleForward", "MoveBackward", {{"Forward", false}}},
                          {"MoveBackward", "IdleBackward", {}, 0.f, Arrived}};
    return route;
}

void AddFerry(SceneObject& line, float span) {
    constexpr float Clearance = 0.05f;
    // The origin of the line is the near bank's edge. With a span of 13 the deck's middle goes
    // from 2.05 to 10.95, which leaves 5 centimetres to the bank at either end.
    const Vec3 near{0.f, 0.f, DeckSize / 2 + Clearance}, far = near.WithZ(span - near.z);
    const Bounds deck = Bounds::FromSize({0.f, -DeckThickness / 2, 0.f}, {DeckSize, DeckThickness, DeckSize});
    MeshBuilder mesh;
    // Slot 0 takes the first material of the list below and slot 1 the second, so the two side
    // beams get the hazard pattern.
    mesh.Tint(Palette::Steel).BevelBox(deck.Center, deck.Size(), 0.08f).Slot(1).Tint(Color::White);
    // The beams rise 0.1 above the deck and stick out 0.03 at the sides, so their faces don't
    // coincide with the deck's.
    for (float side : {-1.f, 1.f}) mesh.Box({side * (DeckSize / 2 - 0.12f), -0.2f, 0.f}, {0.3f, 0.6f, DeckSize - 0.1f});

    SceneObject& ferry =
        ModelKit::AddPart(line, "Ferry", mesh.Build(), {Materials::Matte(), Materials::Hazard()}, near);
    // Animation moves the ferry, so forces and the weight of riders must not.
    ferry.AddComponent<RigidBody>().SetIsKinematic(true);
    ColliderKit::AddBox(ferry, deck);
    // The zone for riders ends 0.5 short of the deck at either end. Somebody at the brink of the
    // bank, with a radius of 0.35, doesn't reach it yet.
    ColliderKit::AddBox(ferry, Bounds::FromSize({0.f, 1.f, 0.f}, {DeckSize, 2.f, DeckSize - 1.f})).SetIsTrigger(true);
    Animator& animator = ferry.AddComponent<Animator>();
    animator.Controller = FerryRoute(near, far);
    // The deck then moves in step with the physics, as do the bodies that stand on it.
    animator.AnimatePhysics = true;
    ferry.AddComponent<GameFerry>();
    ferry.AddComponent<GameFerryBehavior>();
}

void AddFerryButton(SceneObject& line, std::string name, Vec3 position) {
    constexpr float PushSeconds = 0.12f;
    // The cap's top goes from 0.18 when raised to 0.06 when pressed, still above the rim's 0.04.
    // Its foot lies at least 0.08 below the ground, so no gap opens under it.
    constexpr Vec3 Raised{0.f, 0.12f, 0.f};
    const auto rim = MeshBuilder().Cone({}, {0.f, 0.04f, 0.f}, 1.05f, 1.f, 16).Build();
    SceneObject& button = ModelKit::AddPart(line, std::move(name), rim, {Materials::Hazard()}, position);
    const auto cap = MeshBuilder().Tint(Palette::Red).Cylinder({0.f, -0.2f, 0.f}, {0.f, 0.06f, 0.f}, 0.75f, 16).Build();
    // The name Cap is also the path in the Glide states below, so the two must agree.
    ModelKit::AddPart(button, "Cap", cap, {Materials::Paint()}, Raised);
    ColliderKit::AddBox(button, Bounds::FromSize({0.f, 0.5f, 0.f}, {1.3f, 1.f, 1.3f})).SetIsTrigger(true);

    auto travel = std::make_shared<AnimatorController>();
    // Either state holds one fixed position. The visible movement is the blend of 0.12 seconds
    // between them.
    travel->States = {Glide("Up", "Cap", Raised, Raised), Glide("Down", "Cap", {}, {})};
    travel->Transitions = {{"Up", "Down", {{"Push", true}}, PushSeconds},
                           {"Down", "Up", {{"Push", false}}, PushSeconds}};
    button.AddComponent<Animator>().Controller = travel;
    button.AddComponent<GameFerryButton>();
}

/// A chequered lawn, by which the player can judge speed and distance.
void AddMownSquares(MeshBuilder& mesh, Vec2 size) {
    constexpr float Square = 2.f, Verge = 0.1f, Lift = 0.01f;
    // A lawn of 12 by 10 gets 6 by 5 squares. The cells are then stretched to fill it inside the
    // verge, here to about 1.97 by 1.96, and even a tiny lawn keeps one cell.
    const int columns = Math::Max(1, Math::RoundToInt(size.x / Square)),
              rows = Math::Max(1, Math::RoundToInt(size.y / Square));
    const Vec2 cell{(size.x - 2 * Verge) / float(columns), (size.y - 2 * Verge) / float(rows)};
    mesh.Tint(Palette::Grass.Shaded(1.07f));
    for (int row = 0; row < rows; ++row)
        for (int column = row % 2; column < columns; column += 2)
            mesh.Patch({cell.x * float(2 * column + 1 - columns) / 2, Lift, cell.y * float(2 * row + 1 - rows) / 2},
                       cell);
}

} // namespace

void BuildIsland(SceneObject& root, Vec2 size) {
    const Bounds slab = Bounds::FromSize({0.f, -0.5f, 0.f}, {size.x, 1.f, size.y});
    // The shorter side sets how far the rock hangs down: 12 by 10 gives 5.5, so its tip is at
    // -6.5.
    const float depth = 0.55f * Math::Min(size.x, size.y);
    MeshBuilder mesh;
    mesh.Tint(Palette::Grass).BevelBox({0.f, -0.17f, 0.f}, {size.x, 0.34f, size.y}, 0.07f);
    AddMownSquares(mesh, size);
    mesh.Tint(Palette::Dirt).BevelBox({0.f, -0.65f, 0.f}, {size.x - 0.2f, 0.8f, size.y - 0.2f}, 0.12f);
    // Place scales what is added after it, so the rock must come last. The profile below is in
    // unit size: a radius of 0.48 becomes 96 percent of the island's width.
    mesh.Tint(Palette::Rock).Place({0.f, -1.f, 0.f}, {}, {size.x, depth, size.y});
    mesh.Lathe({}, Vec3::Down, {{0.f, 0.f}, {0.48f, 0.f}, {0.39f, 0.35f}, {0.2f, 0.7f}, {0.f, 1.f}}, 7);
    ModelKit::Show(root, mesh.Build("Island"));
    // Only the top metre is solid. The rock below is just for show.
    ColliderKit::AddBox(root, slab);
    Expose(root, slab);
}

void BuildTree(SceneObject& root) {
    MeshBuilder mesh;
    mesh.Tint(Palette::Bark).Cone({}, {0.f, 1.f, 0.f}, 0.22f, 0.16f, 6);
    mesh.Tint(Palette::Foliage).Cone({0.f, 0.8f, 0.f}, {0.f, 2.6f, 0.f}, 1.15f, 0.2f, 7);
    mesh.Tint(Palette::Foliage.Shaded(1.15f)).Cone({0.f, 1.9f, 0.f}, {0.f, 3.5f, 0.f}, 0.85f, 0.f, 7);
    ModelKit::Show(root, mesh.Build("Tree"));
    // The collider is much narrower than the foliage, so characters can walk under its edge. The
    // bounds for the editor do enclose the whole crown.
    ColliderKit::AddBox(root, Bounds::FromSize({0.f, 1.5f, 0.f}, {1.f, 3.f, 1.f}));
    Expose(root, Bounds::FromSize({0.f, 1.75f, 0.f}, {2.3f, 3.5f, 2.3f}));
}

void BuildGoal(SceneObject& root) {
    MeshBuilder mesh;
    mesh.Tint(Palette::White).Cone({}, {0.f, 0.05f, 0.f}, 1.9f, 1.8f, 20);
    // The ring's lowest part sinks into the ground, since its centre is at 1.3 and its radius is
    // 1.7. That lets characters walk through it without a step.
    mesh.Slot(1).Tint(Gold).Torus({0.f, 1.3f, 0.f}, Vec3::Forward, 1.7f, 0.16f, 20);
    ModelKit::Show(root, mesh.Build("Goal"),
                   {Materials::Matte(), Materials::Glowing(Color::White, Gold.Shaded(0.35f))});
    Effects::AddGlimmer(root, {0.f, 0.5f, 0.f}, Gold, 14.f);
    // The trigger is 2.6 wide where the ring's opening measures 3.08, and only 0.8 deep, so one
    // has to enter the ring and not just stand near it.
    ColliderKit::AddBox(root, Bounds::FromSize({0.f, 1.3f, 0.f}, {2.6f, 2.6f, 0.8f})).SetIsTrigger(true);
    root.AddComponent<GameGoal>();
    Expose(root, Bounds::FromSize({0.f, 1.5f, 0.f}, {3.8f, 3.f, 3.8f}));
}

void BuildCharacter(SceneObject& root, const FigureLook& look) {
    constexpr float Radius = 0.35f;
    const Vec3 middle = Vec3::Up * (FigureHeight / 2);
    BuildFigure(root, look);
    SceneObject& soul = root.CreateChild("Soul");
    // The glimmer hangs from a child that is switched off first, so it stays unseen until that
    // child is activated.
    soul.SetActive(false);
    Effects::AddGlimmer(soul, middle, look.Suit, 70.f);

    // While it is kinematic, gravity doesn't pull the figure down.
    root.AddComponent<RigidBody>().SetIsKinematic(true);
    CapsuleCollider& capsule = root.AddComponent<CapsuleCollider>();
    capsule.SetRadius(Radius);
    capsule.SetHeight(FigureHeight);
    capsule.SetCenter(middle);
    // Without friction, a character that pushes against a wall in mid-jump slides down and doesn't
    // stick.
    capsule.SetMaterial({.Friction = 0.f});

    BlocklingCharacter& character = root.AddComponent<BlocklingCharacter>();
    character.m_JumpPower = 8.f;
    character.m_GroundCheckDistance = 0.3f; // The default ends exactly at the feet.
    root.AddComponent<BlocklingUserControl>();
    root.AddComponent<GameCharacter>();
    // These braces take a centre and half sizes, unlike FromSize, which takes full sizes.
    Expose(root, {middle, {Radius, FigureHeight / 2, Radius}});
}

// The root must stand at the near bank's edge with its z axis pointing across. Both buttons are
// set 2 metres inland, at z = -2 and span + 2, so the banks have to reach at least that far.
void BuildFerryLine(SceneObject& root, float span) {
    constexpr float ButtonAside = 3.2f, ButtonInland = 2.f, CableDepth = -0.6f;
    MeshBuilder cables;
    // The cables end 0.3 inside the banks, which hides their ends. Their upper side is at -0.52,
    // just under the deck's -0.5.
    for (float x : {-1.2f, 1.2f})
        cables.Tint(Palette::DarkSteel).Cylinder({x, CableDepth, -0.3f}, {x, CableDepth, span + 0.3f}, 0.08f, 6);
    ModelKit::Show(root, cables.Build("Cables"));
    AddFerry(root, span);
    AddFerryButton(root, "Near button", {ButtonAside, 0.f, -ButtonInland});
    AddFerryButton(root, "Far button", {ButtonAside, 0.f, span + ButtonInland});
    // The bounds cover the crossing from bank to bank and not only the deck where it rests. The
    // buttons lie outside them.
    Expose(root, Bounds::FromSize({0.f, -DeckThickness / 2, span / 2}, {DeckSize, DeckThickness, span}));
}

} // namespace RescueProps
