#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorvex::Vircom {

class ExposeToEditor;

using Entities = std::vector<Ref<Entity>>;

inline Entities ToEntities(const std::vector<Ref<SceneObject>>& objects) { return {objects.begin(), objects.end()}; }

/// An ordered list of selected objects, one of which is the active one. Its setters can be undone.
class IRuntimeSelection {
public:
    virtual ~IRuntimeSelection() = default;

    Event<const Entities&> SelectionChanged; ///< With the whole previous selection.

    virtual bool Enabled() const = 0;
    /// Disabling clears the selection, and the setters are ignored from then on.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool EnableUndo() const = 0;
    virtual void SetEnableUndo(bool enable) = 0;

    virtual Entity* activeObject() const = 0;
    /// May hold objects that were destroyed since.
    virtual const Entities& objects() const = 0;
    virtual void SetObjects(Entities objects) = 0;
    virtual bool IsSelected(const Entity* object) const = 0;
    /// Unrecorded, and also while disabled. Does nothing when the list stays the same.
    virtual void Select(Entity* activeObject, Entities selection) = 0;

    /// These two select that object alone, or nothing.
    void SetActiveObject(Entity* object) { SetObjects(object ? Entities{object} : Entities{}); }
    void SetActiveSceneObject(SceneObject* object) { SetActiveObject(object); }
    SceneObject* activeSceneObject() const { return dynamic_cast<SceneObject*>(activeObject()); }
    Transform* activeTransform() const;
    /// The live ones.
    std::vector<Ref<SceneObject>> sceneObjects() const;
    int Length() const { return int(objects().size()); }
    bool IsNullOrEmpty() const { return objects().empty(); }
    /// Both are empty unless the active object is a scene object.
    std::vector<Transform*> GetTransforms() const;
    std::vector<ExposeToEditor*> GetExposedToEditor() const;

    auto begin() const { return objects().begin(); }
    auto end() const { return objects().end(); }
};

/// Unrecorded access that ignores `Enabled`.
class IRuntimeSelectionInternal {
public:
    virtual ~IRuntimeSelectionInternal() = default;

    virtual Entity* INTERNAL_activeObjectProperty() const = 0;
    virtual void SetINTERNAL_activeObjectProperty(Entity* object) = 0;
    virtual const Entities& INTERNAL_objectsProperty() const = 0;
    virtual void SetINTERNAL_objectsProperty(Entities objects) = 0;
};

} // namespace Quorvex::Vircom
