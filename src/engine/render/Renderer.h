#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

class Camera;
class Material;
class Mesh;

/// Something that cameras draw while it is enabled: a mesh, whose submesh i takes material i. Further materials draw
/// the last submesh again. A new kind overrides `MeshFor` and `LocalBounds`, and may rebuild its mesh every frame.
class Renderer : public Component {
    DECLARE_TYPE(Renderer, Component)

public:
    std::vector<std::shared_ptr<Material>> SharedMaterials;
    bool CastShadows = true;
    bool ReceiveShadows = true;
    int SortingOrder = 0;                ///< Among transparent things, higher ones draw later.
    float DrawDistance = Math::Infinity; ///< Metres from the camera to the bounds, beyond which it is left out.
    bool IsPartOfStaticBatch = false;    ///< For a mesh that was merged from many objects.
    bool ForceRenderingOff = false;      ///< Leaves it out of the scene pass even while it is enabled.

    /// The first slot.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own materials, for editing: the first call replaces the shared ones by copies.
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();
    std::shared_ptr<Material> OwnMaterial();

    /// Overrides for all slots, or for one. A slot's own block replaces the general one.
    const PropertyBlock& GetPropertyBlock() const { return _block; }
    const PropertyBlock& GetPropertyBlock(int slot) const;
    void SetPropertyBlock(PropertyBlock block) { _block = std::move(block); }
    void SetPropertyBlock(PropertyBlock block, int slot);
    /// The block that a slot is drawn with.
    const PropertyBlock& EffectiveBlock(int slot) const;

    /// In world space.
    ::Bounds Bounds() const;
    /// Whether an enabled camera has it in view.
    bool IsVisible() const;
    /// How far along the ray, up to the distance, it first meets the faces that this renderer draws, for a kind whose
    /// faces stay put between frames (a mesh, a skinned mesh); the others are met nowhere.
    std::optional<float> Raycast(const Ray& ray, float maxDistance = Math::Infinity) const;

    /// What to draw for this camera; null for nothing.
    virtual const Mesh* MeshFor(const Camera& camera) = 0;
    /// In the mesh's space.
    virtual ::Bounds LocalBounds() const = 0;
    /// From the mesh's space into the world: the transform's matrix, unless overridden.
    virtual Mat4 DrawMatrix() const;

    /// Overrides call these.
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The faces that `Raycast` meets, in the mesh's space; none unless a kind offers them.
    virtual const Mesh* Faces() const { return nullptr; }

private:
    friend class RenderWorld;

    PropertyBlock _block;
    std::vector<PropertyBlock> _slotBlocks;
    std::vector<std::weak_ptr<Material>> _ownMaterials;
    int _listIndex = -1;
};
