#pragma once

#include "engine/math/Vector.h"

class Component;
class RectTransform;

/// The game's name over a strip of hazard tape.
RectTransform& AddLogo(Component& parent, Vec2 anchor, Vec2 offset);
