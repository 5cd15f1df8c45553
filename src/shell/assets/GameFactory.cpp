/*
 * Creates the target object through the asset provider and returns only its transform; a missing
 * template throws.
 */
#include "shell/assets/GameFactory.h"

#include "shell/assets/AssetPath.h"

namespace Code::Infrastructure::Factory {

Transform& GameFactory::CreateGGunTargetTransform(Vec3 position) {
    return _assets->Instantiate(AssetManagement::AssetPath::GGunTargetTransformPath, position).GetTransform();
}

} // namespace Code::Infrastructure::Factory
