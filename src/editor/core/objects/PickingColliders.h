#pragma once

namespace Quorvex::Vircom {
class ExposeToEditor;
}

namespace Quorvex::Vircom::PickingColliders {

/// Gives an object a collider that clicks can hit, unless it has one from here already or belongs to a body.
void Add(ExposeToEditor& object);
void Remove(ExposeToEditor& object);

} // namespace Quorvex::Vircom::PickingColliders
