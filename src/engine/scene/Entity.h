#pragma once

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

/// Markers that the editor puts on objects and components. The engine only stores them.
enum class HideFlags {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnload = 32,
    DontSave = DontSaveInEditor | DontSaveInBuild | DontUnload,
    HideAndDontSave = HideInHierarchy | NotEditable | DontSave,
};
FLAGS_ENUM(HideFlags)

/// What scene objects and components have in common.
class Entity : public Tracked {
public:
    using Self = Entity;
    using Base = void;
    static const TypeInfo& StaticType();
    static void DescribeType(TypeBuilder<Entity>& type);
    virtual const TypeInfo& DynamicType() const = 0;

    ::HideFlags HideFlags = ::HideFlags::None;

    /// True from the first of its teardown hooks on.
    bool IsBeingDestroyed() const { return _beingDestroyed; }

private:
    friend class SceneGraph;
    bool _beingDestroyed = false;
};

/// Destroys an object with all below it, or one component, at the end of the frame. Harmless twice, and on null.
void Destroy(Entity* entity);
/// The same after some seconds of game time.
void Destroy(Entity* entity, float delay);
/// Runs the teardown hooks and kills every `Ref` inside the call. The memory stays until the frame is over.
void DestroyImmediate(Entity* entity);
