#include "editor/core/reflection/EngineHelpers.h"

namespace Quorvex::Vircom {

bool CameraExt::HasCmdBuffers(const Camera& camera) {
    for (int event = int(CameraEvent::BeforeOpaque); event <= int(CameraEvent::AfterEverything); ++event)
        if (!camera.CommandBuffers(CameraEvent(event)).empty()) return true;
    return false;
}

Component* EngineObjectExt::FindAnyObjectByType(const TypeInfo& type) {
    for (Component* component : Scenes::FindAll<Component>())
        if (component->DynamicType().Is(type)) return component;
    return nullptr;
}

} // namespace Quorvex::Vircom
