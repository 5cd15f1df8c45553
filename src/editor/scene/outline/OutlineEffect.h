#pragma once

#include "editor/scene/outline/CustomOutlinePrepass.h"
#include "engine/core/OrderedSet.h"
#include "engine/render/Camera.h"

namespace Quorvex::Gripworks {

/// Draws a soft rim around some renderers, on the camera beside it: their shapes go into a texture, which is blurred
/// and laid over the picture.
class OutlineEffect : public Component {
    DECLARE_TYPE(OutlineEffect, Component)

public:
    Color OutlineColor{1.f, 0.35f, 0.f, 0.05f}; ///< The alpha tints the inside; the rim is always solid.
    CameraEvent BufferDrawEvent = CameraEvent::BeforeImageEffects;
    int Downsample = 0;    ///< How often the blur's targets are halved.
    float BlurSize = 0.9f; ///< Pixels between the blur's samples.
    bool UseDepth = false; ///< Leaves out what is hidden.

    bool ContainsRenderer(Renderer* renderer) const { return m_objectRenderers.Contains(renderer); }
    void AddRenderers(const std::vector<Renderer*>& renderers);
    void RemoveRenderers(const std::vector<Renderer*>& renderers);
    void AddRenderers(const std::vector<ICustomOutlinePrepass*>& items);
    void RemoveRenderers(const std::vector<ICustomOutlinePrepass*>& items);
    /// The custom items stay.
    void ClearOutlineData();
    void RecreateCommandBuffer();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void FollowView();
    /// Nothing stands for the whole view.
    std::optional<Rect> RimArea() const;
    float BlurReach() const;
    void DropTheDead();
    void RecordShapes();
    void RecordRim(int width, int height);

    std::shared_ptr<CommandBuffer> m_commandBuffer;
    OrderedSet<Ref<Renderer>> m_objectRenderers;
    OrderedSet<Ref<ICustomOutlinePrepass>> m_customObjectRenderers;
    std::shared_ptr<Material> m_outlineMaterial;
    Ref<Camera> m_camera;
    Rect m_prevRect;
    std::optional<Rect> m_rimArea;
};

} // namespace Quorvex::Gripworks
