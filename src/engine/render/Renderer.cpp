/*
 * Holds what the kinds of drawable share: material slots, property overrides, and tests for view
 * and ray hits. Enabling enters the object in RenderWorld's list and disabling takes it out.
 * Bounds carries the box from LocalBounds into world space through DrawMatrix, and IsVisible and
 * Raycast build on it, so overriding either one changes their answers too.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"

DEFINE_TYPE(Renderer) {
    type.Order(EngineExecutionOrder);
    FIELDS(SharedMaterials, CastShadows, ReceiveShadows, SortingOrder, DrawDistance, IsPartOfStaticBatch,
           ForceRenderingOff);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return SharedMaterials.empty() ? nullptr : SharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (SharedMaterials.empty()) SharedMaterials.emplace_back();
    SharedMaterials.front() = std::move(material);
}

const std::vector<std::shared_ptr<Material>>& Renderer::OwnMaterials() {
    // Slots are compared with the copies noted by the last call, so a repeated call clones
    // nothing, while a material assigned since then is cloned. Two slots with the same shared
    // material get separate copies, because the note is renewed after the loop.
    for (std::shared_ptr<Material>& material : SharedMaterials) {
        const auto isThis = [&](const std::weak_ptr<Material>& own) { return own.lock() == material; };
        if (material && std::ranges::none_of(_ownMaterials, isThis)) material = material->Clone();
    }
    _ownMaterials.assign(SharedMaterials.begin(), SharedMaterials.end());
    return SharedMaterials;
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    OwnMaterials();
    return SharedMaterial();
}

const PropertyBlock& Renderer::GetPropertyBlock(int slot) const {
    static const PropertyBlock empty;
    // A negative slot turns into a huge size_t and so gets the empty block too.
    return size_t(slot) < _slotBlocks.size() ? _slotBlocks[size_t(slot)] : empty;
}

void Renderer::SetPropertyBlock(PropertyBlock block, int slot) {
    // Setting slot 2 first makes three blocks; 0 and 1 stay empty, so EffectiveBlock falls back to
    // the general block for them. A negative slot grows nothing and makes at() throw.
    if (slot >= int(_slotBlocks.size())) _slotBlocks.resize(size_t(slot) + 1);
    _slotBlocks.at(size_t(slot)) = std::move(block);
}

const PropertyBlock& Renderer::EffectiveBlock(int slot) const {
    const PropertyBlock& own = GetPropertyBlock(slot);
    return own.IsEmpty() ? _block : own;
}

Bounds Renderer::Bounds() const { return LocalBounds().Transformed(DrawMatrix()); }

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled() || ForceRenderingOff) return false;
    const ::Bounds bounds = Bounds();
    return std::ranges::any_of(RenderWorld::Get().Cameras, [&](const Camera* camera) {
        return Layers::Contains(camera->CullingMask, Object().Layer()) && camera->ViewFrustum().Intersects(bounds);
    });
}

std::optional<float> Renderer::Raycast(const Ray& ray, float maxDistance) const {
    const Mesh* mesh = Faces();
    const std::optional<float> entry = mesh ? Bounds().Raycast(ray) : std::nullopt;
    if (!entry || *entry > maxDistance) return std::nullopt;
    const Mat4 toWorld = DrawMatrix(), toMesh = toWorld.Inverse();
    const Ray local(toMesh.MultiplyPoint(ray.Origin), toMesh.MultiplyVector(ray.Direction));
    const std::optional<float> along = mesh->Raycast(local);
    if (!along) return std::nullopt;
    // Scale changes lengths, so the hit is measured in the world: 3 mesh units under a scale of 2
    // are 6 world units.
    const float distance = Distance(toWorld.MultiplyPoint(local.PointAt(*along)), ray.Origin);
    return distance <= maxDistance ? std::optional(distance) : std::nullopt;
}

Mat4 Renderer::DrawMatrix() const { return GetTransform().LocalToWorld(); }

void Renderer::OnEnable() { RenderWorld::Get().Add(*this); }

void Renderer::OnDisable() { RenderWorld::Get().Remove(*this); }
