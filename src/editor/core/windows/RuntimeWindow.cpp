/*
 * Sets a window up within the editor and keeps it in step with which window is active.
 * AwakeOverride prepares the background, canvas group, index and pointer and then registers the
 * window; OnDestroyOverride takes it out again. Pointer changes are reported to the editor, and
 * the editor's ActiveWindowChanged event comes back here to become Activated or Deactivated.
 */
#include "editor/core/windows/RuntimeWindow.h"

#include <stdexcept>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(RuntimeWindow) {
    type.Order(-60);
    FIELDS(CanActivate, ActivateOnAnyKey, m_windowType, m_pointer, m_background, m_viewRoot);
}

void RuntimeWindow::SetCamera(::Camera*) { throw std::logic_error("a window without a view takes no camera"); }

void RuntimeWindow::SetWindowType(RuntimeWindowType type) {
    if (type == m_windowType) return;
    // The index is asked for while the window still has its old type. Without an editor the lookup
    // waits for AwakeOverride.
    if (m_editor) m_index = m_editor->GetIndex(type);
    m_windowType = type;
}

RectTransform* RuntimeWindow::ViewRoot() const { return m_viewRoot ? m_viewRoot.Get() : GetComponent<RectTransform>(); }

void RuntimeWindow::SetIsPointerOver(bool over) {
    // Repeated enters, as from a second finger, stop here, so the editor hears only of changes.
    if (over == IsPointerOver()) return;
    if (m_editor) m_editor->SetPointerOverWindow(over ? this : nullptr);
    DragDropTarget::SetIsPointerOver(over);
}

void RuntimeWindow::EnableRaycasts() {
    if (m_canvasGroup) m_canvasGroup->BlocksRaycasts = true;
}

void RuntimeWindow::DisableRaycasts() {
    // The active window must keep receiving the pointer, so the request is dropped for it.
    if (m_canvasGroup && !m_isActivated) m_canvasGroup->BlocksRaycasts = false;
}

void RuntimeWindow::AwakeOverride() {
    // Fixes the fallback to the window's own rectangle in the field, so later calls need no
    // component lookup.
    m_viewRoot = ViewRoot();
    if (!m_background && !m_editor->IsVR()) EnsureBackground();
    m_canvas = GetComponentInParent<::Canvas>();
    m_canvasGroup = &Object().GetOrAddComponent<::CanvasGroup>();
    m_canvasGroup->BlocksRaycasts = true;
    // Keeps a group further up from switching off this window's raycasts.
    m_canvasGroup->IgnoreParentGroups = true;

    m_editor->ActiveWindowChanged.Subscribe(this, &RuntimeWindow::OnActiveWindowChanged);
    m_index = WindowType() == RuntimeWindowType::Custom ? 0 : m_editor->GetIndex(WindowType());
    if (!m_pointer) m_pointer = &Object().AddComponent<Vircom::Pointer>();
    // Comes last, so the editor receives a window that already has its index and pointer, and a
    // change of active window raised by the registration is heard.
    m_editor->RegisterWindow(*this);
}

void RuntimeWindow::EnsureBackground() {
    m_background = GetComponent<Image>();
    // An image already on the object keeps its colour; only a new one is made clear.
    if (!m_background) {
        m_background = &Object().AddComponent<Image>();
        m_background->Color = Color::Clear;
    }
    m_background->RaycastTarget = true;
}

void RuntimeWindow::OnDestroyOverride() {
    if (!m_editor) return;
    m_editor->ActiveWindowChanged.Unsubscribe(this, &RuntimeWindow::OnActiveWindowChanged);
    m_editor->UnregisterWindow(*this);
}

void RuntimeWindow::OnActiveWindowChanged(RuntimeWindow*) {
    const bool isActive = m_editor->ActiveWindow() == this;
    // Lets only real transitions through. When the active window goes from A to B, A and B carry
    // on, while a third window was inactive and still is, so it returns here.
    if (std::exchange(m_isActivated, isActive) == isActive) return;
    if (isActive) {
        // The running game gets the pointer.
        if (m_background && WindowType() == RuntimeWindowType::Game) m_background->RaycastTarget = false;
        OnActivated();
        Activated.Raise(this);
    } else {
        // Undone for every window type, though only a game window switched it off.
        if (m_background) m_background->RaycastTarget = true;
        OnDeactivated();
        Deactivated.Raise(this);
    }
}

} // namespace Quorvex::Vircom
