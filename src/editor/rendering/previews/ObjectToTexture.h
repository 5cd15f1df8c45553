#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class Camera;
class Texture2D;

namespace Quorvex::Vircom {

/// Photographs one object, alone on a layer, with a camera that is otherwise off.
class ObjectToTexture : public Component {
    DECLARE_TYPE(ObjectToTexture, Component)

public:
    using Picture = std::shared_ptr<Texture2D>;

    Ref<::Camera> Camera; ///< Without one, that of its own object.
    int objectImageLayer = 0;
    bool DestroyScripts = true; ///< Strips a copy of the game's components, so that none of them runs.
    int snapshotTextureWidth = 128, snapshotTextureHeight = 128;
    Vec3 defaultPosition;
    Vec3 defaultRotation{26.f, 135.f, -24.f}; ///< Degrees.
    Vec3 defaultScale = Vec3::One;

    /// Null when there is nothing to see. The fallback stands in for a copied object that has no renderer.
    Picture TakeObjectSnapshot(SceneObject& object, const SceneObject* fallback);
    Picture TakeObjectSnapshot(SceneObject& object, const SceneObject* fallback, Vec3 position);
    /// `previewScale` applies after the camera is fitted. Without `instantiate`, the object itself is borrowed.
    Picture TakeObjectSnapshot(SceneObject& object, const SceneObject* fallback, Vec3 position, Quat rotation,
                               Vec3 scale, float previewScale = 1.f, bool instantiate = true);
    static void SetLayerRecursively(SceneObject& object, int layer) { object.SetLayerRecursively(layer); }

    void OnCreate() override;

private:
    SceneObject& CopyForPicture(SceneObject& object, Vec3 position, Quat rotation) const;
    Picture Photograph(SceneObject& subject, Vec3 scale, float previewScale);
};

} // namespace Quorvex::Vircom
