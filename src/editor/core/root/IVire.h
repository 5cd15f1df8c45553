#pragma once

#include "editor/core/root/BusyContext.h"
#include "editor/core/root/CameraLayerSettings.h"
#include "editor/core/threading/Task.h"
#include "editor/core/windows/RuntimeWindowType.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class EventSystem;

namespace Quorvex::Vircom {

class CursorHelper;
class IDragDrop;
class IInput;
class IRuntimeObjects;
class IRuntimeSelection;
class IRuntimeUndo;
class ITouchInput;
class IUIRaycaster;
class RuntimeTools;
class RuntimeWindow;

using SceneObjects = std::vector<Ref<SceneObject>>;

/// The scene editor as a whole: its services, its state, its windows, and the operations on scene objects.
class IVire {
public:
    virtual ~IVire() = default;

    Event<> BeforePlaymodeStateChange;
    /// These two come at the end of the frame in which `IsPlaying` changed.
    Event<> PlaymodeStateChanging, PlaymodeStateChanged;
    Event<RuntimeWindow*> ActiveWindowChanging; ///< With the new window.
    Event<RuntimeWindow*> ActiveWindowChanged;  ///< With the previous window.
    Event<RuntimeWindow*> WindowRegistered, WindowUnregistered;
    Event<> IsBusyChanged, IsOpenedChanged, IsDirtyChanged;
    Event<const SceneObjects&> ObjectsRegistered, ObjectsDuplicated, ObjectsDeleted;

    virtual Vircom::CameraLayerSettings CameraLayerSettings() const = 0;
    virtual IUIRaycaster* Raycaster() const = 0;
    virtual ::EventSystem* EventSystem() const = 0;
    virtual bool IsVR() const = 0;
    /// Both report nothing while the editor is closed or busy, so ask for them each time.
    virtual IInput& Input() = 0;
    virtual ITouchInput& TouchInput() = 0;
    virtual IRuntimeSelection& Selection() = 0;
    virtual IRuntimeUndo& Undo() = 0;
    virtual RuntimeTools& Tools() = 0;
    virtual Vircom::CursorHelper& CursorHelper() = 0;
    /// The registry of editable objects. Null until the editor starts, unless the scene has put one on it.
    IRuntimeObjects* Object() const { return ObjectRegistry(); }
    virtual IDragDrop& DragDrop() = 0;

    virtual bool IsDirty() const = 0;
    virtual void SetIsDirty(bool dirty) = 0;
    virtual bool IsOpened() const = 0;
    virtual void SetIsOpened(bool opened) = 0;
    /// Busy sections nest; while one lasts, input is off and opening, closing and play switches are ignored.
    virtual bool IsBusy() const = 0;
    virtual void SetIsBusy(bool busy) = 0;
    BusyContext SetBusy() { return BusyContext(this); }
    virtual bool IsPlaymodeStateChanging() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetIsPlaying(bool playing) = 0;
    virtual bool IsApplicationPaused() const = 0;

    virtual SceneObject* SceneRoot() const = 0;
    virtual SceneObject* InstanceRoot() const = 0;
    virtual SceneObject* HierarchyRoot() const = 0;
    /// The editor's own transform, inactive while it is closed.
    virtual Transform& Root() const = 0;

    virtual bool IsInputFieldActive() const = 0;
    virtual bool IsInputFieldFocused() const = 0;
    virtual void UpdateCurrentInputField() = 0;

    virtual RuntimeWindow* ActiveWindow() const = 0;
    virtual RuntimeWindow* PointerOverWindow() const = 0;
    virtual std::vector<RuntimeWindow*> Windows() const = 0;
    virtual bool Contains(const RuntimeWindow& window) const = 0;
    /// The lowest index that no window of that type has.
    virtual int GetIndex(RuntimeWindowType type) const = 0;
    virtual RuntimeWindow* GetWindow(RuntimeWindowType type) const = 0;
    virtual void ActivateWindow(RuntimeWindowType type) = 0;
    /// Null leaves no window active.
    virtual void ActivateWindow(RuntimeWindow* window) = 0;
    virtual void SetPointerOverWindow(RuntimeWindow* window) = 0;
    virtual void RegisterWindow(RuntimeWindow& window) = 0;
    virtual void UnregisterWindow(RuntimeWindow& window) = 0;

    /// Closes the editor and destroys it.
    virtual void Close() = 0;
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

    virtual void RegisterCreatedObjects(const SceneObjects& objects, bool select = true) = 0;
    virtual void AddObjectToHierarchy(SceneObject& object, bool scaleStays = true) = 0;
    virtual void Duplicate(const SceneObjects& objects) = 0;
    virtual void Delete(const SceneObjects& objects) = 0;
    /// Both have done their work when they return.
    virtual Task DuplicateAsync(const SceneObjects& objects) = 0;
    virtual Task DeleteAsync(const SceneObjects& objects) = 0;

protected:
    virtual IRuntimeObjects* ObjectRegistry() const = 0;
};

} // namespace Quorvex::Vircom
