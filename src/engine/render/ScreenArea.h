#pragma once

#include <vector>

#include "engine/math/Geometry.h"

class Camera;
class Renderer;

/// The pixels that the renderers may cover, with a margin. There is at least one renderer.
Rect ScreenArea(const std::vector<Renderer*>& renderers, const Camera& camera, float margin);
