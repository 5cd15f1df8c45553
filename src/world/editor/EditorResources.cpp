/*
 * Starts the editor's services, then registers one tinted, instanced material for each kind of
 * sprite gizmo, under the path that the gizmo manager defines.
 */
#include "world/editor/EditorResources.h"

#include "editor/core/reflection/KnownAssemblies.h"
#include "editor/core/root/VireBase.h"
#include "editor/rendering/gizmos/SpriteGizmoManager.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "world/kit/UiKit.h"

using namespace Quorvex::Vircom;

namespace {

void RegisterGizmoIcon(const char* path, const char* icon, Color color) {
    // The builder can outlive this call, so it captures by value. That copies the icon's pointer
    // and not its text: pass a literal or another string that lasts.
    Resources::RegisterAsset(path, [=] {
        auto material = Material::Create("Quorvex/Vircom/SpriteGizmo");
        material->SetMainTexture(UiKit::IconSprite(icon)->Texture);
        material->SetMainColor(color);
        material->EnableInstancing = true;
        return material;
    });
}

} // namespace

void RegisterEditor() {
    QVRoot::RegisterAssembly();
    VireBase::Init();
    RegisterGizmoIcon(SpriteGizmoManager::LightGizmo, "wb_incandescent", UiKit::Colors::Accent);
    RegisterGizmoIcon(SpriteGizmoManager::CameraGizmo, "videocam", UiKit::Colors::Ink);
    RegisterGizmoIcon(SpriteGizmoManager::AudioSourceGizmo, "volume_up", UiKit::Colors::Ink);
}
