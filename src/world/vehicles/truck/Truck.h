#pragma once

class SceneObject;
namespace Zelvan {
class TrailerController;
}

/// A tractor unit, with its trailer as a child until it is initialised.
void BuildTruck(SceneObject& root);
/// A box trailer whose origin lies on the ground under its middle.
Zelvan::TrailerController& BuildTrailer(SceneObject& root);
