/*
 * Base for the meshes and colliders that stand in for a handle's plain drawing. UpdateModel, run
 * on enabling and on a change of size, hands the renderers to the cache of the window's camera,
 * and OnDisable takes them back out. For subclasses there are helpers that pick the nearest
 * collider, place and stretch bones, and paint materials by lock state.
 */
#include "editor/handles/BaseHandleModel.h"

#include <utility>

#include "editor/core/windows/RuntimeWindow.h"
#include "editor/handles/WindowOverlay.h"
#include "editor/handles/appearance/RuntimeHandlesComponent.h"
#include "editor/rendering/IRenderersCache.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace Quorvex::Gripworks {

using namespace Vircom;

DEFINE_TYPE(BaseHandleModel) {
    type.Order(5);
    FIELDS(Appearance, m_colorsOverride, m_modelScale, m_selectionMargin);
}

void BaseHandleModel::OnCreate() {
    VireComponent::OnCreate();
    if (Window()) Object().SetLayerRecursively(WindowOverlay::Layer(*Window()));
}

void BaseHandleModel::OnEnable() { UpdateModel(); }

void BaseHandleModel::OnDisable() {
    // Goes to the cache that received the renderers, even if the window's camera has changed
    // since. Clearing m_cache makes a second call harmless.
    if (IRenderersCache* cache = std::exchange(m_cache, nullptr)) {
        cache->Remove(GetRenderers());
        cache->Refresh();
    }
}

std::shared_ptr<HaftelColors> BaseHandleModel::Colors() const {
    if (m_colorsOverride) return m_colorsOverride;
    return Appearance ? Appearance->Colors() : std::make_shared<HaftelColors>();
}

void BaseHandleModel::SetSize(float& size, float value) {
    // While the model is disabled the value is only stored, and OnEnable builds with it later.
    if (std::exchange(size, value) != value && IsActiveAndEnabled()) UpdateModel();
}

void BaseHandleModel::SetLock(std::shared_ptr<LockObject> lock) {
    // An empty lock replaces null, so m_lockObj can be read without a test.
    m_lockObj = lock ? std::move(lock) : std::make_shared<LockObject>();
}

RuntimeHandleAxis BaseHandleModel::HitTest(const Ray&, float& distance) {
    distance = Math::Infinity;
    return RuntimeHandleAxis::None;
}

std::vector<Renderer*> BaseHandleModel::GetRenderers() const {
    return GetComponentsInChildren<Renderer>(Inactive::Include);
}

IVireCamera* BaseHandleModel::GetVireCamera() const {
    return Window() ? WindowOverlay::FindCamera(*Window()) : nullptr;
}

Camera* BaseHandleModel::WindowCamera() const { return Window() ? Window()->Camera() : nullptr; }

void BaseHandleModel::PushUpdatesToGraphicLayer() {
    IVireCamera* camera = IsActiveAndEnabled() ? GetVireCamera() : nullptr;
    m_cache = camera ? camera->RenderersCache() : nullptr;
    if (!m_cache) return;
    const std::vector<Renderer*> renderers = GetRenderers();
    // Removed first, so that repeated updates do not list a renderer twice.
    m_cache->Remove(renderers);
    m_cache->Add(renderers, false, true);
    m_cache->Refresh();
}

SceneObject& BaseHandleModel::CreateCollidersObject() {
    SceneObject& colliders = Object().CreateChild("Colliders");
    colliders.SetActive(false);
    return colliders;
}

RuntimeHandleAxis BaseHandleModel::Pick(const std::vector<PickShape>& shapes, const Ray& ray, float& distance) const {
    RuntimeHandleAxis nearest = RuntimeHandleAxis::None;
    distance = Math::Infinity;
    for (const PickShape& shape : shapes) {
        const auto hit = shape.Collider->Raycast(ray, WindowCamera()->FarClip);
        // Compares scaled distances: with a factor of 0.5, a hit at 10 counts as 5 and beats a
        // plain hit at 6. On a tie the earlier shape stays. The caller receives the scaled
        // distance, here 5.
        if (!hit || hit->Distance * shape.DistanceFactor >= distance) continue;
        distance = hit->Distance * shape.DistanceFactor;
        nearest = shape.Part;
    }
    return nearest;
}

void BaseHandleModel::PlaceBone(Transform& bone, Vec3 point) const {
    // By local poses, since the model's own scale is zero while it lies behind the camera.
    Mat4 toModel;
    // Climbs from the bone's parent up to the model and puts each link in front, so that toModel
    // leads from the space of the bone's parent to that of the model.
    for (const Transform* link = bone.Parent(); link && link != &GetTransform(); link = link->Parent())
        toModel = Mat4::TRS(link->LocalPosition(), link->LocalRotation(), link->LocalScale()) * toModel;
    // The inverse leads back down: with an unrotated, unscaled parent at (1, 0, 0), the model
    // point (3, 0, 0) becomes the bone's local (2, 0, 0).
    bone.SetLocalPosition(toModel.Inverse().MultiplyPoint(point));
}

Vec3 BaseHandleModel::BoneScale(int axis, float length, float width) {
    // Y and Z trade places because of how the bones rest: axis 1 with length 5 and width 0.1 gives
    // (0.1, 0.1, 5).
    static constexpr int BoneAxisAlong[AxisCount] = {0, 2, 1};
    Vec3 scale = Vec3::One * width;
    scale[BoneAxisAlong[axis]] = length;
    return scale;
}

void BaseHandleModel::Paint(Material& material, Color32 color, bool locked) const {
    const Color32 shown = locked ? Colors()->DisabledColor : color;
    material.SetMainColor(shown.ToColor());
    material.SetFloat("_ZWrite", locked && shown.a == 0 ? 0.f : 1.f);
}

} // namespace Quorvex::Gripworks
