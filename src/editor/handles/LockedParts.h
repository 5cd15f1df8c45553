#pragma once

#include "editor/handles/RuntimeHandleAxis.h"

namespace Quorvex::Vircom {
class LockObject;
}

/// What a lock forbids for one tool, as the set of that tool's locked parts. No lock forbids nothing.
namespace Quorvex::Gripworks::LockedParts {

RuntimeHandleAxis Position(const Vircom::LockObject* lock);
/// `Free` and `Screen` may be among them.
RuntimeHandleAxis Rotation(const Vircom::LockObject* lock);
RuntimeHandleAxis Scale(const Vircom::LockObject* lock);

// These add parts to the lock's own flags.
void AddPosition(Vircom::LockObject& lock, RuntimeHandleAxis parts);
void AddRotation(Vircom::LockObject& lock, RuntimeHandleAxis parts);
void AddScale(Vircom::LockObject& lock, RuntimeHandleAxis parts);

} // namespace Quorvex::Gripworks::LockedParts
