/*
 * Declares the painting of a placement preview, where both colour setters go through one private
 * method that skips a repeat of the current colour.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

class Material;
class Renderer;
class SceneObject;

namespace Code::Logic {

// None stands for a preview that is not painted yet, so the first request for either colour goes
// through.
enum class PreviewSkinType { None, Green, Red };

class IObjectPreviewSkinHandler {
public:
    virtual ~IObjectPreviewSkinHandler() = default;
    virtual void Cleanup() = 0;
    virtual void SetGreenSkin() = 0;
    virtual void SetPreviewObject(SceneObject& preview) = 0;
    virtual void SetRedSkin() = 0;
};

/// Paints the preview green or red. Its own materials never come back, since it is thrown away after use.
class ObjectPreviewSkinHandler final : public IObjectPreviewSkinHandler {
public:
    ObjectPreviewSkinHandler();

    void Cleanup() override;
    void SetGreenSkin() override { SetSkin(PreviewSkinType::Green, _greenPreviewMaterial); }
    void SetPreviewObject(SceneObject& preview) override;
    void SetRedSkin() override { SetSkin(PreviewSkinType::Red, _redPreviewMaterial); }

private:
    void SetSkin(PreviewSkinType type, const std::shared_ptr<Material>& material);

    Ref<SceneObject> _previewObject;
    // Gathered once for each preview, so renderers added to it later are not painted.
    std::vector<Ref<Renderer>> _renderers;
    std::shared_ptr<Material> _greenPreviewMaterial, _redPreviewMaterial;
    // Spares refilling the materials when the same colour is asked for again.
    PreviewSkinType _currentSkinType = PreviewSkinType::None;
};

} // namespace Code::Logic
