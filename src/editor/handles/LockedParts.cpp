/*
 * Translates between the separate flags of a LockObject and a set of handle parts. Position,
 * Rotation and Scale read the flags into a set, and the Add functions write a set into the lock's
 * Own flags.
 */
#include "editor/handles/LockedParts.h"

#include "editor/core/tools/LockObject.h"

namespace Quorvex::Gripworks::LockedParts {

using Vircom::LockObject;
using enum RuntimeHandleAxis;

namespace {

// Gives a part or nothing, so that the flags can be joined by "or": X and Z locked make 1 | 4 = 5,
// which is XZ.
RuntimeHandleAxis If(bool locked, RuntimeHandleAxis part) { return locked ? part : None; }

} // namespace

RuntimeHandleAxis Position(const LockObject* lock) {
    return lock ? If(lock->PositionX(), X) | If(lock->PositionY(), Y) | If(lock->PositionZ(), Z) : None;
}

RuntimeHandleAxis Rotation(const LockObject* lock) {
    if (!lock) return None;
    // Free and Screen have flags of their own and do not follow from X, Y and Z.
    return If(lock->RotationX(), X) | If(lock->RotationY(), Y) | If(lock->RotationZ(), Z) |
           If(lock->RotationFree(), Free) | If(lock->RotationScreen(), Screen);
}

RuntimeHandleAxis Scale(const LockObject* lock) {
    return lock ? If(lock->ScaleX(), X) | If(lock->ScaleY(), Y) | If(lock->ScaleZ(), Z) : None;
}

void AddPosition(LockObject& lock, RuntimeHandleAxis parts) {
    // Joined with "or", so a flag that is already set stays set, whatever the parts are.
    lock.Own.PositionX |= HasAny(parts, X);
    lock.Own.PositionY |= HasAny(parts, Y);
    lock.Own.PositionZ |= HasAny(parts, Z);
}

void AddRotation(LockObject& lock, RuntimeHandleAxis parts) {
    lock.Own.RotationX |= HasAny(parts, X);
    lock.Own.RotationY |= HasAny(parts, Y);
    lock.Own.RotationZ |= HasAny(parts, Z);
    lock.Own.RotationFree |= HasAny(parts, Free);
    lock.Own.RotationScreen |= HasAny(parts, Screen);
}

void AddScale(LockObject& lock, RuntimeHandleAxis parts) {
    lock.Own.ScaleX |= HasAny(parts, X);
    lock.Own.ScaleY |= HasAny(parts, Y);
    lock.Own.ScaleZ |= HasAny(parts, Z);
}

} // namespace Quorvex::Gripworks::LockedParts
