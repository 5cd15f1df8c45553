/*
 * Tells a tap from a longer press, casts a ray from the camera through the tapped point and
 * selects the InteractableCore it meets. OnFrame notes when and where the press began,
 * CheckInteraction finds the object, and Select and DeselectAll keep LastInteractionObject as the
 * single selected one. A tap that finds nothing selectable clears the selection, as does Locked.
 */
#include "content/selection/InteractionCamera.h"

#include "content/selection/InteractableCore.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "shell/logging/LoggerHelper.h"

DEFINE_TYPE(InteractionCamera) { FIELDS(_interactionLayers, _camera, Locked); }

namespace {

// A press of 0.15 s selects; one of 0.25 s does not.
constexpr double LongestTapSeconds = 0.2;
constexpr int InteractionLayer = 8;

} // namespace

void InteractionCamera::OnCreate() {
    Singleton::OnCreate();
    _pointerLocation.emplace();
}

void InteractionCamera::OnFrame() {
    if (Locked) return DeselectAll();
    if (Input::GetMouseButtonDown(0)) {
        _lastClickTime = Time::Real();
        _pressedOnUI = IsPointerOverUI();
    }
    if (Input::GetMouseButtonUp(0) && !_pressedOnUI && Time::Real() - _lastClickTime < LongestTapSeconds)
        CheckInteraction();
}

void InteractionCamera::CheckInteraction() {
    // OnFrame has checked where the press began; this checks where it ended, as the pointer may
    // have slid onto the UI.
    if (IsPointerOverUI()) return;
    const std::optional<RaycastHit> hit = Physics::Raycast(_camera->ScreenPointToRay(Input::MousePosition()));
    InteractableCore* found = hit ? hit->Collider->GetComponentInParent<InteractableCore>() : nullptr;
    if (!found) return DeselectAll();

    Code::Helpers::LoggerHelper::Log("Interactable core component is found at object " + found->Object().Name);
    // The key is the collider, so an object with several has an entry for each. An entry that is
    // new, or whose object has died, is filled again below.
    Ref<InteractableCore>& cached = _interactionObjectsCache[hit->Collider];
    if (!cached) cached = found;
    if (cached != LastInteractionObject) Select(*cached);
    // Reached also by a tap on the object already selected, which can therefore lose its selection
    // by distance.
    if (LastInteractionObject && !LastInteractionObject->IsDistanceOk()) DeselectAll();
}

void InteractionCamera::Select(InteractableCore& interactable) {
    DeselectAll();
    LastInteractionObject = &interactable;
    interactable.Select();
    // An override of Select may decline, and such an object is not kept as the selected one.
    if (!interactable.Selected) LastInteractionObject = nullptr;
}

void InteractionCamera::DeselectAll() {
    // Cleared before Deselect runs, so that a nested call finds nothing selected and does not
    // recurse.
    if (InteractableCore* selected = std::exchange(LastInteractionObject, nullptr)) selected->Deselect();
}

bool InteractionCamera::IsPointerOverUI() const {
    return _pointerLocation && _pointerLocation->IsPointerOverUI(Input::MousePosition());
}

void InteractionCamera::DisableInteractions() {
    DeselectAll();
    SetEnabled(false);
}

bool InteractionCamera::LayerIsOk(int layer) { return layer == InteractionLayer; }
