/*
 * Empties a transform of its children.
 */
#include "shell/tools/SceneObjectsTools.h"

#include "engine/scene/Transform.h"

namespace Quillon::Tools::SceneObjects::SceneObjectsTools {

int DestroyChilds(Transform& parent) {
    for (Transform* child : parent.Children()) Destroy(&child->Object());
    // Still the full number, as the children go only when the frame ends.
    return parent.ChildCount();
}

} // namespace Quillon::Tools::SceneObjects::SceneObjectsTools
