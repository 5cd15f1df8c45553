#pragma once

#include <vector>

#include "content/properties/ObjectPropertyData.h"

class SceneObject;
class Transform;

/// What saving and loading a map see of a placed object.
class IPersistentObject {
public:
    virtual ~IPersistentObject() = default;

    /// Both are null once the object is marked as removed.
    virtual ::SceneObject* SceneObject() const = 0;
    virtual ::Transform* Transform() const = 0;
    /// The inventory item's id.
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual const std::vector<ObjectPropertyData>& PropertiesData() const = 0;
    virtual void SetProperties(std::vector<ObjectPropertyData> properties) = 0;
    /// A save calls this before it reads the pose, so that a loose item which has fallen out of the world goes back
    /// to where it last stood, and is written there.
    virtual void ReturnIfFallenOut() {}
};
