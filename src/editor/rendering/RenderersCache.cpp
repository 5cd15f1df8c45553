/*
 * Collects renderers that a camera draws through its command buffer. A renderer added without
 * `forceRender` has its normal rendering switched off, and its earlier settings are kept until
 * `Remove` restores them. Renderers and backups sit in two lists matched by index, so each change
 * has to touch both.
 */
#include "editor/rendering/RenderersCache.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(RenderersCache) {}

void RenderersCache::Add(const std::vector<Renderer*>& renderers, bool forceRender,
                         bool forceMatrixRecalculationPerRender) {
    for (Renderer* renderer : renderers)
        if (renderer) Add(*renderer, forceRender, forceMatrixRecalculationPerRender);
}

void RenderersCache::Remove(const std::vector<Renderer*>& renderers) {
    for (Renderer* renderer : renderers)
        if (renderer) Remove(*renderer);
}

void RenderersCache::Add(Renderer& renderer, bool forceRender, bool forceMatrixRecalcuationPerRender) {
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer);
    // Taken before anything is changed, since the lines below overwrite both settings.
    const Settings before{renderer.Enabled(), skinned && skinned->ForceMatrixRecalculationPerRender};
    if (skinned && forceMatrixRecalcuationPerRender) skinned->ForceMatrixRecalculationPerRender = true;
    if (!forceRender) {
        if (renderer.ForceRenderingOff) return;
        // Switched off so that the renderer is not drawn a second time by the scene.
        renderer.SetEnabled(false);
    }
    m_renderers.emplace_back(&renderer);
    // An empty backup marks a forced renderer, whose settings `Remove` leaves alone.
    m_settingsBackup.push_back(forceRender ? std::nullopt : std::optional(before));
}

void RenderersCache::Remove(Renderer& renderer) {
    const auto found = std::ranges::find(m_renderers, Ref<Renderer>(&renderer));
    if (found == m_renderers.end()) return;
    // Found by index while both lists still match; the erasures come last because `before` refers
    // into the backup list.
    const auto backup = m_settingsBackup.begin() + (found - m_renderers.begin());
    if (const std::optional<Settings>& before = *backup) {
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer))
            skinned->ForceMatrixRecalculationPerRender = before->ForceMatrixRecalculationPerRender;
        renderer.SetEnabled(before->Enabled);
    }
    m_settingsBackup.erase(backup);
    m_renderers.erase(found);
}

void RenderersCache::Clear() {
    m_renderers.clear();
    m_settingsBackup.clear();
}

void RenderersCache::Destroy() {
    Clear();
    ::Destroy(this);
}

} // namespace Quorvex::Vircom
