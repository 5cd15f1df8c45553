/*
 * Small inline helpers that let vehicle code change one coordinate, a layer or an object's active
 * state in one call. The coordinate setters read the whole position, replace one component and
 * write it back, so setting two coordinates costs two full writes. Nothing is stored here.
 */
#pragma once

#include "engine/scene/Transform.h"

// A forward declaration is enough because the anchored setters are defined out of line, which
// keeps the UI header out of here.
class RectTransform;

namespace MaskExtentions {

inline bool LayerInMask(LayerMask mask, int layer) { return Layers::Contains(mask, layer); }

} // namespace MaskExtentions

namespace OtherExtentions {

// Acts on the object that owns the component, not on the component alone.
inline void SetActive(Component& component, bool active) { component.Object().SetActive(active); }
inline void SetLayerRecursively(SceneObject& object, int layer) { object.SetLayerRecursively(layer); }

} // namespace OtherExtentions

namespace TransformExtensions {

inline void SetGlobalX(Transform& transform, float x) { transform.SetPosition(transform.Position().WithX(x)); }
inline void SetGlobalY(Transform& transform, float y) { transform.SetPosition(transform.Position().WithY(y)); }
inline void SetGlobalZ(Transform& transform, float z) { transform.SetPosition(transform.Position().WithZ(z)); }
inline void SetLocalX(Transform& transform, float x) { transform.SetLocalPosition(transform.LocalPosition().WithX(x)); }
inline void SetLocalY(Transform& transform, float y) { transform.SetLocalPosition(transform.LocalPosition().WithY(y)); }
inline void SetLocalZ(Transform& transform, float z) { transform.SetLocalPosition(transform.LocalPosition().WithZ(z)); }
void SetAnchoredX(RectTransform& transform, float x);
void SetAnchoredY(RectTransform& transform, float y);
void SetAnchoredZ(RectTransform& transform, float z);

/// Whether `parent` lies above the transform, at any depth.
inline bool CheckParent(const Transform& transform, const Transform& parent) {
    // The identity test makes CheckParent(t, t) false, whatever IsChildOf answers for a transform
    // and itself.
    return &transform != &parent && transform.IsChildOf(parent);
}

} // namespace TransformExtensions
