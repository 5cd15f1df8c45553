#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"

class Camera;
class IRemovableObject;

namespace Code::Logic::Inventory {

class IInventoryModeService {
public:
    virtual ~IInventoryModeService() = default;
    virtual void Tick() = 0;
    virtual void Exit() = 0;
};

class IInventoryRemoveModeService {
public:
    virtual ~IInventoryRemoveModeService() = default;
    /// The object under the crosshair; null when there is none.
    virtual IRemovableObject* RemovableObject() const = 0;
    virtual void Initialize(Camera& camera) = 0;
    /// Gives it its colours back, and forgets it.
    virtual void ResetRemovableObject() = 0;
    /// Only forgets it.
    virtual void OnDeletedRemovableObject() = 0;
};

/// Keeps the removable object under the crosshair tinted red.
class InventoryRemoveModeService final : public IInventoryRemoveModeService, public IInventoryModeService {
public:
    IRemovableObject* RemovableObject() const override { return _removableObject; }
    void Initialize(Camera& camera) override;
    void ResetRemovableObject() override;
    void OnDeletedRemovableObject() override { _removableObject = nullptr; }
    void Tick() override;
    void Exit() override { ResetRemovableObject(); }

private:
    IRemovableObject* FindCandidate() const;

    Ref<Camera> _camera;
    Ref<IRemovableObject> _removableObject;
    LayerMask _layers = 0;
};

} // namespace Code::Logic::Inventory
