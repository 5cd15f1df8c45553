/*
 * Compares the distance to the main camera with the limit each frame, and turns the label only
 * while it is shown.
 */
#include "content/selection/LookAtCamera.h"

#include "content/scenarios/Scenarions.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

DEFINE_TYPE(LookAtCamera) { FIELDS(_rootObject, _hideOnDistance, _hideDistance); }

void LookAtCamera::OnCreate() { _mainCamera = Camera::Main(); }

void LookAtCamera::OnFrame() {
    // The camera may appear after this component or be replaced, so the search repeats until one
    // is found.
    if (!_mainCamera) _mainCamera = Camera::Main();
    if (!_mainCamera) return;
    const float distance = Distance(GetTransform().Position(), _mainCamera->GetTransform().Position());
    const bool hidden = _hideOnDistance && (distance >= _hideDistance || Scenarions::IsAnyPlaying());
    _rootObject->SetActive(!hidden);
    if (!hidden) Look();
}

void LookAtCamera::Look() {
    GetTransform().LookAt(_mainCamera->GetTransform().Position());
    // LookAt aims the forward axis at the camera; the half turn aims it away.
    GetTransform().Rotate({0.f, 180.f, 0.f});
}
