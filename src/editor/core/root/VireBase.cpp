/*
 * Runs the editor's life cycle and its open, busy and play states. The first instance registers
 * itself with IOC; a later one leaves OnCreate early and stays inert. OnCreate sets up undo and
 * the raycaster, then applies the authored open state, and OnStart finds the input services.
 * Closing stops play first, and a play switch raises its last two events at the end of the frame,
 * or at once when the object is inactive or going away.
 */
#include "editor/core/root/VireBase.h"

#include "editor/core/input/IUIRaycaster.h"
#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/objects/RuntimeObjects.h"
#include "editor/core/services/IOC.h"
#include "editor/core/undo/DisabledUndo.h"
#include "editor/core/undo/RuntimeUndo.h"
#include "editor/core/windows/VireSceneWindow.h"
#include "editor/rendering/VireGraphics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex::Vircom {

namespace {
constexpr const char* InstanceName = "Instance";
}

DEFINE_TYPE(VireBase) {
    type.Order(-90);
    FIELDS(m_cameraLayerSettings, m_createHierarchyRoot, m_useBuiltinUndo, m_enableVRIfAvailable, m_isOpened,
           m_eventSystem, IsOpenedEvent, IsClosedEvent);
    METHODS(Close, SetIsOpened, SetIsPlaying);
}

VireBase::VireBase() = default;
VireBase::~VireBase() = default;

IVire* VireBase::Instance() { return IOC::Resolve<IVire>(InstanceName); }

void VireBase::SetInstance(IVire* editor) {
    if (editor) IOC::Register<IVire>(InstanceName, editor);
    else IOC::Unregister<IVire>(InstanceName, Instance());
}

void VireBase::Init() {
    Log::Info("Vire {} initialized. Persistent Data Path: {}", VireVersion::Version,
              Application::DataFolder().string());
    // Registers a way to build the editor, not an editor, and keeps a fallback that is already
    // there.
    if (!IOC::IsFallbackRegistered<IVire>()) IOC::RegisterFallback<IVire>(&RegisterVire);
}

IVire* VireBase::RegisterVire() {
    if (!Instance()) {
        SceneObject& object = SceneObject::Create("Vire");
        object.AddComponent<VireBase>().BuildUp(object);
    }
    // Gives back what OnCreate has registered, not the component added above.
    return Instance();
}

void VireBase::BuildUp(SceneObject& editor) {
    editor.AddComponent<VireGraphics>();
    SceneObject& scene = RectTransform::Create("Scene", &editor.GetTransform()).Object();
    // Inactive until the window has its camera, so that the window is not created without one.
    scene.SetActive(false);
    scene.AddComponent<Canvas>();
    Camera* camera = Camera::Main();
    scene.AddComponent<VireSceneWindow>().m_camera =
        camera ? camera : &SceneObject::Create("Vire SceneView Camera").AddComponent<Camera>();
    scene.SetActive(true);
}

void VireBase::OnCreate() {
    // Leaving before m_undo is set is what makes this editor inert; the later hooks test for that.
    if (Instance()) {
        Log::Warning("Another instance of Vire exists");
        return;
    }
    if (m_useBuiltinUndo) m_undo = std::make_unique<RuntimeUndo>();
    else m_undo = std::make_unique<DisabledUndo>();
    m_uiRaycaster = IOC::Resolve<IUIRaycaster>();
    if (!m_uiRaycaster) m_uiRaycaster = GetComponentInChildren<IUIRaycaster>();
    m_object = GetComponent<RuntimeObjects>();
    // Comes before the opening steps, so that the listeners they call can already resolve this
    // editor.
    SetInstance(this);

    // Inverted first, so that the opening or closing steps run once.
    SetIsOpened(std::exchange(m_isOpened, !m_isOpened));
    if (m_createHierarchyRoot) FindOrCreateHierarchyRoot();
    if (!m_eventSystem) m_eventSystem = Scenes::Find<::EventSystem>();
}

void VireBase::FindOrCreateHierarchyRoot() {
    SceneObject* root = Scenes::FindWithTag(ExposeToEditor::HierarchyRootTag);
    if (!root) root = &SceneObject::Create("Scene");
    root->GetTransform().SetPosition(Vec3::Zero);
    root->Tag = ExposeToEditor::HierarchyRootTag;
    SetHierarchyRoot(root);
}

// Until this has run, m_input and m_touchInput are empty, and callers get the disabled input.
void VireBase::OnStart() {
    if (IsInert()) return;
    IInput* input = IOC::Resolve<IInput>();
    ITouchInput* touchInput = IOC::Resolve<ITouchInput>();
    m_input = input ? input : &m_defaultInput;
    m_touchInput = touchInput ? touchInput : &m_defaultInput;
    if (!m_eventSystem) m_eventSystem = Scenes::Find<::EventSystem>();
    if (!m_object) m_object = &Object().AddComponent<RuntimeObjects>();
}

