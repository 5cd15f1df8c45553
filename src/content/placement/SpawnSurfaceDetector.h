#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"
#include "shell/config/InventoryObjectType.h"

class BoxCollider;
class Camera;
class Collider;

namespace Code::Logic::Inventory {

class ISpawnSurfaceDetector {
public:
    virtual ~ISpawnSurfaceDetector() = default;
    /// `position` is where the preview belongs, also when the spot is not free.
    virtual bool HasAvailableSpaceAtPosition(Vec3& position, bool canIntersectGround) const = 0;
    virtual void Initialize(Camera& camera) = 0;
    virtual void SetCollider(BoxCollider& footprint) = 0;
};

/// Finds the spot under the middle of the screen, and tells whether a footprint fits there.
class SpawnSurfaceDetector final : public ISpawnSurfaceDetector {
public:
    bool HasAvailableSpaceAtPosition(Vec3& position, bool canIntersectGround) const override;
    void Initialize(Camera& camera) override;
    void SetCollider(BoxCollider& footprint) override;

    /// Goes by the box's size and rotation alone, not by its centre or scale.
    bool HasEmptySpace(const BoxCollider& box, Vec3 position, bool canIntersectGround) const;
    void SetCurrentTabType(UI::Windows::Inventory::InventoryObjectType tab) { _currentTabType = tab; }
    float OffsetFromObject(const Collider& collider, float dotProduct) const;

private:
    LayerMask _surfaceObjectsLayers = 0;
    Ref<BoxCollider> _objectCollider;
    float _colliderMinSize = 0.f;
    Ref<Camera> _camera;
    UI::Windows::Inventory::InventoryObjectType _currentTabType{};
};

} // namespace Code::Logic::Inventory
