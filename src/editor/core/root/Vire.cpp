/*
 * Settles on one camera at creation, the assigned one, the main one or a new child, and hands it
 * to scene windows as they register.
 */
#include "editor/core/root/Vire.h"

#include "editor/core/windows/RuntimeWindow.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(Vire) {
    FIELDS(m_camera);
    METHODS(Enable, Disable);
}

void Vire::OnCreate() {
    VireBase::OnCreate();
    // Must follow the base call, which decides whether this editor is inert.
    if (IsInert()) return;
    if (!m_camera) m_camera = Camera::Main();
    if (!m_camera) m_camera = &Object().CreateChild("VireCamera").AddComponent<Camera>();
    WindowRegistered.Subscribe(this, &Vire::OnWindowRegistered);
}

void Vire::OnWindowRegistered(RuntimeWindow* window) {
    if (window && m_camera && window->WindowType() == RuntimeWindowType::Scene) window->SetCamera(m_camera);
}

} // namespace Quorvex::Vircom
