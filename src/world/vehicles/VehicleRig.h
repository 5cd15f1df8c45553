#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Zelvan {
class VehicleController;
}

enum class EngineVoice { None, SmallFour, TurboSix, BigEight, Diesel, Twin };
enum class LampRole { Head, Brake, TurnLeft, TurnRight, Reverse };

/// A lens with a mesh and a renderer of one material. Its vertices are in the root's space.
struct LampSpot {
    LampRole Role;
    Ref<SceneObject> Lens;
    Vec3 Center;
};

/// A pane with a mesh and a renderer of one material. Its vertices are in the root's space.
struct WindowSpot {
    Ref<SceneObject> Pane;
    Vec3 Center;
};

/// A finished, driveable model, and the places on it where glass, lamps, effects and sounds are fitted.
/// Points are in the root's space: the origin lies on the ground, midway between the axles.
struct VehicleRig {
    Ref<SceneObject> Root;
    Ref<Zelvan::VehicleController> Controller; ///< With its wheels, its tuning and its engine part.
    EngineVoice Voice = EngineVoice::None;
    Vec3 EnginePosition;
    std::vector<Vec3> Exhausts; ///< The ends of the pipes, which point backwards.
    std::vector<LampSpot> Lamps;
    std::vector<WindowSpot> Windows;
};

/// Makes the panes breakable and the lenses lamps, and adds the lighting, the effects and the sounds.
void FitOut(const VehicleRig& rig);
