/*
 * Keeps the set of windows and decides which one is active. Each frame OnFrame looks for a click,
 * the start of a scroll or a key press, and then activates a window: the one under the pointer if
 * there is a raycaster, otherwise the scene window unless UI covers it. Those paths end in
 * ActivateWindow, which raises the changing and changed events. Registering the first window and
 * removing the active one lead there too.
 */
#include <algorithm>

#include "editor/core/input/IUIRaycaster.h"
#include "editor/core/root/VireBase.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace Quorvex::Vircom {

void VireBase::OnFrame() {
    if (IsInert()) return;
    // Comes first, since the key test below asks whether the current input field has the focus.
    UpdateCurrentInputField();
    const IInput& input = Input();
    // Called each frame and not inside the condition below, because it also stores the scroll for
    // the next frame.
    const bool scrollStarted = HasScrollStarted();
    const bool pointerEvent =
        input.GetPointerDown(0) || input.GetPointerDown(1) || input.GetPointerDown(2) || input.GetPointerUp(0);
    // Typing into a field must not switch windows.
    const bool keyEvent = input.IsAnyKeyDown() && !IsInputFieldFocused();
    if (!pointerEvent && !scrollStarted && !keyEvent) return;

    if (m_uiRaycaster) ActivateWindowUnderPointer(pointerEvent);
    else ActivateSceneWindowUnlessOverUI();
}

// Scrolls of 0, 0.1, 0.3 and 0 are stored as 0, 1, 1 and 0, so only the second frame counts as a
// start.
bool VireBase::HasScrollStarted() {
    const float previous = std::exchange(m_zAxis, std::ceil(std::abs(Input().GetAxis(InputAxis::Z))));
    return previous == 0.f && m_zAxis != 0.f;
}

void VireBase::ActivateSceneWindowUnlessOverUI() {
    RuntimeWindow* window = IsPointerOverUI() ? nullptr : GetWindow(RuntimeWindowType::Scene);
    const bool showsScene = window && window->Camera() && window->Camera()->IsActiveAndEnabled();
    // Null is passed on purpose: a click on UI, or a missing or disabled scene camera, leaves no
    // window active.
    ActivateWindow(showsScene ? window : nullptr);
}

void VireBase::ActivateWindowUnderPointer(bool pointerEvent) {
    std::vector<RaycastResult> hits;
    m_uiRaycaster->Raycast(hits);

    std::vector<Selectable*> controls;
    for (const RaycastResult& hit : hits)
        if (auto* control = hit.Object->GetComponent<Selectable>()) controls.push_back(control);
    // With two or more controls under the pointer, none is selected.
    if (controls.size() == 1) controls.front()->Select();

    for (const RaycastResult& hit : hits) {
        RuntimeWindow* window = hit.Object ? hit.Object->GetComponent<RuntimeWindow>() : nullptr;
        // The first hit that fits wins. Keys and scrolls reach only windows with ActivateOnAnyKey,
        // and if no window fits, the active one stays.
        if (window && Contains(*window) && (pointerEvent || window->ActivateOnAnyKey)) return ActivateWindow(window);
    }
}

bool VireBase::IsPointerOverUI() {
    if (!m_eventSystem) return false;
    if (HitsUI(::Input::MousePosition())) {
        Log::Info("[Vire Base] Mouse Pointer Is Over UI");
        return true;
    }
    for (int i = 0; i < TouchInput().TouchCount(); ++i) {
        if (!HitsUI(TouchInput().GetTouch(i).Position)) continue;
        Log::Info("[Vire Base] TouchInput Pointer Is Over UI");
        return true;
    }
    return false;
}

// Needs an event system; IsPointerOverUI checks for it first.
bool VireBase::HitsUI(Vec2 screenPoint) const {
    return std::ranges::any_of(m_eventSystem->RaycastAll(screenPoint),
                               [](const RaycastResult& hit) { return hit.Object->Layer() == Layers::UI; });
}

