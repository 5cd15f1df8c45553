#pragma once

#include "editor/core/selection/IRuntimeSelection.h"

namespace Quorvex::Vircom::RuntimeSelectionUtil {

/// The top-most ancestor below the hierarchy root, of a scene object or of a component's object.
SceneObject* GetRoot(Entity* object);
/// Each once, in the order in which they are first seen.
Entities GetRoots(const Entities& objects);

} // namespace Quorvex::Vircom::RuntimeSelectionUtil
