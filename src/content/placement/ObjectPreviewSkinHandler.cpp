/*
 * Loads the two preview materials once and paints them over the renderers of a preview, leaving
 * out plain sprites. SetPreviewObject gathers the renderers and must come before a skin is set.
 * Cleanup belongs between two previews, because the remembered skin type is reset there.
 */
#include "content/placement/ObjectPreviewSkinHandler.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "shell/assets/AssetPath.h"

namespace Code::Logic {

namespace AssetPath = Infrastructure::AssetManagement::AssetPath;

ObjectPreviewSkinHandler::ObjectPreviewSkinHandler()
    : _greenPreviewMaterial(Resources::Load<Material>(AssetPath::GreenPreviewMaterialPath)),
      _redPreviewMaterial(Resources::Load<Material>(AssetPath::RedPreviewMaterialPath)) {}

void ObjectPreviewSkinHandler::Cleanup() {
    _previewObject = nullptr;
    _currentSkinType = PreviewSkinType::None;
    _renderers.clear();
}

void ObjectPreviewSkinHandler::SetPreviewObject(SceneObject& preview) {
    _renderers.clear();
    _previewObject = &preview;
    for (Renderer* renderer : preview.GetComponentsInChildren<Renderer>())
        if (&renderer->DynamicType() != &SpriteRenderer::StaticType()) _renderers.push_back(renderer);
}

void ObjectPreviewSkinHandler::SetSkin(PreviewSkinType type, const std::shared_ptr<Material>& material) {
    // The empty check comes first, so a skin asked for without renderers is not recorded as
    // painted.
    if (_renderers.empty() || std::exchange(_currentSkinType, type) == type) return;
    // Each material slot is filled: a renderer with three slots gets the same material three
    // times.
    for (Renderer* renderer : _renderers)
        if (renderer) std::ranges::fill(renderer->SharedMaterials, material);
}

} // namespace Code::Logic