void VireBase::UpdateCurrentInputField() {
    SceneObject* selected = m_eventSystem ? m_eventSystem->SelectedObject() : nullptr;
    if (selected && selected->ActiveInHierarchy()) {
        if (m_currentSelectedObject == selected) return;
        m_currentSelectedObject = selected;
        m_currentInputField = selected->GetComponent<InputField>();
        return;
    }
    m_currentSelectedObject = nullptr;
    // The exchange empties the field, so it is told once that it lost the selection, not on every
    // frame.
    if (InputField* field = std::exchange(m_currentInputField, nullptr)) field->OnDeselect();
}

bool VireBase::IsInputFieldFocused() const { return m_currentInputField && m_currentInputField->IsFocused(); }

std::vector<RuntimeWindow*> VireBase::Windows() const {
    std::vector<RuntimeWindow*> windows;
    for (RuntimeWindow* window : m_windows)
        if (window) windows.push_back(window);
    return windows;
}

bool VireBase::Contains(const RuntimeWindow& window) const {
    return std::ranges::any_of(m_windows, [&](const RuntimeWindow* known) { return known == &window; });
}

// Fills gaps: with indexes 0 and 2 taken by windows of that type, the answer is 1.
int VireBase::GetIndex(RuntimeWindowType type) const {
    const auto isTaken = [&](int index) {
        return std::ranges::any_of(m_windows, [&](const RuntimeWindow* window) {
            return window && window->WindowType() == type && window->Index() == index;
        });
    };
    int index = 0;
    while (isTaken(index)) ++index;
    return index;
}

RuntimeWindow* VireBase::GetWindow(RuntimeWindowType type) const {
    for (RuntimeWindow* window : m_windows)
        if (window && window->WindowType() == type) return window;
    return nullptr;
}

void VireBase::ActivateWindow(RuntimeWindowType type) {
    if (RuntimeWindow* window = GetWindow(type)) ActivateWindow(window);
}

void VireBase::ActivateWindow(RuntimeWindow* window) {
    if (m_activeWindow == window || (window && !window->CanActivate)) return;
    // Listeners here still see the old window as active.
    ActiveWindowChanging.Raise(window);
    // The exchange happens before the event goes out, so listeners see the new window as active
    // and receive the old one.
    ActiveWindowChanged.Raise(std::exchange(m_activeWindow, window));
}

void VireBase::SetPointerOverWindow(RuntimeWindow* window) { m_pointerOverWindow = window; }

void VireBase::RegisterWindow(RuntimeWindow& window) {
    m_windows.Add(&window);
    // Raised before activation, so that Vire has given a scene window its camera by then.
    WindowRegistered.Raise(&window);
    if (Windows().size() == 1) ActivateWindow(&window);
}

void VireBase::UnregisterWindow(RuntimeWindow& window) {
    // Removed first, so that SuccessorOf cannot pick the window that is leaving.
    m_windows.Remove(&window);
    // While the application is paused or quitting, the window leaves without events or a
    // successor.
    if (IsApplicationPaused()) return;
    WindowUnregistered.Raise(&window);
    if (m_activeWindow == &window && IsOpened()) ActivateWindow(SuccessorOf(window));
}

// A window that cannot activate is passed over, or the one that went would stay the active one.
RuntimeWindow* VireBase::SuccessorOf(const RuntimeWindow& window) const {
    const std::vector<RuntimeWindow*> windows = Windows();
    const auto canActivate = [](const RuntimeWindow* candidate) { return candidate->CanActivate; };
    // A window of the same type is preferred, so a closing scene window gives way to another scene
    // window even if a game window comes earlier. Custom windows skip this step and take the first
    // window that can activate.
    if (window.WindowType() != RuntimeWindowType::Custom) {
        const auto alike = std::ranges::find_if(windows, [&](const RuntimeWindow* candidate) {
            return candidate->WindowType() == window.WindowType() && canActivate(candidate);
        });
        if (alike != windows.end()) return *alike;
    }
    const auto any = std::ranges::find_if(windows, canActivate);
    return any == windows.end() ? nullptr : *any;
}

} // namespace Quorvex::Vircom
