/*
 * Destroys deletable objects at once, skipping null entries and those that forbid it; both
 * callbacks are ignored.
 */
#include "editor/core/undo/DisabledUndo.h"

#include "editor/core/objects/ExposeToEditor.h"

namespace Quorvex::Vircom {

void DisabledUndo::DestroyObjects(const ExposedObjects& objects, Action, Action) {
    for (const ExposeToEditor* object : objects)
        if (object && object->CanDelete) Destroy(&object->Object());
}

} // namespace Quorvex::Vircom
