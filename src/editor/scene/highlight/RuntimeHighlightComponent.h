#pragma once

#include "editor/scene/highlight/MovementTrackers.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Renderer;
class Texture2D;

namespace Quorvex::Vircom {
class IRenderersCache;
}

namespace Quorvex::Gripworks {

class BaseHandle;
class IRuntimeSelectionComponent;

class IRuntimeHighlightComponent {
public:
    virtual ~IRuntimeHighlightComponent() = default;

    Event<> HighlightChanged;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual std::vector<Ref<Renderer>> Rendererers() const = 0;
    /// With all below it.
    virtual void Highlight(const SceneObject& object) = 0;
    virtual void ClearHighlight() = 0;
};

/// Keeps the renderers of the editable object under the pointer in a named cache, for whoever wants to draw them.
class RuntimeHighlightComponent : public Component, public IRuntimeHighlightComponent {
    DECLARE_TYPE(RuntimeHighlightComponent, Component)

public:
    static constexpr const char* CacheName = "HighlightRenderers";

    bool m_useColliders = true; ///< Otherwise it looks the pointer up in a picture of colour ids.

    bool Enabled() const override { return Component::Enabled(); }
    void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }
    std::vector<Ref<Renderer>> Rendererers() const override;
    void Highlight(const SceneObject& object) override;
    void ClearHighlight() override { Show({}); }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    using RendererRefs = std::vector<Ref<Renderer>>;

    void OnActiveWindowChanged();
    void TryUpdateHighlightUsingColliders();
    void TryUpdateHighlight();
    void RenderIdPicture();
    BaseHandle* GetCurrentHandle() const;
    bool IsPointerTakenByTool() const;
    /// Highlights what was found, or in root mode its whole objects, unless it was found last time too.
    void ShowPicked(const RendererRefs& picked);
    void Show(const std::vector<Renderer*>& renderers);

    Ref<Vircom::IVire> m_editor;
    Ref<IRuntimeSelectionComponent> m_selectionComponent; ///< Of the active scene window.
    Ref<Vircom::IRenderersCache> m_cache;
    CameraMovementTracker m_cameraTracker;
    PointerMovementTracker m_pointerMovementTracker;
    bool m_updateRenderers = false;
    bool m_allowPickRenderers = false; ///< The pointer has moved since the last look-up.
    std::optional<RendererRefs> m_pickedRenderers;
    RendererRefs m_allRenderers;
    std::shared_ptr<Texture2D> m_idPicture; ///< Of `m_allRenderers`.
};

} // namespace Quorvex::Gripworks
