/*
 * Subscribes to the event raised before each camera while enabled, and turns the object anew for
 * the camera it is given.
 */
#include "editor/handles/models/BillboardFacingCamera.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

DEFINE_TYPE(BillboardFacingCamera) {}

void BillboardFacingCamera::OnEnable() { Graphics::BeforeCamera().Subscribe(this, &BillboardFacingCamera::Face); }

void BillboardFacingCamera::OnDisable() { Graphics::BeforeCamera().Unsubscribe(this); }

void BillboardFacingCamera::Face(const Camera& camera) {
    // The target mirrors the camera through the object: positions 1 and 4 give -2.
    GetTransform().LookAt(GetTransform().Position() * 2.f - camera.GetTransform().Position());
}

} // namespace Quorvex::Gripworks
