#pragma once

#include "editor/scene/picking/SelectionPicker.h"

namespace Quorvex::Vircom {
class IVireCommandBuffer;
}

/// Draws each renderer of a list in the colour of its id, which is its place in the list counted from 1.
namespace Quorvex::Gripworks::IdDrawing {

bool IsPickable(const Renderer* renderer);
/// Neighbours in the list that have the same mesh share one draw call.
void DrawIds(Vircom::IVireCommandBuffer& buffer, const Renderers& renderers);
/// The living ones, in the order that takes the fewest draw calls.
Renderers GroupedByMesh(const Renderers& renderers);

} // namespace Quorvex::Gripworks::IdDrawing
