/*
 * Joins the views that placing, moving, removing and saving have of an object in one component, so
 * that each system can hold just the interface it needs. The flags for moving and removing start
 * as false and are switched on from outside, while the removed flag is set by Remove alone.
 * Subclasses react to loaded properties through a protected hook.
 */
#pragma once

#include "content/moving/MovableObjectService.h"
#include "content/objects/IPersistentObject.h"
#include "content/objects/ObjectInterfaces.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shell/startup/ICoroutineRunner.h"

class ObjectSelectionSkin;

/// The root component of everything that the player can place. In here and in subclasses, the types `SceneObject`,
/// `Transform` and `BoxCollider` need a leading `::`.
class InventoryObject : public Component,
                        public IFreeSpaceDetector,
                        public Code::Logic::Inventory::IPreviewItem,
                        public IRemovableObject,
                        public Code::Logic::IMovableObject,
                        public Code::Infrastructure::ICoroutineRunner,
                        public IPersistentObject {
    DECLARE_TYPE(InventoryObject, Component)

public:
    // Static, so one subscription hears of removals from every instance.
    static inline Event<IRemovableObject&> OnRemoved;

    Ref<::BoxCollider> _boxCollider; ///< The footprint; only its size counts.
    Ref<ObjectSelectionSkin> _selectionSkin;
    Ref<RigidBody> _rigidbody; ///< May be absent.
    bool IsPreview = false;    ///< Set after the creation hook and before the start hook.

    const std::string& Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    ::SceneObject* SceneObject() const override;
    ::Transform* Transform() const override { return _markedAsRemoved ? nullptr : &GetTransform(); }
    ::BoxCollider* BoxCollider() const override { return _boxCollider; }

    const std::vector<ObjectPropertyData>& PropertiesData() const override { return _propertiesData; }
    void SetProperties(std::vector<ObjectPropertyData> properties) override;
    void ReturnIfFallenOut() override;
    /// Keeps one entry for each type, in the order in which the types were first stored.
    void UpdatePropertyValue(ObjectPropertyType type, std::string value);

    void SetupPreview() override;
    void DisableColliders();
    void EnableColliders();

    bool RemovableObject() const override { return _removableObject; }
    // Just records the flag. Whoever picks an object has to ask for it, as remove mode does;
    // Remove itself does not check it.
    void SetRemovableObject(bool removable) override { _removableObject = removable; }
    bool MarkedAsRemoved() const override { return _markedAsRemoved; }
    void Remove() override;
    void SelectRemovable() override;
    void DeselectRemovable() override;

    bool MovableObject() const override { return _movableObject; }
    void SetMovableObject(bool movable) override { _movableObject = movable; }
    // Null until OnCreate has run.
    Code::Logic::ObjectMoving::IMovableObjectService* MovableObjectService() override;
    void StartControlledMove(::Transform& target) override {
        // Before OnCreate there is no service, and value() throws std::bad_optional_access rather
        // than going on with an empty optional.
        _movableObjectService.value().StartControlledMove(target);
    }
    void FinishControlledMove() override { _movableObjectService.value().FinishControlledMove(); }

    // Lets code that knows only ICoroutineRunner run its routines on this component.
    RoutineHandle StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }

    void OnCreate() override;
    void OnFrame() override;

protected:
    // Called once SetProperties has stored the new list, so an override can read it from
    // PropertiesData().
    virtual void UpdateLoadedProperties() {}

private:
    // What DisableColliders switched off, kept until EnableColliders takes it back.
    std::vector<Ref<Collider>> _colliders;
    std::vector<ObjectPropertyData> _propertiesData;
    bool _markedAsRemoved = false;
    // Names the kind of item, not the instance: two objects spawned from the same item share it.
    std::string _id;
    bool _movableObject = false;
    bool _removableObject = false;
    // Optional because it takes the body, transform and collider in OnCreate, not when this
    // component is constructed.
    std::optional<Code::Logic::ObjectMoving::MovableObjectService> _movableObjectService;
};

namespace Code::Logic::Buildings {

// Behaves just like InventoryObject, under a type of its own.
class Building : public InventoryObject {
    DECLARE_TYPE(Building, InventoryObject)
};

} // namespace Code::Logic::Buildings
