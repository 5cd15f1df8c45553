/*
 * Joins the engine's component hooks to the IVire interface. OnCreate decides whether this editor
 * runs or stays inert, OnStart completes its services, and OnFrame turns input into window
 * activation. The operations rest on shared state: the open flag, the busy counter, the play flags
 * and the set of windows. Object() on this class means the component's scene object, while through
 * IVire the same name gives the registry of editable objects.
 */
#pragma once

#include "editor/core/input/InputLow.h"
#include "editor/core/root/IVire.h"
#include "editor/core/selection/RuntimeSelection.h"
#include "editor/core/tools/CursorHelper.h"
#include "editor/core/tools/RuntimeTools.h"
#include "editor/core/windows/DragDrop.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedSet.h"
#include "engine/scene/AuthoredEvent.h"

class InputField;

namespace Quorvex::Vircom {

class ExposeToEditor;

namespace VireVersion {
inline constexpr std::string_view Version = "4.4.1";
}

/// The component that stands for the editor. Others reach it as `IOC::Resolve<IVire>()`, which builds a default
/// editor when the scene has none. A second one in a scene stays inert.
class VireBase : public Component, public IVire {
    DECLARE_TYPE(VireBase, Component)

public:
    Vircom::CameraLayerSettings m_cameraLayerSettings;
    // Also gates AddObjectToHierarchy, which does nothing while this is false.
    bool m_createHierarchyRoot = false;
    // False still sets an undo service, a DisabledUndo, so the editor does not count as inert.
    bool m_useBuiltinUndo = true;
    bool m_enableVRIfAvailable = true; ///< Only recorded.
    // Both the authored start state and the live one; OnCreate flips it and then calls SetIsOpened
    // with the authored value.
    bool m_isOpened = true;
    // If left empty, OnCreate searches the scenes for one, and OnStart tries again.
    Ref<::EventSystem> m_eventSystem;
    // Raised right after IsOpenedChanged, one for each direction.
    AuthoredEvent<> IsOpenedEvent, IsClosedEvent;

    VireBase();
    ~VireBase() override;

    static IVire* Instance();
    // Null unregisters the current instance.
    static void SetInstance(IVire* editor);
    /// Runs before the first scene loads.
    static void Init();
    static IVire* RegisterVire();

    using Component::Object;

    Vircom::CameraLayerSettings CameraLayerSettings() const override { return m_cameraLayerSettings; }
    // May be null; OnFrame then falls back to activating the scene window.
    IUIRaycaster* Raycaster() const override { return m_uiRaycaster; }
    ::EventSystem* EventSystem() const override { return m_eventSystem; }
    bool IsVR() const override { return false; }
    IInput& Input() override;
    ITouchInput& TouchInput() override;
    IRuntimeSelection& Selection() override { return m_selection; }
    IRuntimeUndo& Undo() override;
    RuntimeTools& Tools() override { return m_tools; }
    Vircom::CursorHelper& CursorHelper() override { return m_cursorHelper; }
    IDragDrop& DragDrop() override { return m_dragDrop; }

    bool IsDirty() const override { return m_isDirty; }
    void SetIsDirty(bool dirty) override;
    bool IsOpened() const override { return m_isOpened; }
    void SetIsOpened(bool opened) override;
    bool IsBusy() const override { return m_counter > 0; }
    void SetIsBusy(bool busy) override;
    // Turns true after BeforePlaymodeStateChange and stays so until the last two events have been
    // raised.
    bool IsPlaymodeStateChanging() const override { return m_isPlayModeStateChanging; }
    bool IsPlaying() const override { return m_isPlaying; }
    void SetIsPlaying(bool playing) override;
    bool IsApplicationPaused() const override { return m_isPaused; }

    // The three roots are one object here. AddObjectToHierarchy asks for InstanceRoot(), so
    // overriding that changes where objects go.
    SceneObject* SceneRoot() const override { return HierarchyRoot(); }
    SceneObject* InstanceRoot() const override { return HierarchyRoot(); }
    SceneObject* HierarchyRoot() const override { return m_hierarchyRoot; }
    // An override must cope with being called from within OnCreate, before OnStart has run.
    virtual void SetHierarchyRoot(SceneObject* root) { m_hierarchyRoot = root; }
    Transform& Root() const override { return GetTransform(); }

