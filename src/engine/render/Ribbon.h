#pragma once

#include <span>

#include "engine/render/Mesh.h"

struct RibbonPoint {
    Vec3 Position;
    Vec3 Facing; ///< The ribbon lies across this direction.
    float Width = 0.f;
    Color Tint;
    bool StartsRun = false; ///< Not joined to the point before.
};

/// Replaces the mesh by a strip through the points; u runs along it.
void BuildRibbon(std::span<const RibbonPoint> points, Mesh& mesh);
