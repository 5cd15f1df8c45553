#pragma once

#include <string>

class BoxCollider;
class SceneObject;
class Transform;

/// What remove mode sees of a placed object.
class IRemovableObject {
public:
    virtual ~IRemovableObject() = default;
    virtual const std::string& Id() const = 0;
    virtual bool RemovableObject() const = 0;
    virtual void SetRemovableObject(bool removable) = 0;
    virtual ::SceneObject* SceneObject() const = 0;
    virtual bool MarkedAsRemoved() const = 0;
    virtual void SelectRemovable() = 0;
    virtual void DeselectRemovable() = 0;
    virtual void Remove() = 0;
};

class IFreeSpaceDetector {
public:
    virtual ~IFreeSpaceDetector() = default;
    /// The room that the object needs, standing on its pivot.
    virtual ::BoxCollider* BoxCollider() const = 0;
};

namespace Code::Logic {

namespace ObjectMoving {
class IMovableObjectService;
}

class IMovableObject {
public:
    virtual ~IMovableObject() = default;
    virtual bool MovableObject() const = 0;
    virtual void SetMovableObject(bool movable) = 0;
    virtual ::SceneObject* SceneObject() const = 0;
    virtual ::BoxCollider* BoxCollider() const = 0;
    virtual ObjectMoving::IMovableObjectService* MovableObjectService() = 0;
    virtual void StartControlledMove(Transform& target) = 0;
    virtual void FinishControlledMove() = 0;
};

namespace Inventory {

class IPreviewItem {
public:
    virtual ~IPreviewItem() = default;
    /// Takes the object out of the physical world.
    virtual void SetupPreview() = 0;
};

} // namespace Inventory

} // namespace Code::Logic
