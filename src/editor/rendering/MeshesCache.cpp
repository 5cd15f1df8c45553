/*
 * Turns meshes and the transforms that carry them into batches of matrices, which a camera can
 * draw without walking the scene. `Add`, `SetMaterial` and `AddBatch` only record input by mesh; a
 * full `Refresh` builds the batch list from it, and a refresh with `batchesOnly` just recomputes
 * the matrices of the batches already there. Each refresh ends by raising `Refreshing`, on which
 * listeners record their draw commands anew. Outside manual mode the component also refreshes
 * itself from `OnFrame`, comparing watched transforms with their last seen state.
 */
#include "editor/rendering/MeshesCache.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(MeshesCache) { FIELDS(m_refreshMode); }

void MeshesCache::RenderTransformedMeshesBatch::Refresh() {
    // Transforms that have died are dropped first, so that the matrix list is sized to the
    // survivors and every index below can be dereferenced.
    std::erase_if(Transforms, [](const Ref<Transform>& transform) { return !transform; });
    m_matrices.resize(Transforms.size());
    for (size_t i = 0; i < Transforms.size(); ++i) m_matrices[i] = Transforms[i]->LocalToWorld();
}

void MeshesCache::OnCreate() { SetRefreshMode(m_refreshMode); }

// Manual mode has no test here: it relies on `SetRefreshMode` having disabled the component.
void MeshesCache::OnFrame() {
    if (m_refreshMode == CacheRefreshMode::Always || RecordFirstChange()) Refresh(true);
}

// One change is enough to refresh every batch, so the rest wait for later frames.
bool MeshesCache::RecordFirstChange() {
    for (size_t i = 0; i < m_transforms.size(); ++i) {
        const Transform* transform = m_transforms[i];
        if (!transform) continue;
        const PRS now{transform->Position(), transform->Rotation(), transform->LocalScale()};
        PRS& seen = m_prs[i];
        if (Nearly(now.Position, seen.Position) && Nearly(now.Rotation, seen.Rotation) &&
            Nearly(now.LocalScale, seen.LocalScale))
            continue;
        // Only this entry is updated. If three transforms move in one frame, the next three calls
        // each report one of them, and each resulting refresh recomputes all matrices.
        seen = now;
        return true;
    }
    return false;
}

void MeshesCache::SetRefreshMode(CacheRefreshMode mode) {
    m_refreshMode = mode;
    SetEnabled(mode != CacheRefreshMode::Manual);
}

void MeshesCache::AddBatch(const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material,
                           std::vector<Mat4> matrices) {
    // The first batch for a mesh wins; to replace it, call `RemoveBatch` before adding. Either
    // call shows in `Batches()` only after a full `Refresh`.
    if (m_meshToBatch.Contains(mesh)) return;
    m_meshToBatch[mesh] = std::make_shared<RenderMeshesBatch>(mesh, std::move(material), std::move(matrices));
}

void MeshesCache::RemoveBatch(const std::shared_ptr<Mesh>& mesh) { m_meshToBatch.Remove(mesh); }

void MeshesCache::Add(const std::shared_ptr<Mesh>& mesh, const Ref<Transform>& transform) {
    m_transforms.push_back(transform);
    // The two lists must grow together. The blank state makes the next check see the transform as
    // changed, but that refresh covers existing batches only, so a new transform needs a full
    // `Refresh` to be drawn.
    m_prs.emplace_back();
    m_meshToData[mesh].Transforms.push_back(transform);
}

void MeshesCache::SetMaterial(const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material) {
    m_meshToData[mesh].Material = std::move(material);
}

void MeshesCache::Remove(const std::shared_ptr<Mesh>& mesh, const Ref<Transform>& transform) {
    MeshData* data = m_meshToData.Find(mesh);
    if (!data) return;
    if (const auto drawn = std::ranges::find(data->Transforms, transform); drawn != data->Transforms.end())
        data->Transforms.erase(drawn);
    if (const auto watched = std::ranges::find(m_transforms, transform); watched != m_transforms.end()) {
        // The index comes from `watched`, so the state has to go before erasing the transform
        // invalidates that iterator.
        m_prs.erase(m_prs.begin() + (watched - m_transforms.begin()));
        m_transforms.erase(watched);
    }
    if (data->Transforms.empty()) m_meshToData.Remove(mesh);
}

void MeshesCache::Refresh(bool batchesOnly, int maxBatchSize) {
    if (!batchesOnly) RebuildBatches(maxBatchSize);
    // Matrices must be up to date before the event, because listeners read them while it is
    // raised.
    for (const auto& batch : m_batches) batch->Refresh();
    Refreshing.Raise();
}

void MeshesCache::RebuildBatches(int maxBatchSize) {
    m_batches.clear();
    for (const auto& [mesh, data] : m_meshToData) {
        if (!::IsAlive(mesh)) continue;
        auto batch = std::make_shared<RenderTransformedMeshesBatch>(mesh, data.Material);
        m_batches.push_back(batch);
        for (const Ref<Transform>& transform : data.Transforms) {
            // A full batch is closed before the next transform is added: with a limit of 3, seven
            // transforms give batches of 3, 3 and 1. Dead transforms still count here, as they are
            // dropped later by the batch's own `Refresh`.
            if (int(batch->Transforms.size()) == maxBatchSize) {
                batch = std::make_shared<RenderTransformedMeshesBatch>(mesh, data.Material);
                m_batches.push_back(batch);
            }
            batch->Transforms.push_back(transform);
        }
    }
    // Batches with given matrices are appended whole, without regard to `maxBatchSize`.
    for (const auto& [mesh, batch] : m_meshToBatch)
        if (::IsAlive(mesh)) m_batches.push_back(batch);
}

void MeshesCache::Clear() {
    m_meshToData.Clear();
    m_batches.clear();
}

void MeshesCache::Destroy() { ::Destroy(this); }

} // namespace Quorvex::Vircom
