/*
 * Moves an upright capsule through the world by sweeps. Move first lifts it out of the ground,
 * then handles the horizontal part and last the vertical part, and writes the transform once at
 * the end. Slide is the basic step, which advances to an obstacle and turns the rest along it;
 * Walk adds the climbing of steps. `_grounded` links one move to the next, since only a capsule
 * that stood on something may step.
 */
#include "engine/physics/CharacterController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

DEFINE_TYPE(CharacterController) { FIELDS(SlopeLimit, StepOffset, SkinWidth); }

namespace {

constexpr int MaxSlides = 4;
constexpr float ShortestMove = 1e-5f;
/// A capsule that has come to rest inside the ground is looked for from this much higher, in metres.
constexpr float EscapeHeight = 0.1f;

} // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsFinite(motion)) return Log::Error("{}: refused a move that is not finite", DebugName());
    const Vec3 start = GetTransform().Position();
    const bool couldStep = std::exchange(_grounded, false);
    const Vec3 across = motion.WithY(0.f);

    Vec3 position = ClearOfGround(start);
    position = couldStep ? Walk(position, across) : Slide(position, across);
    _grounded = false;
    // Only a slide that starts downwards can set `_grounded`. A move with no downward part
    // therefore ends ungrounded, and the next one cannot step.
    position = Slide(position, Vec3::Up * motion.y);

    GetTransform().SetPosition(position);
    // Measured from the way really made, so an obstacle lowers it.
    _velocity = Time::Delta() > 0.f ? (position - start) / Time::Delta() : Vec3::Zero;
}

// Sweeps ignore what they start in, so a capsule that was put slightly into the ground would fall through it.
Vec3 CharacterController::ClearOfGround(Vec3 position) const {
    const Vec3 raised = position + Vec3::Up * EscapeHeight;
    const std::optional<RaycastHit> ground = Sweep(raised, Vec3::Down, EscapeHeight);
    // If the ground is met after 0.06 with SkinWidth 0.01, the capsule goes down 0.05 of the 0.1
    // and ends 0.05 higher than it was.
    return ground ? raised + Vec3::Down * (ground->Distance - SkinWidth) : position;
}

std::optional<RaycastHit> CharacterController::Sweep(Vec3 position, Vec3 direction, float distance) const {
    const Vec3 scale = Abs(GetTransform().LossyScale());
    const float radius = Radius() * Math::Max(scale.x, scale.z);
    const Vec3 center = position + GetTransform().TransformVector(Center());
    // The way from the middle to each cap's centre: height 2 and radius 0.5 give 0.5. Max turns a
    // capsule that is too short into a sphere.
    const Vec3 toCap = Vec3::Up * Math::Max(0.5f * Height() * scale.y - radius, 0.f);
    for (const RaycastHit& hit : Physics::CapsuleCastAll(center - toCap, center + toCap, radius, direction, distance,
                                                         Layers::All, Triggers::Ignore))
        if (!hit.Collider->GetTransform().IsChildOf(GetTransform())) return hit;
    return {};
}

bool CharacterController::IsWalkable(Vec3 normal) const { return Angle(normal, Vec3::Up) <= SlopeLimit; }

Vec3 CharacterController::Slide(Vec3 position, Vec3 motion) {
    const bool falling = motion.y < 0.f;
    for (int slide = 0; slide < MaxSlides && motion.Length() > ShortestMove; ++slide) {
        const float distance = motion.Length();
        const Vec3 direction = motion / distance;
        const std::optional<RaycastHit> hit = Sweep(position, direction, distance + SkinWidth);
        if (!hit) return position + motion;

        // With 1 to go, SkinWidth 0.02 and a hit at 0.52, it moves 0.5 and keeps a skin's gap. The
        // lower bound stops it from backing off when it is already closer.
        const float free = Math::Clamp(hit->Distance - SkinWidth, 0.f, distance);
        position += direction * free;
        // Landing ends the slide, so that the rest of the fall does not drag it down a walkable
        // slope.
        if (falling && StandsOn(*hit)) {
            _grounded = true;
            break;
        }
        // Walking into a steep slope must not climb it.
        const bool wall = !falling && direction.y <= 0.f && !IsWalkable(hit->Normal);
        // A level move (-1, 0, 0) into normal (0.8, 0.6, 0) would become (-0.36, 0.48, 0) and
        // climb. The flattened normal (1, 0, 0) leaves nothing of it.
        const Vec3 normal = wall ? hit->Normal.WithY(0.f).Normalized() : hit->Normal;
        motion = ProjectOnPlane(direction * (distance - free), normal);
    }
    return position;
}

// On the edge of a step the capsule's normal is steep, though the step's top is flat.
bool CharacterController::StandsOn(const RaycastHit& hit) const {
    if (IsWalkable(hit.Normal)) return true;
    // Starts 0.1 above the hit and up to 0.1 further in, against the normal, to come down on the
    // step's top.
    const Vec3 above = hit.Point + (Vec3::Up - hit.Normal.WithY(0.f)) * EscapeHeight;
    const std::optional<RaycastHit> top = hit.Collider->Raycast({above, Vec3::Down}, 2.f * EscapeHeight);
    return top && IsWalkable(top->Normal);
}

Vec3 CharacterController::Walk(Vec3 position, Vec3 motion) {
    const Vec3 level = Slide(position, motion);
    if (Nearly(level, position + motion)) return level;

    const Vec3 raised = Slide(position, Vec3::Up * StepOffset);
    const Vec3 over = Slide(raised, motion);
    // A ceiling may have stopped the lift early, so the way down is measured from the height
    // really gained.
    const std::optional<RaycastHit> step = Sweep(over, Vec3::Down, raised.y - position.y + SkinWidth);
    if (!step || !StandsOn(*step) || step->Point.y > Bounds().Min().y + StepOffset) return level;
    const Vec3 stepped = over + Vec3::Down * Math::Max(step->Distance - SkinWidth, 0.f);
    // The step is taken only if it gets further along the motion than the plain slide did.
    return Dot(stepped - level, motion) > 0.f ? stepped : level;
}
