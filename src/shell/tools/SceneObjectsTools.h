#pragma once

class Transform;

namespace Quillon::Tools::SceneObjects::SceneObjectsTools {

/// Destroys every child at the end of the frame, and gives their number.
int DestroyChilds(Transform& parent);

} // namespace Quillon::Tools::SceneObjects::SceneObjectsTools
