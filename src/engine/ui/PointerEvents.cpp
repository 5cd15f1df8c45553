/*
 * Gets the press camera from the raycaster that was hit then.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/ui/Raycaster.h"

Camera* PointerEventData::PressEventCamera() const {
    return PressRaycast.Module ? PressRaycast.Module->EventCamera() : nullptr;
}