    bool IsInputFieldActive() const override { return m_currentInputField != nullptr; }
    bool IsInputFieldFocused() const override;
    void UpdateCurrentInputField() override;

    RuntimeWindow* ActiveWindow() const override { return m_activeWindow; }
    RuntimeWindow* PointerOverWindow() const override { return m_pointerOverWindow; }
    // A fresh list without the windows that are gone, so it stays valid if windows register or
    // leave meanwhile.
    std::vector<RuntimeWindow*> Windows() const override;
    bool Contains(const RuntimeWindow& window) const override;
    int GetIndex(RuntimeWindowType type) const override;
    RuntimeWindow* GetWindow(RuntimeWindowType type) const override;
    void ActivateWindow(RuntimeWindowType type) override;
    void ActivateWindow(RuntimeWindow* window) override;
    void SetPointerOverWindow(RuntimeWindow* window) override;
    void RegisterWindow(RuntimeWindow& window) override;
    void UnregisterWindow(RuntimeWindow& window) override;

    void Close() override;
    RoutineHandle StartRoutine(Routine routine) override { return Component::StartRoutine(std::move(routine)); }

    void RegisterCreatedObjects(const SceneObjects& objects, bool select = true) override;
    void AddObjectToHierarchy(SceneObject& object, bool scaleStays = true) override;
    void Duplicate(const SceneObjects& objects) override;
    void Delete(const SceneObjects& objects) override;
    Task DuplicateAsync(const SceneObjects& objects) override;
    Task DeleteAsync(const SceneObjects& objects) override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    IRuntimeObjects* ObjectRegistry() const override { return m_object; }
    /// Gives the default editor its graphics service and its scene window.
    virtual void BuildUp(SceneObject& editor);
    // OnCreate makes an undo service only after finding no other instance, so a missing one marks
    // an editor that must not act. This also holds before OnCreate.
    bool IsInert() const { return !m_undo; }

private:
    void FindOrCreateHierarchyRoot();
    bool AcceptsInput() const { return IsOpened() && !IsBusy(); }
    void OnLogged(LogKind kind);
    Routine RaisePlaymodeEventsAtEndOfFrame();
    void RaisePendingPlaymodeEvents();

    bool HasScrollStarted();
    void ActivateSceneWindowUnlessOverUI();
    void ActivateWindowUnderPointer(bool pointerEvent);
    bool IsPointerOverUI();
    bool HitsUI(Vec2 screenPoint) const;
    RuntimeWindow* SuccessorOf(const RuntimeWindow& window) const;

    // Handed out for both kinds of input while the editor is closed, busy or not yet started.
    DisabledInput m_disabledInput;
    // Stands in for whichever input service IOC does not supply.
    InputLow m_defaultInput;
    Ref<IInput> m_input;
    Ref<ITouchInput> m_touchInput;
    RuntimeTools m_tools;
    Vircom::CursorHelper m_cursorHelper;
    // Receives this editor while it is still being constructed, so its constructor must not use
    // the members declared below.
    RuntimeSelection m_selection{this};
    Vircom::DragDrop m_dragDrop{*this};
    std::unique_ptr<IRuntimeUndo> m_undo;
    Ref<IRuntimeObjects> m_object;
    Ref<IUIRaycaster> m_uiRaycaster;

    // The selection last seen by UpdateCurrentInputField, kept so that the field is looked up only
    // when the selection changes.
    Ref<SceneObject> m_currentSelectedObject;
    Ref<InputField> m_currentInputField;
    // Last frame's scroll, made positive and rounded up; 0 means that there was none.
    float m_zAxis = 0.f;
    // An entry can become empty when its window goes, so loops over the set test each one.
    OrderedSet<Ref<RuntimeWindow>> m_windows;
    Ref<RuntimeWindow> m_activeWindow, m_pointerOverWindow;
    Ref<SceneObject> m_hierarchyRoot;

    int m_counter = 0; ///< Open busy sections.
    bool m_isDirty = false;
    bool m_isPlaying = false;
    bool m_isPlayModeStateChanging = false;
    RoutineHandle m_playmodeEvents;
    // Set by the first play switch and cleared just before its events are raised.
    bool m_arePlaymodeEventsPending = false;
    bool m_isPaused = false;
    // Once set it stays set, which holds m_isPaused true.
    bool m_isQuitting = false;
};

} // namespace Quorvex::Vircom
