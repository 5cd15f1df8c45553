#pragma once

#include "engine/scene/Component.h"

/// Clips the drawing and the pointer hits of everything below its object to the object's rectangle.
class RectMask : public Component {
    DECLARE_TYPE(RectMask, Component)
};
