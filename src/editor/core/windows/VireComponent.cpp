/*
 * Ties a component to one window and tells it when that window becomes active or stops being so.
 * OnCreate resolves the editor and falls back to its scene window; OnStart replays the activation
 * if needed, subscribes to the editor's events and from then on fixes the window. OnDestroy
 * unsubscribes and calls the override only if AwakeOverride was reached.
 */
#include "editor/core/windows/VireComponent.h"

#include <stdexcept>

#include "editor/core/services/IOC.h"
#include "editor/core/tools/RuntimeTools.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(VireComponent) { FIELDS(m_window); }

void VireComponent::SetWindow(RuntimeWindow* window) {
    if (m_window == window) return;
    if (m_isStarted) throw std::logic_error("window change is not supported");
    // Before that, asking for the editor would build a second one beside the scene's own.
    if (IsCreated()) m_editor = IOC::Resolve<IVire>();
    m_window = window;
}

bool VireComponent::IsWindowActive() const { return m_editor && Window() && m_editor->ActiveWindow() == Window(); }

RuntimeWindow* VireComponent::GetDefaultWindow() const {
    return m_editor ? m_editor->GetWindow(RuntimeWindowType::Scene) : nullptr;
}

void VireComponent::OnCreate() {
    m_editor = IOC::Resolve<IVire>();
    // A window chosen beforehand is kept; the default only fills the gap.
    if (!Window()) SetWindow(GetDefaultWindow());
    if (!Window()) {
        Log::Error("m_window == null");
        SetEnabled(false);
        return;
    }
    // Set only when a window was found; OnDestroy checks it so that teardown matches setup.
    m_isAwake = true;
    AwakeOverride();
}

void VireComponent::OnStart() {
    // The window may have become active before this component subscribed, so both calls are made
    // by hand, in the usual order.
    if (IsWindowActive()) {
        OnWindowActivating();
        OnWindowActivated();
    }
    if (m_editor) {
        m_editor->ActiveWindowChanging.Subscribe(this, &VireComponent::OnActiveWindowChanging);
        m_editor->ActiveWindowChanged.Subscribe(this, &VireComponent::OnActiveWindowChanged);
    }
    // Set last: during the activation calls above, IsStarted() is still false.
    m_isStarted = true;
}

void VireComponent::OnDestroy() {
    if (m_editor) {
        m_editor->ActiveWindowChanging.Unsubscribe(this, &VireComponent::OnActiveWindowChanging);
        m_editor->ActiveWindowChanged.Unsubscribe(this, &VireComponent::OnActiveWindowChanged);
    }
    if (m_isAwake) OnDestroyOverride();
}

void VireComponent::OnActiveWindowChanging(RuntimeWindow* activatedWindow) {
    // Decided by the argument, since the change is only about to happen. The other branch also
    // runs for components whose window was not active: a switch from A to B reaches those of C
    // too, so overrides must bear repeated calls.
    if (activatedWindow && activatedWindow == Window()) OnWindowActivating();
    else OnWindowDeactivating();
}

void VireComponent::OnActiveWindowChanged(RuntimeWindow*) {
    if (IsWindowActive()) OnWindowActivated();
    else OnWindowDeactivated();
}

void VireComponent::ReleasePointer() {
    // Checked first, so that a component cannot drop a tool that another one has made active.
    if (m_editor && m_editor->Tools().ActiveTool() == this) m_editor->Tools().SetActiveTool(nullptr);
}

} // namespace Quorvex::Vircom
