/*
 * Copies item templates that the caller already holds, so no resource path is looked up. The work
 * is passed straight to the engine's Instantiate.
 */
#pragma once

#include "engine/math/Quat.h"
#include "engine/scene/SceneObject.h"
#include "shell/services/IService.h"

namespace Code::Infrastructure::Factory {

class IInventoryObjectsFactory : public Services::IService {
public:
    virtual SceneObject& CreateInventoryObject(const SceneObject& itemTemplate, Vec3 at, Quat rotation) = 0;
};

class InventoryObjectsFactory : public Tracked, public IInventoryObjectsFactory {
public:
    SceneObject& CreateInventoryObject(const SceneObject& itemTemplate, Vec3 at, Quat rotation) override {
        return Instantiate(itemTemplate, at, rotation);
    }
    // Makes its copy just as CreateInventoryObject does, but is not in the interface, so only
    // holders of the concrete class can call it.
    SceneObject& CreateOtherItem(const SceneObject& itemTemplate, Vec3 at, Quat rotation) {
        return Instantiate(itemTemplate, at, rotation);
    }
};

} // namespace Code::Infrastructure::Factory