void VireBase::OnDisable() {
    // The routine that would raise them dies with the object.
    RaisePendingPlaymodeEvents();
}

// Closes before unregistering, so that listeners can still resolve the editor. After Close() the
// first step does nothing, as the editor is closed already.
void VireBase::OnDestroy() {
    if (IsInert()) return;
    SetIsOpened(false);
    m_object = nullptr;
    m_dragDrop.Reset();
    if (Instance() == this) SetInstance(nullptr);
}

void VireBase::OnApplicationFocus(bool focused) {
    if (IsInert()) return;
    // Quitting wins: once m_isQuitting is set, regaining the focus cannot clear the pause.
    m_isPaused = m_isQuitting || !focused;
    m_dragDrop.Reset();
}

void VireBase::OnApplicationPause(bool paused) { m_isPaused = m_isQuitting || paused; }

void VireBase::OnApplicationQuit() { m_isPaused = m_isQuitting = true; }

IInput& VireBase::Input() { return AcceptsInput() && m_input ? *m_input : m_disabledInput; }

ITouchInput& VireBase::TouchInput() { return AcceptsInput() && m_touchInput ? *m_touchInput : m_disabledInput; }

IRuntimeUndo& VireBase::Undo() {
    if (!m_undo) throw std::logic_error(DebugName() + " is not the running editor");
    return *m_undo;
}

void VireBase::SetIsDirty(bool dirty) {
    if (std::exchange(m_isDirty, dirty) != dirty) IsDirtyChanged.Raise();
}

void VireBase::SetIsOpened(bool opened) {
    if (opened == m_isOpened || IsBusy()) return;
    m_isOpened = opened;
    if (!opened) {
        SetIsPlaying(false);
        RaisePendingPlaymodeEvents();
        // A listener of the play events may have opened the editor again, so the field is read and
        // not the argument. With no game window this passes null, which leaves no window active.
        if (!m_isOpened) ActivateWindow(GetWindow(RuntimeWindowType::Game));
    }
    Root().Object().SetActive(m_isOpened);
    IsOpenedChanged.Raise();
    (m_isOpened ? IsOpenedEvent : IsClosedEvent).Raise();
}

void VireBase::Close() {
    SetIsOpened(false);
    Destroy(&Object());
}

// Counts nested sections: two of them take the counter through 1, 2, 1, 0. The log is watched from
// the first 1 to the final 0, and IsBusyChanged is raised at each step, even if IsBusy() answers
// the same. An end without a start is ignored.
void VireBase::SetIsBusy(bool busy) {
    if (!busy && m_counter == 0) return;
    m_counter += busy ? 1 : -1;
    if (busy && m_counter == 1)
        Log::Logged().Subscribe(this, [this](LogKind kind, std::string_view) { OnLogged(kind); });
    else if (m_counter == 0) Log::Logged().Unsubscribe(this);
    IsBusyChanged.Raise();
}

// Work that has failed will never say that it is done.
void VireBase::OnLogged(LogKind kind) {
    if (kind != LogKind::Exception) return;
    // Ends all nested sections together: with three open, the counter drops to 1, and the call
    // below takes it to 0, stops watching the log and raises the event once.
    m_counter = 1;
    SetIsBusy(false);
}

void VireBase::SetIsPlaying(bool playing) {
    if (IsBusy() || (playing && !IsOpened()) || playing == m_isPlaying) return;
    BeforePlaymodeStateChange.Raise();
    m_isPlayModeStateChanging = true;
    m_isPlaying = playing;
    // Switches that come while events are pending share them, so turning play on and off within
    // one frame raises the last two events once.
    if (std::exchange(m_arePlaymodeEventsPending, true)) return;
    if (Object().ActiveInHierarchy() && !IsBeingDestroyed())
        m_playmodeEvents = StartRoutine(RaisePlaymodeEventsAtEndOfFrame());
    else RaisePendingPlaymodeEvents();
}

Routine VireBase::RaisePlaymodeEventsAtEndOfFrame() {
    co_await EndOfFrame{};
    RaisePendingPlaymodeEvents();
}

void VireBase::RaisePendingPlaymodeEvents() {
    // Cleared before raising, so that a listener that switches play again queues new events
    // instead of losing them. The last line then keeps the changing state on for those.
    if (!std::exchange(m_arePlaymodeEventsPending, false)) return;
    m_playmodeEvents.Stop();
    PlaymodeStateChanging.Raise();
    PlaymodeStateChanged.Raise();
    m_isPlayModeStateChanging = m_arePlaymodeEventsPending;
}

} // namespace Quorvex::Vircom
