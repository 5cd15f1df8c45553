/*
 * Turns a press and release of the left button into a selection, and passes box results to the
 * same selection component. OnStart finds that component, and the helpers reach window, editor,
 * input and tools through it, so IsReady must hold before they are used. Subclasses override the
 * On... hooks and keep the checks in SelectGO.
 */
#include "editor/scene/bindings/RuntimeSelectionInputBase.h"

#include "editor/core/input/IInput.h"
#include "editor/core/root/IVire.h"
#include "editor/core/windows/Pointer.h"
#include "editor/core/windows/RuntimeWindow.h"
#include "editor/scene/boxselection/BoxSelection.h"
#include "editor/scene/navigation/RuntimeSceneComponent.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

DEFINE_TYPE(RuntimeSelectionInputBase) { type.Order(-60); }

void RuntimeSelectionInputBase::OnStart() {
    m_component = GetComponent<RuntimeSelectionComponent>();
    // The member pointer names a virtual method, so a subclass's override receives the boxes.
    if (m_component && m_component->BoxSelection())
        m_component->BoxSelection()->Selection.Subscribe(this, &RuntimeSelectionInputBase::OnBoxSelection);
}

bool RuntimeSelectionInputBase::IsReady() const {
    return m_component && m_component->Editor() && m_component->Window();
}
bool RuntimeSelectionInputBase::IsPointerOverWindow() const { return m_component->Window()->IsPointerOver(); }
RuntimeSceneComponent& RuntimeSelectionInputBase::SceneComponent() const {
    return dynamic_cast<RuntimeSceneComponent&>(*m_component);
}
Vircom::IInput& RuntimeSelectionInputBase::EditorInput() const { return m_component->Editor()->Input(); }
Vircom::RuntimeTools& RuntimeSelectionInputBase::Tools() const { return m_component->Editor()->Tools(); }

bool RuntimeSelectionInputBase::IsFreeToSelect() const {
    const Tracked* activeTool = Tools().ActiveTool();
    // The box selection makes itself the active tool while dragging, so it must not block the
    // selection it leads to.
    return (!activeTool || activeTool == m_component->BoxSelection()) && m_component->Selection().Enabled();
}

void RuntimeSelectionInputBase::ZoomTowardsPointer(float amount) const {
    const Vircom::RuntimeWindow& window = *m_component->Window();
    // In camera space, a ray along the camera's forward axis gives the identity rotation and hence
    // a plain zoom; a ray to the side tilts the zoom towards it.
    const Vec3 direction = window.Camera()->GetTransform().InverseTransformDirection(window.Pointer().Ray().Direction);
    SceneComponent().Zoom(amount, Quat::FromTo(Vec3::Forward, direction));
}

void RuntimeSelectionInputBase::OnLateFrame() {
    if (!IsReady() || !m_component->IsWindowActive()) {
        // Drops a pending press, so that a release after the window becomes active again does not
        // select.
        m_isPointerPressed = false;
        return;
    }
    if (IsPointerOverWindow()) BeginSelectAction();
    if (SelectAction()) SelectGO();
}

// Or-assignment keeps an earlier press alive through the frames until the release.
void RuntimeSelectionInputBase::BeginSelectAction() { m_isPointerPressed |= EditorInput().GetPointerDown(0); }

bool RuntimeSelectionInputBase::SelectAction() {
    // The flag is cleared only on a release, and a release without a noted press gives false.
    return EditorInput().GetPointerUp(0) && std::exchange(m_isPointerPressed, false);
}

void RuntimeSelectionInputBase::SelectGO() {
    if (IsFreeToSelect() && !Tools().IsViewing()) OnSelectGO();
}

void RuntimeSelectionInputBase::OnSelectGO() { m_component->SelectGO(false, false); }
void RuntimeSelectionInputBase::SelectAll() { m_component->SelectAll(); }
void RuntimeSelectionInputBase::OnBoxSelection(const BoxSelectionArgs& args) {
    m_component->BoxSelect(args.SceneObjects, false);
}

} // namespace Quorvex::Gripworks
