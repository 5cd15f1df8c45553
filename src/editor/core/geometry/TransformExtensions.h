#pragma once

#include "editor/core/geometry/TransformUtility.h"

namespace Quorvex::Vircom::TransformExtensions {

/// World bounds of all renderers on and below it; never without size.
Bounds CalculateBounds(const Transform& t, bool includeInactive = false);
/// Encloses the renderers below it, inactive ones too.
void CalculateBounds(const Transform& t, Bounds& totalBounds);
using TransformUtility::TransformBounds;
/// The child's rectangle in the root's space; empty when it has none.
Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);
Bounds CalculateRelativeRectTransformBounds(const Transform& trans);
/// The number of its ancestors.
int CalculateDepth(const Transform& transform);

} // namespace Quorvex::Vircom::TransformExtensions
