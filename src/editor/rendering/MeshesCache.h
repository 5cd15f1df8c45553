/*
 * Declares the component that stores what is to be drawn per mesh and serves it as ready batches.
 * There are two kinds of input: transforms, whose matrices are read anew at each refresh, and
 * fixed matrices handed over with a batch. Both end up in one derived list, which changes with a
 * full `Refresh` and not when input is added.
 */
#pragma once

#include "editor/rendering/IMeshesCache.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

class MeshesCache : public Component, public IMeshesCache {
    DECLARE_TYPE(MeshesCache, Component)

public:
    /// A batch whose matrices are those of its transforms.
    class RenderTransformedMeshesBatch : public RenderMeshesBatch {
    public:
        std::vector<Ref<Transform>> Transforms;

        RenderTransformedMeshesBatch(std::shared_ptr<::Mesh> mesh, std::shared_ptr<::Material> material)
            : RenderMeshesBatch(std::move(mesh), std::move(material), {}) {}
        void Refresh() override;
    };

    CacheRefreshMode RefreshMode() const override { return m_refreshMode; }
    void SetRefreshMode(CacheRefreshMode mode) override;
    // Tells whether there are built batches, so it stays true after `Add` until a full `Refresh`
    // has run.
    bool IsEmpty() const override { return m_batches.empty(); }
    const std::vector<std::shared_ptr<RenderMeshesBatch>>& Batches() const override { return m_batches; }
    void AddBatch(const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material,
                  std::vector<Mat4> matrices) override;
    void RemoveBatch(const std::shared_ptr<Mesh>& mesh) override;
    void Add(const std::shared_ptr<Mesh>& mesh, const Ref<Transform>& transform) override;
    void SetMaterial(const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material) override;
    void Remove(const std::shared_ptr<Mesh>& mesh, const Ref<Transform>& transform) override;
    void Refresh(bool batchesOnly = false, int maxBatchSize = DefaultBatchSize) override;
    void Clear() override;
    void Destroy() override;

    void OnCreate() override;
    void OnFrame() override;

private:
    /// The last seen state of a watched transform. A new one differs from every real state.
    struct PRS {
        // NaN equals nothing, itself included, so the first comparison with a real position finds
        // a difference.
        Vec3 Position = Vec3::One * std::numeric_limits<float>::quiet_NaN();
        Quat Rotation{0, 0, 0, 0};
        Vec3 LocalScale;
    };
    // `SetMaterial` and `Add` may come in either order, since each creates the entry if it is
    // missing.
    struct MeshData {
        std::shared_ptr<::Material> Material;
        std::vector<Ref<Transform>> Transforms;
    };

    void RebuildBatches(int maxBatchSize);
    bool RecordFirstChange();

    CacheRefreshMode m_refreshMode = CacheRefreshMode::Manual;
    // Derived from the two maps below by `RebuildBatches`.
    std::vector<std::shared_ptr<RenderMeshesBatch>> m_batches;
    std::vector<Ref<Transform>> m_transforms;
    std::vector<PRS> m_prs; ///< Parallel to `m_transforms`.
    OrderedMap<std::shared_ptr<Mesh>, MeshData> m_meshToData;
    // Batches with fixed matrices, at most one per mesh. They are shared with `m_batches`, not
    // copied.
    OrderedMap<std::shared_ptr<Mesh>, std::shared_ptr<RenderMeshesBatch>> m_meshToBatch;
};

} // namespace Quorvex::Vircom
