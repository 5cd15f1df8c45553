/*
 * Gives an exposed object the collider it is picked by, and takes it away again. Add decides
 * whether one is wanted, and AddFitting picks its shape by the effective bounds kind and puts it
 * on the bounds object. The object's Colliders list links the two calls: it stops Add from making
 * a second collider and tells Remove what to destroy.
 */
#include "editor/core/objects/PickingColliders.h"

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/rendering/GraphicsUtility.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Quorvex::Vircom::PickingColliders {

namespace {

Collider* AddForMesh(SceneObject& target, const std::shared_ptr<Mesh>& mesh) {
    // A single submesh of lines or points rules out the whole mesh.
    for (int i = 0; mesh && i < mesh->SubMeshCount(); ++i)
        if (mesh->Topology(i) != MeshTopology::Triangles) return nullptr;
    auto& collider = target.AddComponent<MeshCollider>();
    collider.SetSharedMesh(mesh);
    return &collider;
}

Collider* AddFitting(const ExposeToEditor& object) {
    SceneObject& target = object.BoundsObject();
    const BoundsType kind = object.EffectiveBoundsType();
    const auto allows = [kind](BoundsType wanted) { return kind == wanted || kind == BoundsType::Any; };

    // Custom bounds have no mesh to borrow, so a cube with their center and size is built.
    if (kind == BoundsType::Custom) {
        const Vec3 size = object.CustomBounds.Size();
        return AddForMesh(
            target, GraphicsUtility::CreateCube(Color::Black, object.CustomBounds.Center, 1.f, size.x, size.y, size.z));
    }
    // A mesh filter settles the matter: if its mesh is refused, the kinds below are not tried,
    // even for Any.
    if (allows(BoundsType::Mesh) && object.MeshFilter()) return AddForMesh(target, object.MeshFilter()->SharedMesh);
    if (allows(BoundsType::SkinnedMesh) && object.SkinnedMeshRenderer())
        return AddForMesh(target, object.SkinnedMeshRenderer()->SharedMesh);
    if (allows(BoundsType::Sprite) && object.SpriteRenderer() && object.SpriteRenderer()->Sprite) {
        auto& box = target.AddComponent<BoxCollider>();
        box.SetSize(object.SpriteRenderer()->Sprite->Bounds().Size());
        return &box;
    }
    // None and RectTransform end up here without a collider.
    return nullptr;
}

} // namespace

void Add(ExposeToEditor& object) {
    // The search for a body starts at the bounds object, where the collider would go.
    if (!object.Colliders.empty() || !object.AddColliders || object.BoundsObject().GetComponentInParent<RigidBody>())
        return;
    Collider* collider = AddFitting(object);
    if (!collider) return;
    collider->HideFlags |= HideFlags::DontSave;
    object.Colliders = {collider};
}

// The list is emptied before the colliders are destroyed, so a later Add can start afresh.
void Remove(ExposeToEditor& object) {
    // At once, or a clone made in this frame would keep a collider that nobody knows of.
    for (Collider* collider : std::exchange(object.Colliders, {})) DestroyImmediate(collider);
}

} // namespace Quorvex::Vircom::PickingColliders
