/*
 * Replaces one coordinate of a UI rectangle's anchored position and writes the whole vector back,
 * so the others keep their values.
 */
#include "vehicles/extensions/SceneExtentions.h"

#include "engine/ui/RectTransform.h"

namespace TransformExtensions {

void SetAnchoredX(RectTransform& transform, float x) {
    transform.SetAnchoredPosition({x, transform.AnchoredPosition().y});
}

void SetAnchoredY(RectTransform& transform, float y) {
    transform.SetAnchoredPosition({transform.AnchoredPosition().x, y});
}

// Depth goes through the 3D form, since the setters above pass only x and y.
void SetAnchoredZ(RectTransform& transform, float z) {
    transform.SetAnchoredPosition3D(transform.AnchoredPosition3D().WithZ(z));
}

} // namespace TransformExtensions
