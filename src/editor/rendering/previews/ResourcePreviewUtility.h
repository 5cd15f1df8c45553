/*
 * Declares a component that turns editor resources into preview textures, with private routes for
 * scene objects, materials, textures and sprites. The picture size is not stored here: the size
 * accessors pass straight through to the attached ObjectToTexture. The texture and sprite routes
 * are const and so leave the component's own fields unchanged.
 */
#pragma once

#include "editor/rendering/previews/IResourcePreviewUtility.h"
#include "editor/rendering/previews/ObjectToTexture.h"

// Forward declarations are enough because this header uses these types only through references and
// smart pointers.
class Material;
class MeshRenderer;
class Sprite;

namespace Quorvex::Vircom {

/// Photographs with a camera and a light of its own, on the editor's preview layer.
class ResourcePreviewUtility : public Component, public IResourcePreviewUtility {
    DECLARE_TYPE(ResourcePreviewUtility, Component)

public:
    Ref<ObjectToTexture> m_objectToTextureCamera; ///< Built when none is set.
    Ref<SceneObject> m_fallbackTemplate;          ///< Stands in for an object without a renderer.

    // Needs m_objectToTextureCamera to be set, as do the three accessors below. A size set here
    // also applies to other code that uses the same ObjectToTexture.
    int PreviewWidth() const override { return m_objectToTextureCamera->snapshotTextureWidth; }
    void SetPreviewWidth(int pixels) override { m_objectToTextureCamera->snapshotTextureWidth = pixels; }
    int PreviewHeight() const override { return m_objectToTextureCamera->snapshotTextureHeight; }
    void SetPreviewHeight(int pixels) override { m_objectToTextureCamera->snapshotTextureHeight = pixels; }
    ::Camera* Camera() const override;

    bool CanCreatePreview(const PreviewedResource& resource) const override;
    std::vector<uint8_t> CreatePreviewData(const PreviewedResource& resource, bool instantiate = true) override;
    std::shared_ptr<Texture2D> CreatePreview(const PreviewedResource& resource, bool instantiate = true) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void BuildCamera(int layer);
    void BuildMaterialSphere();
    std::shared_ptr<Texture2D> FromObject(SceneObject& object, bool instantiate);
    std::shared_ptr<Texture2D> FromMaterial(const std::shared_ptr<Material>& material);
    std::shared_ptr<Texture2D> FromTexture(const std::shared_ptr<Texture2D>& texture) const;
    std::shared_ptr<Texture2D> FromSprite(const Sprite& sprite) const;

    Ref<MeshRenderer> m_materialPreviewRenderer;
};

} // namespace Quorvex::Vircom
