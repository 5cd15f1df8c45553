#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector.h"

class SceneObject;
class Sprite;

/// Pictures of the real models. Each sprite can be used at once and is filled in before one of the next drawn frames,
/// so asking for one is cheap, and a run that draws nothing pays nothing.
namespace Portraits {

/// The template's meshes from the front right and above, on a clear background. The size is in pixels;
/// `turn` spins the model by some degrees of yaw first.
std::shared_ptr<Sprite> OfTemplate(const SceneObject& original, int width = 192, int height = 192, float turn = 0.f);

struct Viewpoint {
    Vec3 Eye, Target;
};
/// A landscape under the sky. `build` fills a root that lives for one picture, and says where to look. It is taken
/// while the menu is up.
std::shared_ptr<Sprite> OfLandscape(std::function<Viewpoint(SceneObject& root)> build, int width, int height);

/// A copy of the template's visible meshes, with no behaviour and no colliders.
SceneObject& CopyModel(const SceneObject& original, SceneObject& parent);

} // namespace Portraits
