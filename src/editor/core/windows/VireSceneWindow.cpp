/*
 * Connects a scene window to the editor: waking registers its camera and then the window itself,
 * and destruction takes both back. Waking needs m_editor to be set, while destruction copes
 * without it.
 */
#include "editor/core/windows/VireSceneWindow.h"

#include "editor/rendering/RenderPipelineInfo.h"
#include "editor/rendering/VireGraphicsLayer.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Quorvex::Vircom {

DEFINE_TYPE(VireSceneWindow) {}

void VireSceneWindow::SetCamera(::Camera* camera) {
    if (m_camera == camera) return;
    // The swap stands between the two calls, so m_camera still holds the old camera here.
    UnregisterGraphicsCamera();
    m_camera = camera;
    RegisterGraphicsCamera();
}

void VireSceneWindow::AwakeOverride() {
    SetWindowType(RuntimeWindowType::Scene);
    SetIsPointerOver(true);
    RegisterGraphicsCamera();
    m_editor->RegisterWindow(*this);
    if (!m_pointer) m_pointer = &Object().AddComponent<Vircom::Pointer>();
    if (RenderPipelineInfo::Type() == RPType::Standard) Object().GetOrAddComponent<VireGraphicsLayer>();
}

void VireSceneWindow::OnDestroyOverride() {
    UnregisterGraphicsCamera();
    if (m_editor) m_editor->UnregisterWindow(*this);
}

} // namespace Quorvex::Vircom
