/*
 * Builds a four-cornered mesh from the sprite at every MeshFor call, so changes to the sprite or
 * colour show in the next draw. The texture travels in the general property block, which lets many
 * sprites share one material.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"

DEFINE_TYPE(SpriteRenderer) { FIELDS(Sprite, Color); }

void SpriteRenderer::OnCreate() {
    if (SharedMaterial()) return;
    SetSharedMaterial(
        Resources::Shared("Engine/Materials/Sprite", [] { return Material::Create("Unlit/Transparent"); }));
}

const Mesh* SpriteRenderer::MeshFor(const Camera&) {
    if (!Sprite) return nullptr;

    // The block is copied, changed and set again so that other overrides in it survive.
    PropertyBlock block = GetPropertyBlock();
    block.SetTexture("_MainTex", Sprite->Texture);
    SetPropertyBlock(std::move(block));

    const Vec3 min = Sprite->Bounds().Min(), max = Sprite->Bounds().Max();
    const Vec2 uvMin = Sprite->Uv().Min(), uvMax = Sprite->Uv().Max();
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    // Corners run from min up to max and back down; the uvs below must keep this order.
    _mesh->SetVertices({min, min.WithY(max.y), max, min.WithX(max.x)});
    _mesh->SetUvs({uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}});
    _mesh->SetColors(std::vector<Color32>(4, Color));
    _mesh->SetIndices({0, 1, 2, 3}, MeshTopology::Quads);
    return _mesh.get();
}

Bounds SpriteRenderer::LocalBounds() const { return Sprite ? Sprite->Bounds() : ::Bounds{}; }
