/*
 * Declares the component that holds a list of renderers, with an optional material to draw them
 * all with. Changing the list or the material notifies nobody; call `Refresh` afterwards, so that
 * listeners record their commands anew.
 */
#pragma once

#include <optional>

#include "editor/rendering/IRenderersCache.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

class RenderersCache : public Component, public IRenderersCache {
    DECLARE_TYPE(RenderersCache, Component)

public:
    bool IsEmpty() const override { return m_renderers.empty(); }
    const std::shared_ptr<Material>& MaterialOverride() const override { return m_materialOverride; }
    // Null ends the override, and the renderers' own materials are used again.
    void SetMaterialOverride(std::shared_ptr<Material> material) override { m_materialOverride = std::move(material); }
    const std::vector<Ref<Renderer>>& Renderers() const override { return m_renderers; }
    void Add(const std::vector<Renderer*>& renderers, bool forceRender = true,
             bool forceMatrixRecalculationPerRender = false) override;
    void Remove(const std::vector<Renderer*>& renderers) override;
    void Add(Renderer& renderer, bool forceRender = true, bool forceMatrixRecalcuationPerRender = false) override;
    void Remove(Renderer& renderer) override;
    void Refresh() override { Refreshed.Raise(); }
    void Clear() override;
    void Destroy() override;

private:
    /// What a renderer gets back when it is removed.
    struct Settings {
        bool Enabled;
        // False for a renderer that is not skinned, and not read back for it.
        bool ForceMatrixRecalculationPerRender;
    };

    std::shared_ptr<Material> m_materialOverride;
    // An entry turns null when its renderer is destroyed and keeps its place, so readers have to
    // test each one.
    std::vector<Ref<Renderer>> m_renderers;
    std::vector<std::optional<Settings>> m_settingsBackup; ///< Parallel to `m_renderers`.
};

} // namespace Quorvex::Vircom
