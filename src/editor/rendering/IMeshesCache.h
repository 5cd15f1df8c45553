#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Mat4.h"

class Material;
class Mesh;
class Transform;

namespace Quorvex::Vircom {

/// When a meshes cache reads its transforms again.
enum class CacheRefreshMode { Manual, OnTransformChange, Always };

/// One mesh with one material at many places.
class RenderMeshesBatch {
public:
    std::shared_ptr<::Mesh> Mesh;
    std::shared_ptr<::Material> Material;

    RenderMeshesBatch(std::shared_ptr<::Mesh> mesh, std::shared_ptr<::Material> material, std::vector<Mat4> matrices)
        : Mesh(std::move(mesh)), Material(std::move(material)), m_matrices(std::move(matrices)) {}
    virtual ~RenderMeshesBatch() = default;

    const std::vector<Mat4>& Matrices() const { return m_matrices; }
    virtual void Refresh() {}

protected:
    std::vector<Mat4> m_matrices;
};

/// Meshes that editor cameras draw in batches, at transforms or at fixed matrices.
class IMeshesCache {
public:
    static constexpr int DefaultBatchSize = 128;

    virtual ~IMeshesCache() = default;

    /// Raised at the end of every refresh.
    Event<> Refreshing;

    virtual CacheRefreshMode RefreshMode() const = 0;
    virtual void SetRefreshMode(CacheRefreshMode mode) = 0;
    /// Whether there are no batches. What was added counts only after a full refresh.
    virtual bool IsEmpty() const = 0;
    virtual const std::vector<std::shared_ptr<RenderMeshesBatch>>& Batches() const = 0;
    /// A mesh holds at most one fixed batch: a second one is refused.
    virtual void AddBatch(const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material,
                          std::vector<Mat4> matrices) = 0;
    virtual void RemoveBatch(const std::shared_ptr<Mesh>& mesh) = 0;
    virtual void Add(const std::shared_ptr<Mesh>& mesh, const Ref<Transform>& transform) = 0;
    virtual void SetMaterial(const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material) = 0;
    /// The mesh's material is forgotten with its last transform.
    virtual void Remove(const std::shared_ptr<Mesh>& mesh, const Ref<Transform>& transform) = 0;
    /// With `batchesOnly`, only the matrices of the present batches are read again.
    virtual void Refresh(bool batchesOnly = false, int maxBatchSize = DefaultBatchSize) = 0;
    /// Fixed batches stay.
    virtual void Clear() = 0;
    virtual void Destroy() = 0;
};

} // namespace Quorvex::Vircom
