#pragma once

#include "engine/scene/Component.h"

/// Marks its object as one that never moves, turns or changes its size, so that tools leave it where it is.
class StaticMarker : public Component {
    DECLARE_TYPE(StaticMarker, Component)
};
