#pragma once

#include "editor/handles/BaseHandleModel.h"

namespace Quorvex::Gripworks {

class RectTool;

/// What a scene can dress its handles with: `handle.Model = HandleModels::Position();`.
namespace HandleModels {

/// Templates, built when they are first asked for.
BaseHandleModel* Position();
BaseHandleModel* Rotation();
BaseHandleModel* Scale();

/// Gives the tool its two size labels.
void AddLabels(RectTool& tool);

} // namespace HandleModels
} // namespace Quorvex::Gripworks
