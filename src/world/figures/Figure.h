#pragma once

#include "engine/math/Color.h"

class Animator;
class SceneObject;

struct FigureLook {
    Color Suit;
    Color Helmet;
};

inline constexpr float FigureHeight = 1.8f;   ///< Metres.
inline constexpr float FigureRunSpeed = 4.4f; ///< m/s, at a "Forward" of 1.

/// Builds a test driver in overalls below `root`, standing at its origin, and puts an animator on `root`.
/// It follows the floats "Forward" (0 stands, 0.5 walks, 1 runs) and "Jump" (the vertical speed), and the bools
/// "OnGround" and "Crouch", through the states "Grounded", "Crouching" and "Airborne". Its gaits have root motion.
Animator& BuildFigure(SceneObject& root, const FigureLook& look);

/// The same figure without an animator, bent over handlebars, with its hips at `root`'s origin.
void BuildRider(SceneObject& root, const FigureLook& look);
