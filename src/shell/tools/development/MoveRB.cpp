/*
 * Moves an object towards one end point in each physics step, and swaps the ends on arrival.
 */
#include "shell/tools/development/MoveRB.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"

DEFINE_TYPE(MoveRB) { FIELDS(StartPosition, EndPosition, Speed, UseRBMovePosition); }

void MoveRB::OnCreate() { _body = GetComponent<RigidBody>(); }

void MoveRB::OnPhysicsStep() {
    Vec3 goal = _returning ? StartPosition : EndPosition;
    // The end points are local but the movement is in world space. Converting in each step lets
    // the path follow a moving parent.
    if (const Transform* parent = GetTransform().Parent()) goal = parent->TransformPoint(goal);
    const Vec3 next = MoveTowards(GetTransform().Position(), goal, Speed * Time::Step);
    if (UseRBMovePosition) _body->MovePosition(next);
    else GetTransform().SetPosition(next);
    if (Nearly(next, goal)) _returning = !_returning;
}
