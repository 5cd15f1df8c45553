#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"

class Material;
class Renderer;

namespace Quorvex::Vircom {

/// Scene renderers that editor cameras draw through their command buffers.
class IRenderersCache {
public:
    virtual ~IRenderersCache() = default;

    /// Raised by `Refresh` alone: adding and removing are silent.
    Event<> Refreshed;

    virtual bool IsEmpty() const = 0;
    /// When set, it replaces the materials of every cached renderer.
    virtual const std::shared_ptr<Material>& MaterialOverride() const = 0;
    virtual void SetMaterialOverride(std::shared_ptr<Material> material) = 0;
    virtual const std::vector<Ref<Renderer>>& Renderers() const = 0;
    virtual void Add(const std::vector<Renderer*>& renderers, bool forceRender = true,
                     bool forceMatrixRecalculationPerRender = false) = 0;
    virtual void Remove(const std::vector<Renderer*>& renderers) = 0;
    /// Without `forceRender` the renderer is taken out of the scene pass until it is removed again.
    virtual void Add(Renderer& renderer, bool forceRender = true, bool forceMatrixRecalcuationPerRender = false) = 0;
    virtual void Remove(Renderer& renderer) = 0;
    virtual void Refresh() = 0;
    /// Restores nothing: renderers that were taken out of the scene pass stay out.
    virtual void Clear() = 0;
    virtual void Destroy() = 0;
};

} // namespace Quorvex::Vircom
