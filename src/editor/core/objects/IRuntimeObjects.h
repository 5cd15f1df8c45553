#pragma once

#include "engine/core/Event.h"

class Component;

namespace Quorvex::Vircom {

class ExposeToEditor;

using ExposedObjects = std::vector<Ref<ExposeToEditor>>;

/// The registry of editable objects.
class IRuntimeObjects {
public:
    virtual ~IRuntimeObjects() = default;

    Event<ExposeToEditor*> Awaked, Started, Enabled, Disabled, Destroying, Destroyed;
    Event<ExposeToEditor*> MarkAsDestroyedChanging, MarkAsDestroyedChanged, TransformChanged, NameChanged;
    Event<ExposeToEditor*, ExposeToEditor*, ExposeToEditor*> ParentChanged; ///< Object, old, new.
    Event<ExposeToEditor*, Component*> ComponentAdded, ComponentDestroyed;
    Event<ExposeToEditor*, Component*, bool> ReloadComponentEditor;

    /// The live objects of the present mode. Searching the scene anew for roots throws in play mode.
    virtual std::vector<ExposeToEditor*> Get(bool rootsOnly, bool useCache = true) = 0;
};

} // namespace Quorvex::Vircom
