#include "engine/ui/CanvasGroup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/math/Math.h"

DEFINE_TYPE(CanvasGroup) { FIELDS(Interactable, BlocksRaycasts, IgnoreParentGroups, _alpha); }

void CanvasGroup::SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }
