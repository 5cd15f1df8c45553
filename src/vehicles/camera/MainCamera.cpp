/*
 * Asks the engine for its main camera, then searches by tag, and creates one only when both fail.
 */
#include "vehicles/camera/MainCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "vehicles/settings/Settings.h"

namespace Zelvan {

Camera& FindOrCreateMainCamera() {
    constexpr const char* MainCameraTag = "MainCamera";
    if (Camera* main = Camera::Main()) return *main;
    for (Camera* camera : Scenes::FindAll<Camera>(Inactive::Include))
        if (camera->Object().Tag == MainCameraTag) return *camera;
    Camera& made = Instantiate(*B::ResourcesSettings().KorrimMainCamera);
    // The tag lets a later search find this camera instead of making another.
    made.Object().Tag = MainCameraTag;
    return made;
}

} // namespace Zelvan
