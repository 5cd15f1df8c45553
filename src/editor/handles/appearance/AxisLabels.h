#pragma once

#include <memory>

class Texture2D;

namespace Quorvex::Gripworks {

/// The white letter of an axis, by its index: the resource "Quorvex.RuntimeHandles.x", ".y" or ".z".
std::shared_ptr<Texture2D> AxisLabel(int axis);

} // namespace Quorvex::Gripworks
